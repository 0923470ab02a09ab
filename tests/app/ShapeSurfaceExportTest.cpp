// Multi-purpose shapes through the command line: every figure with every surface (a texture
// included) converts byte for byte, and a gradient star, a textured rounded rectangle and a diamond
// with a shadow look the same on the screen, in the preview's PNG and in the PDF rendered at 300 dpi.
#include "CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TDevezIvozi.h"
#include "surface/TGBasePanel.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using D = TDevezIvozi;

QImage bricks()
{
    QImage tile(24, 16, QImage::Format_RGB32);
    tile.fill(qRgb(170, 60, 40));
    QPainter p(&tile);
    p.fillRect(0, 7, 24, 2, qRgb(230, 230, 210));
    p.fillRect(11, 0, 2, 7, qRgb(230, 230, 210));
    p.fillRect(0, 9, 1, 7, qRgb(230, 230, 210));
    p.fillRect(23, 9, 1, 7, qRgb(230, 230, 210));
    return tile;
}

class ShapeExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
    }
    void TearDown() override { QFile::remove(Preferences::iniFileName()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    D* add(QRect box)
    {
        auto* shape = new D;
        shape->Loaded();
        panel.AddObject(shape, box);
        return shape;
    }
    void save(const QString& name)
    {
        LabelLayout layout;
        layout.PaperCode = "LTR";
        layout.LabelsAcross = 1;
        layout.LabelsDown = 1;
        layout.LabelWidth = 5;
        layout.LabelHeight = 3;
        layout.LeftMargin = 0.5;
        layout.TopMargin = 0.5;
        layout.HorizontalPitch = 5;
        layout.VerticalPitch = 3;
        TGLabelObjectFiler::SaveDesign(panel, path(name), layout);
    }
    // The objects as the panel paints them, on white.
    QImage screen() const
    {
        QImage out(480, 288, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        for (StoredComponent* c : panel.storedComponents()) {
            auto* o = static_cast<TGGraphicControl*>(c);
            p.save();
            p.translate(o->Left(), o->Top());
            p.setClipRect(QRect(0, 0, o->Width(), o->Height()));
            o->Paint(p);
            p.restore();
        }
        return out;
    }

    TGBasePanel panel;
    QTemporaryDir dir;
};

// The share of pixels in the box of `a` with no pixel of about their colour (channels differing by
// at most `tolerance` in sum) within `reach` pixels in `b`: a picture moved by a pixel, or
// smoothed at its edges by another resolution, still matches; a wrong colour or place does not.
double differing(const QImage& a, const QImage& b, QRect box, int reach, int tolerance)
{
    const auto near = [&](QRgb p, int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                if (!b.rect().contains(x + dx, y + dy)) continue;
                const QRgb q = b.pixel(x + dx, y + dy);
                if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                        std::abs(qBlue(p) - qBlue(q)) <=
                    tolerance)
                    return true;
            }
        return false;
    };
    int off = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            off += !near(a.pixel(x, y), x, y);
    return double(off) / (box.width() * box.height());
}

} // namespace

TEST_F(ShapeExports, EveryFigureWithEverySurfaceConvertsByteForByte)
{
    int n = 0;
    for (int shape = D::gstRectangle; shape <= D::gstPolyGon; ++shape)
        for (int surface = D::stBrushTransparent; surface <= D::stGradientFill; ++surface) {
            D* s = add(QRect((n % 8) * 55, (n / 8) * 55, 50, 50));
            ++n;
            s->SetShape(D::TGPShapeType(shape));
            s->SetSurfaceType(D::TSurfaceType(surface));
            s->SetShadowOrient(D::TShadowOrient(n % 5));
            s->SetFillDirection(D::TFillDirection(n % 4));
            s->SetOutlineStyle(TPenStyle(n % 6));
            s->SetBackColor(sw::clBtnFace);
            // Every other property away from its default too, differently on each shape.
            s->SetForeColor(TColor(0x010203 * n));
            s->SetGradientToColor(TColor(0x0A0B0C * n));
            s->SetInVectorPercent(n % 101);
            s->SetOutlineColor(sw::clMaroon);
            s->SetOutlineWidth(n % 7);
            s->SetPattern(TBrushStyle(n % 8));
            s->SetRoundPerc(10 + n);
            s->SetShadowColor(sw::clGray);
            s->SetShadowDepth(n % 11);
            s->SetStartingAngle(n * 9 % 360);
            s->SetVectors(3 + n % 58);
            if (surface == D::stBrushImage) {
                s->SetImage(SurfaceTexture::fromImage(bricks()));
                s->SetLastBitmapFileNameandPath(QStringLiteral("/textures/bricks.bmp"));
            }
        }
    save(QStringLiteral("shapes.SW"));
    const QByteArray saved = swtest::fileContents(path("shapes.SW"));
    EXPECT_EQ(saved.count("Image.Data"), 10);
    const Outcome r = run({"--convert", path("shapes.SW"), path("copy.SW")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(swtest::fileContents(path("copy.SW")), saved);
}

TEST_F(ShapeExports, StarTextureAndShadowLookTheSameOnScreenInThePngAndInThePdf)
{
    if (!swtest::haveProgram("pdftoppm")) SW_SKIP_MISSING("pdftoppm (poppler-utils) is not installed");
    D* star = add({20, 20, 150, 150});
    star->SetFillDirection(D::gdDown);
    star->SetGradientToColor(sw::clYellow);
    D* rounded = add({190, 20, 200, 120});
    rounded->SetShape(D::gstRoundRect);
    rounded->SetSurfaceType(D::stBrushImage);
    rounded->SetImage(SurfaceTexture::fromImage(bricks()));
    rounded->SetOutlineWidth(2);
    D* diamond = add({190, 150, 160, 120});
    diamond->SetShape(D::gstDiamond);
    diamond->SetSurfaceType(D::stBrushPattern);
    diamond->SetBackColor(sw::clAqua);
    diamond->SetShadowColor(sw::clGray);
    diamond->SetShadowDepth(8);
    diamond->SetShadowOrient(D::soLowerRight);
    save(QStringLiteral("surfaces.SW"));

    Outcome r = run({"--export-png", path("surfaces.SW"), path("surfaces.png")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    r = run({"--export-pdf", path("surfaces.SW"), path("surfaces.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    const QImage shown = screen();
    const QRect label(48, 48, 480, 288);
    const QImage png = QImage(path("surfaces.png")).convertToFormat(QImage::Format_RGB32).copy(label);
    const QImage page = swtest::renderPdfPage(path("surfaces.pdf"), 1, 300, false);
    ASSERT_FALSE(page.isNull());
    const QImage pdf = page.scaled(816, 1056, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32)
                           .copy(label);
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
        shown.save(QDir::temp().filePath("surfaces-screen.png"));
        png.save(QDir::temp().filePath("surfaces-png.png"));
        pdf.save(QDir::temp().filePath("surfaces-pdf.png"));
    }
    for (const D* s : {star, rounded, diamond}) {
        SCOPED_TRACE(int(s->Shape()));
        const QRect box = s->BoundsRect();
        const double inPng = differing(shown, png, box, 1, 60), inPdf = differing(shown, pdf, box, 2, 90);
        EXPECT_LT(inPng, 0.02) << "PNG";
        // Paper has its own resolution: edges and textures are smoothed, bands move a little.
        EXPECT_LT(inPdf, 0.05) << "PDF";
    }
    // The star's gradient runs from red at its top to yellow at its bottom on paper too.
    const QColor top = pdf.pixelColor(95, 40), bottom = pdf.pixelColor(95, 150);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 80);
    EXPECT_GT(bottom.green(), 140);
}
