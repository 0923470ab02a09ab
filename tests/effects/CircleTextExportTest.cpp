// A round seal and an arc over a name, drawn the same on the design panel, in the PNG export (the
// preview's page) and in the PDF export; in the PDF the characters stay text (no picture of them),
// so they can be found and selected. The pictures of the three and the label files are kept with
// STICKWELL_KEEP_PICTURES.
#include "../app/CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TGPCircleText.h"
#include "objects/TGLabelShapes.h"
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

LabelLayout roundLabel(double inches)
{
    LabelLayout layout;
    layout.PaperCode = "LTR";
    layout.LabelsAcross = layout.LabelsDown = 1;
    layout.LabelWidth = layout.LabelHeight = inches;
    layout.HorizontalPitch = layout.VerticalPitch = inches;
    layout.LeftMargin = layout.TopMargin = 1.0;
    layout.ShapeCode = "EL";
    return layout;
}

class CircleTextExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
        panel.SetLabelSizeFromInches("EL", layout.LabelHeight, layout.LabelWidth);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Saves the design as NAME.SW, exports it to PNG and PDF and checks that each text's colour
    // lies where the screen shows it; the PDF's text must hold exactly the letters given.
    void exportAndCompare(const QString& name, const std::vector<std::pair<TGPCircleText*, QRgb>>& texts,
                          const QString& expectedLetters)
    {
        const QString design = path(name + ".SW"), pngFile = path(name + ".png"),
                      pdfFile = path(name + ".pdf");
        TGLabelObjectFiler::SaveDesign(panel, design, layout);
        ASSERT_EQ(run({"--export-png", design, pngFile}).code, 0);
        const Outcome pdfRun = run({"--export-pdf", design, pdfFile});
        ASSERT_EQ(pdfRun.code, 0) << pdfRun.err.toStdString();

        const QImage screen = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage png = QImage(pngFile).convertToFormat(QImage::Format_RGB32);
        const QImage pdf = swtest::renderPdfPage(pdfFile, 1, 96, false).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(png.size(), QSize(816, 1056));
        ASSERT_EQ(pdf.size(), QSize(816, 1056));
        const QPoint labelCorner(int(layout.LeftMargin * 96), int(layout.TopMargin * 96));
        if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
            QFile::remove(QDir::temp().filePath(name + ".SW"));
            QFile::copy(design, QDir::temp().filePath(name + ".SW"));
            screen.save(QDir::temp().filePath(name + "-screen.png"));
            png.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath(name + "-png.png"));
            pdf.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath(name + "-pdf.png"));
            swtest::renderPdfPage(pdfFile, 1, 300, false)
                .copy(QRect(labelCorner * 300 / 96, screen.size() * 300 / 96))
                .save(QDir::temp().filePath(name + "-pdf-300.png"));
        }

        for (const auto& [text, colour] : texts) {
            SCOPED_TRACE(text->Caption().toStdString());
            const QRect box = text->BoundsRect();
            const Ink onScreen = inkOf(screen, box, colour);
            ASSERT_GT(onScreen.count, 200);
            for (const auto& [what, image] : {std::pair{"PNG", &png}, std::pair{"PDF", &pdf}}) {
                const Ink printed = inkOf(*image, box.translated(labelCorner), colour);
                EXPECT_NEAR(printed.count, onScreen.count, onScreen.count * 0.2) << what;
                // Screen and paper fonts differ a little in their glyphs; a character out of
                // place, turned the wrong way or left out moves the ink by far more.
                EXPECT_NEAR(printed.centre.x(), onScreen.centre.x(), 2.0) << what;
                EXPECT_NEAR(printed.centre.y(), onScreen.centre.y(), 2.0) << what;
            }
        }

        // Every character is text in the PDF, and nothing was printed as a picture.
        const QString found = QString::fromUtf8(swtest::runProgram("pdftotext", {pdfFile, "-"}));
        EXPECT_EQ(letters(found), letters(expectedLetters)) << found.toStdString();
        const QStringList images = QString::fromUtf8(swtest::runProgram("pdfimages", {"-list", pdfFile}))
                                       .split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString(); // the list's two heading lines

        // The file converts to itself byte for byte.
        const QString converted = path(name + "-converted.SW");
        ASSERT_EQ(run({"--convert", design, converted}).code, 0);
        EXPECT_TRUE(swtest::fileContents(converted) == swtest::fileContents(design));
    }

    QTemporaryDir dir;
    LabelLayout layout = roundLabel(3.0);
    TGBasePanel panel;
};

} // namespace

TEST_F(CircleTextExport, ASealAndAnArcOverANameLookTheSameOnScreenInThePngAndInThePdf)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm, pdftotext and pdfimages (poppler-utils) are not installed");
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
    exportAndCompare("seal", {{seal, qRgb(255, 0, 0)}, {arc, qRgb(0, 0, 255)}},
                     sealText + arcText + QStringLiteral("Anna"));
}

// A disc label: a title over the top and a line along the bottom that reads from the inside
// (mirrored, so it runs left to right the right way up), round the hole in the middle.
TEST_F(CircleTextExport, ADiscLabelWithATitleOverTheTopAndAMirroredLineAlongTheBottom)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm, pdftotext and pdfimages (poppler-utils) are not installed");
    layout = roundLabel(4.5);
    layout.LeftMargin = 2.0; // centred across the sheet
    panel.SetLabelSizeFromInches("EL", layout.LabelHeight, layout.LabelWidth);
    const QString titleText = QStringLiteral("ROAD TRIP MIX");
    TGPCircleText* title =
        circleText(panel, {30, 30, 372, 200}, titleText, sw::clNavy, 28, TGPCircleText::dg180);
    const QString bottomText = QStringLiteral("Summer 2026 - Side A");
    TGPCircleText* bottom =
        circleText(panel, {30, 202, 372, 200}, bottomText, sw::clMaroon, 18, TGPCircleText::dg180);
    bottom->SetStartingVector(TGPCircleText::dg360);
    bottom->SetMirror(true);
    auto* hole = new TGLabelShapes;
    hole->Loaded();
    hole->SetShape(TGLabelShapes::stEllipse);
    panel.AddObject(hole, {166, 166, 100, 100});
    exportAndCompare("disc", {{title, qRgb(0, 0, 128)}, {bottom, qRgb(128, 0, 0)}}, titleText + bottomText);
}
