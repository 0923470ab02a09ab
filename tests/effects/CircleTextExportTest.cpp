// A round seal and an arc over a name, drawn the same on the design panel, in the PNG export (the
// preview's page) and in the PDF export; in the PDF the characters stay text (no picture of them),
// so they can be found and selected. Pictures of the three are kept with STICKWELL_KEEP_PICTURES.
#include "../app/CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TGPCircleText.h"
#include "objects/TGPLabel.h"
#include "surface/TGBasePanel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

bool haveTools()
{
    return swtest::haveProgram("pdftoppm") && swtest::haveProgram("pdftotext") &&
           swtest::haveProgram("pdfimages");
}

struct Ink {
    int count = 0;
    QPointF centre;
};

Ink inkOf(const QImage& image, QRect box, QRgb colour)
{
    Ink ink;
    double sx = 0, sy = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)) >
                90)
                continue;
            ++ink.count;
            sx += x - box.left();
            sy += y - box.top();
        }
    if (ink.count) ink.centre = {sx / ink.count, sy / ink.count};
    return ink;
}

TGPCircleText* circleText(TGBasePanel& panel, QRect box, const QString& caption, TColor colour, int points,
                          TGPCircleText::TDegrees degrees)
{
    auto* text = new TGPCircleText;
    text->Loaded();
    panel.AddObject(text, box);
    text->SetCaption(caption);
    text->SetDegrees(degrees);
    StoredFont font = text->Font();
    font.Color = colour;
    font.setPointSize(points);
    text->SetFont(font);
    return text;
}

// Letters only, sorted: rotated characters come out of the PDF in their own order.
QString letters(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isLetter()) out += c;
    std::sort(out.begin(), out.end());
    return out;
}

class CircleTextExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CircleTextExport, ASealAndAnArcOverANameLookTheSameOnScreenInThePngAndInThePdf)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm, pdftotext and pdfimages (poppler-utils) are not installed");
    TGBasePanel panel;
    LabelLayout layout;
    layout.PaperCode = "LTR";
    layout.LabelsAcross = layout.LabelsDown = 1;
    layout.LabelWidth = layout.LabelHeight = 3.0;
    layout.HorizontalPitch = layout.VerticalPitch = 3.0;
    layout.LeftMargin = layout.TopMargin = 1.0;
    panel.SetLabelSizeFromInches("EL", layout.LabelHeight, layout.LabelWidth);

    const QString sealText = QStringLiteral("STICKWELL QUALITY SEAL * ");
    TGPCircleText* seal = circleText(panel, {8, 8, 272, 272}, sealText, sw::clRed, 18, TGPCircleText::dg360);
    const QString arcText = QStringLiteral("Happy Birthday");
    TGPCircleText* arc = circleText(panel, {54, 60, 180, 110}, arcText, sw::clBlue, 14, TGPCircleText::dg180);
    auto* name = new TGPLabel;
    name->Loaded();
    panel.AddObject(name, {104, 168, 90, 30});
    name->SetCaption(QStringLiteral("Anna"));
    StoredFont nameFont = name->Font();
    nameFont.setPointSize(16);
    nameFont.Color = sw::clBlack;
    name->SetFont(nameFont);
    name->AutoGrow();

    TGLabelObjectFiler::SaveDesign(panel, path("seal.SW"), layout);
    ASSERT_EQ(run({"--export-png", path("seal.SW"), path("seal.png")}).code, 0);
    const Outcome pdfRun = run({"--export-pdf", path("seal.SW"), path("seal.pdf")});
    ASSERT_EQ(pdfRun.code, 0) << pdfRun.err.toStdString();

    const QImage screen = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage png = QImage(path("seal.png")).convertToFormat(QImage::Format_RGB32);
    const QImage pdf =
        swtest::renderPdfPage(path("seal.pdf"), 1, 96, false).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.size(), QSize(816, 1056));
    ASSERT_EQ(pdf.size(), QSize(816, 1056));
    const QPoint labelCorner(96, 96);
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
        screen.save(QDir::temp().filePath("seal-screen.png"));
        png.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath("seal-png.png"));
        pdf.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath("seal-pdf.png"));
        swtest::renderPdfPage(path("seal.pdf"), 1, 300, false)
            .copy(QRect(300, 300, 900, 900))
            .save(QDir::temp().filePath("seal-pdf-300.png"));
    }

    for (const auto& [text, colour] : {std::pair{seal, qRgb(255, 0, 0)}, std::pair{arc, qRgb(0, 0, 255)}}) {
        SCOPED_TRACE(text->Caption().toStdString());
        const QRect box = text->BoundsRect();
        const Ink onScreen = inkOf(screen, box, colour);
        ASSERT_GT(onScreen.count, 200);
        for (const auto& [what, image] : {std::pair{"PNG", &png}, std::pair{"PDF", &pdf}}) {
            const Ink printed = inkOf(*image, box.translated(labelCorner), colour);
            EXPECT_NEAR(printed.count, onScreen.count, onScreen.count * 0.2) << what;
            // Screen and paper fonts differ a little in their glyphs; a character out of place,
            // turned the wrong way or left out moves the ink by far more.
            EXPECT_NEAR(printed.centre.x(), onScreen.centre.x(), 2.0) << what;
            EXPECT_NEAR(printed.centre.y(), onScreen.centre.y(), 2.0) << what;
        }
    }

    // Every character is text in the PDF, and nothing was printed as a picture.
    const QString found = QString::fromUtf8(swtest::runProgram("pdftotext", {path("seal.pdf"), "-"}));
    EXPECT_EQ(letters(found), letters(sealText + arcText + QStringLiteral("Anna"))) << found.toStdString();
    const QStringList images = QString::fromUtf8(swtest::runProgram("pdfimages", {"-list", path("seal.pdf")}))
                                   .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString(); // the list's two heading lines
}
