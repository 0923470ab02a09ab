// Special-effect text on a sheet: a gradient-filled, a texture-filled, an outlined and a plain
// 48-point word. Each kind's label file converts to itself byte for byte; the PNG export (the
// preview's page) and the PDF show each word's colours where the panel shows them; the PDF keeps
// the plainly coloured word as text. The pictures are kept with STICKWELL_KEEP_PICTURES.
#include "../app/CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TGZerizEror.h"
#include "surface/TGBasePanel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Z = TGZerizEror;

// inkOf counts the pixels in the box whose red, green and blue differences add up to no more than
// the tolerance. With 60, a pixel off by (30, 20, 10) counts and one off by (40, 30, 0), which is
// 70, does not. Intersecting with image.rect() keeps pixel() inside the image when a shifted box
// reaches past its edge.
int inkOf(const QImage& image, QRect box, QRgb colour, int tolerance = 60)
{
    int n = 0;
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)) <=
                tolerance)
                ++n;
        }
    return n;
}

// The tile's left eight columns are green (0, 160, 0) and its right eight are magenta, so a
// texture fill shows both colours.
QImage stripes()
{
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tile.setPixel(x, y, x < 8 ? qRgb(0, 160, 0) : qRgb(255, 0, 255));
    return tile;
}

class ZerizErorExport : public ::testing::Test {
protected:
    // Removing the preferences file makes each run start from the defaults. The layout is a single
    // 6 x 4 inch label on a letter sheet with 1-inch margins. SetLabelSizeFromInches takes the
    // height before the width.
    void SetUp() override
    {
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
        layout.PaperCode = "LTR";
        layout.LabelsAcross = layout.LabelsDown = 1;
        layout.LabelWidth = 6;
        layout.LabelHeight = 4;
        layout.HorizontalPitch = 6;
        layout.VerticalPitch = 4;
        layout.LeftMargin = layout.TopMargin = 1.0;
        panel.SetLabelSizeFromInches("RE", layout.LabelHeight, layout.LabelWidth);
    }

    // The width of 5 followed by LayoutText makes the object as wide as its text, in the same way
    // as ANewlyDrawnNarrowObjectTakesTheTextsWidth.
    Z* word(const QString& caption, QRect box, Z::TSurfaceType surface)
    {
        auto* z = new Z;
        z->Loaded();
        panel.AddObject(z, box);
        z->SetCaption(caption);
        z->SetSurfaceType(surface);
        // As a newly drawn object: as wide as its text.
        z->SetWidth(5);
        z->LayoutText();
        return z;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void keep(const QString& file, const QString& name) const
    {
        // QFile::copy does not replace an existing file, so the old copy in the temporary folder
        // is removed first.
        if (!qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) return;
        QFile::remove(QDir::temp().filePath(name));
        QFile::copy(file, QDir::temp().filePath(name));
    }

    QTemporaryDir dir;
    LabelLayout layout;
    TGBasePanel panel;
};

} // namespace

// For each surface, the saved design is run through --convert, and the result must equal the
// original byte for byte. Only the texture surface writes Image.Data.
TEST_F(ZerizErorExport, EachSurfaceKindConvertsToItselfByteForByte)
{
    for (const auto surface : {Z::stNormal, Z::stBrushTransparent, Z::stBrushImage, Z::stGradientFill}) {
        SCOPED_TRACE(int(surface));
        panel.ClearObjects();
        Z* z = word(QStringLiteral("Sale"), {20, 20, 300, 100}, surface);
        z->SetShadowDepth(3);
        z->SetShadowOrientation(Z::sdDownLeft);
        z->SetBorderStyle(Z::bsSingle);
        if (surface == Z::stBrushImage) {
            z->SetImage(SurfaceTexture::fromImage(stripes()));
            z->SetLastBitmapFileNameandPath(QStringLiteral("/textures/stripes.bmp"));
        }
        const QString design = path(QStringLiteral("kind%1.SW").arg(int(surface)));
        const QString converted = path(QStringLiteral("kind%1-converted.SW").arg(int(surface)));
        TGLabelObjectFiler::SaveDesign(panel, design, layout);
        const Outcome outcome = run({"--convert", design, converted});
        ASSERT_EQ(outcome.code, 0) << outcome.err.toStdString();
        EXPECT_TRUE(swtest::fileContents(converted) == swtest::fileContents(design));
        EXPECT_EQ(swtest::fileContents(design).contains("Image.Data"), surface == Z::stBrushImage);
    }
}

TEST_F(ZerizErorExport, GradientTextureAndOutlinedLettersPrintAsTheyShow)
{
    // Rendering and reading the PDF need poppler's pdftoppm and pdftotext, so the test is skipped
    // without them.
    if (!swtest::haveProgram("pdftoppm") || !swtest::haveProgram("pdftotext"))
        SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    Z* gradient = word(QStringLiteral("WAVE"), {10, 10, 400, 90}, Z::stGradientFill);
    gradient->SetOutlineStyle(psClear);
    Z* textured = word(QStringLiteral("MOSS"), {10, 110, 400, 90}, Z::stBrushImage);
    textured->SetImage(SurfaceTexture::fromImage(stripes()));
    textured->SetOutlineStyle(psClear);
    Z* outlined = word(QStringLiteral("LINE"), {10, 210, 400, 90}, Z::stBrushTransparent);
    outlined->SetOutlineColor(0x0000FF);
    outlined->SetOutlineWidth(2);
    Z* plain = word(QStringLiteral("Plain"), {10, 300, 400, 80}, Z::stNormal);
    StoredFont f = plain->Font();
    f.Color = 0x800000; // navy
    plain->SetFont(f);
    plain->SetOutlineStyle(psClear);
    plain->SetShadowDepth(3);

    const QString design = path("effects.SW"), pngFile = path("effects.png"), pdfFile = path("effects.pdf");
    TGLabelObjectFiler::SaveDesign(panel, design, layout);
    ASSERT_EQ(run({"--export-png", design, pngFile}).code, 0);
    const Outcome pdfRun = run({"--export-pdf", design, pdfFile});
    ASSERT_EQ(pdfRun.code, 0) << pdfRun.err.toStdString();
    keep(design, "zerizeror.SW");
    keep(pdfFile, "zerizeror.pdf");
    keep(pngFile, "zerizeror-png.png");

    const QImage screen = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage png = QImage(pngFile).convertToFormat(QImage::Format_RGB32);
    const QImage pdf = swtest::renderPdfPage(pdfFile, 1, 96, false).convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES"))
        screen.save(QDir::temp().filePath("zerizeror-screen.png"));
    // The label sits 1 inch in from the sheet's corner, and the PDF page is rendered at 96 dpi. So
    // a panel pixel (x, y) lands at (x + 96, y + 96) on the page, and the PNG page is checked with
    // the same offset.
    const QPoint corner(96, 96);
    const struct {
        const char* what;
        Z* object;
        QRgb colour;
        // Most colours use the default tolerance of 60. The gradient's end uses 200, because on
        // paper its letters stop short of full yellow.
        int tolerance = 60;
    } inks[] = {
        {"gradient start", gradient, qRgb(0, 0, 255)},
        // On paper the gradient ends a quarter inch beyond the box: the letters end less yellow.
        {"gradient towards its end", gradient, qRgb(255, 255, 0), 200},
        {"texture green", textured, qRgb(0, 160, 0)},
        {"texture magenta", textured, qRgb(255, 0, 255)},
        {"outline", outlined, qRgb(255, 0, 0)},
        {"plain", plain, qRgb(0, 0, 128)},
        {"plain's shadow", plain, qRgb(128, 128, 128)},
    };
    for (const auto& ink : inks) {
        SCOPED_TRACE(ink.what);
        const QRect box = ink.object->BoundsRect();
        const int onScreen = inkOf(screen, box, ink.colour, ink.tolerance);
        // Unless the colour really shows on screen (more than 40 pixels), the printed counts below
        // would have nothing to be compared with.
        ASSERT_GT(onScreen, 40);
        for (const auto& [what, image] : {std::pair{"PNG", &png}, std::pair{"PDF", &pdf}}) {
            const int printed = inkOf(*image, box.translated(corner), ink.colour, ink.tolerance);
            // The PNG and the PDF must each hold between a third and three times the on-screen
            // count of the colour.
            EXPECT_GT(printed, onScreen / 3) << what;
            EXPECT_LT(printed, onScreen * 3) << what;
        }
    }
    // The plainly coloured word is text in the PDF.
    const QString found = QString::fromUtf8(swtest::runProgram("pdftotext", {pdfFile, "-"}));
    EXPECT_TRUE(found.contains("Plain")) << found.toStdString();
}
