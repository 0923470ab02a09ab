// The export modes of the command line, checked on their output: label boxes found in the rendered
// PDF where margins, pitches, half offsets and the nudges of SW.INI put them; counters read back
// from the PDF's text; turned text with shadow and highlight, and symbols of Windows symbol fonts,
// the same on screen, in the PNG and in the PDF; rich text's lines, colours and bytes; bad arguments and
// files refused without writing anything.
#include "CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/ClassRegistry.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGMultiLineLabel.h"
#include "objects/TGPLabel.h"
#include "objects/TGPRichBaseLabel.h"
#include "objects/TGSymbolLabel.h"
#include "objects/rtf/RichTextEngine.h"
#include "platform/ScreenMetrics.h"
#include "platform/SymbolFonts.h"
#include "surface/TGBasePanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The PDF checks need both programs. Without them those tests are skipped.
bool haveTools()
{
    return swtest::haveProgram("pdftoppm") && swtest::haveProgram("pdftotext");
}

// The design of a test: a label file written from a panel.
struct Design {
    // Holds the label objects, while layout holds the sheet, and save writes both into one label
    // file.
    TGBasePanel panel;
    LabelLayout layout;
    void save(const QString& fileName) { TGLabelObjectFiler::SaveDesign(panel, fileName, layout); }
};

// Every length is in inches. The grid has across times down positions, which the tests below
// number from 1 in reading order.
LabelLayout sheet(const char* paper, int across, int down, double width, double height, double left,
                  double top, double hpitch, double vpitch)
{
    LabelLayout l;
    l.PaperCode = paper;
    l.LabelsAcross = across;
    l.LabelsDown = down;
    l.LabelWidth = width;
    l.LabelHeight = height;
    l.LeftMargin = left;
    l.TopMargin = top;
    l.HorizontalPitch = hpitch;
    l.VerticalPitch = vpitch;
    return l;
}

// A black box over the whole label, without an outline.
void fillLabel(Design& d)
{
    auto* box = new TGLabelShapes;
    box->SetBrush({sw::clBlack, bsSolid});
    // A clear pen draws no outline, so the black is only the fill.
    box->SetPen({sw::clBlack, pmCopy, psClear, 1});
    // The box covers the label from its corner at 96 pixels per inch, rounded, so a 2.5 by 1.5
    // inch label gives 240 by 144.
    d.panel.AddObject(
        box, {0, 0, int(std::lround(d.layout.LabelWidth * 96)), int(std::lround(d.layout.LabelHeight * 96))});
}

// Each colour's pixels in a box: how many, their centre and extent.
struct Ink {
    int count = 0;
    QPointF centre;
    QRect extent;
};

// A pixel counts as the colour when its red, green and blue differences add up to at most 90,
// which lets smoothed edges in. Positions are taken relative to the box's top-left corner.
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
            // The extent grows as the union of one-pixel rectangles, one per matching pixel.
            ink.extent |= QRect(x - box.left(), y - box.top(), 1, 1);
        }
    // With no matching pixel, the centre stays at (0, 0) and the extent stays an empty rectangle.
    if (ink.count) ink.centre = {sx / ink.count, sy / ink.count};
    return ink;
}

class Exports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registers every object kind and the label classes the tests save, so that their files
        // can be read back.
        registerAllObjectKinds();
        ClassRegistry::instance().registerClass<TGPLabel>();
        ClassRegistry::instance().registerClass<TGCounterLabel>();
        ClassRegistry::instance().registerClass<TGLabelShapes>();
        ClassRegistry::instance().registerClass<TGSymbolLabel>();
        // Removes the settings file so that no nudges from an earlier run apply, and TearDown
        // removes it again.
        QFile::remove(Preferences::iniFileName());
    }
    void TearDown() override { QFile::remove(Preferences::iniFileName()); }

    void writeSettings(const QByteArray& text)
    {
        QFile ini(Preferences::iniFileName());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Each test writes into its own temporary directory, which QTemporaryDir deletes with the
    // fixture.
    QTemporaryDir dir;
};

} // namespace

TEST_F(Exports, LabelBoxesLieWhereTheLayoutAndTheNudgesPutThem)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    struct Nudges {
        int top, left, vertical, horizontal;
    };
    struct Case {
        const char* name;
        LabelLayout layout;
        double rightHalf, lowerHalf;
        Nudges nudges;
        QString positions;
        int leftOut; // the one label number the positions do not name
        int pages;
        QSize paperAt300;
    };
    // In the first case, label 1 lies at x = 0.3 - 3/32 = 0.20625 in, or 61.875 px at 300 dpi. Its
    // y is 0.6 + 2/32 = 0.6625 in, or 198.75 px.
    const Case cases[] = {
        {"Letter, half offsets, nudges, position 5 left out",
         sheet("LTR", 3, 4, 2.5, 1.5, 0.3, 0.6, 2.7, 2.0),
         0.1,
         0.05,
         {2, -3, 1, 2},
         "1-4,6-12",
         5,
         1,
         {2550, 3300}},
        {"A4 landscape, two sheets, position 1 left out",
         sheet("A4L", 2, 2, 4.5, 3.0, 0.5, 0.75, 5.5, 3.5),
         0,
         0,
         {0, 0, 0, 0},
         "2-4",
         1,
         2,
         {3508, 2480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design d;
        d.layout = c.layout;
        // These offsets, in inches, are added to positions in the right half and lower half of the
        // grid.
        d.layout.RightHalfOffset = c.rightHalf;
        d.layout.LowerHalfOffset = c.lowerHalf;
        fillLabel(d);
        d.save(path("boxes.SW"));
        // One value in hexadecimal, as SW.INI may hold it.
        writeSettings(QStringLiteral("[Printer]\r\nTopMarginNudge=0x%1\r\nLeftMarginNudge=%2\r\n"
                                     "VerticalSpacing=%3\r\nHorizontalSpacing=%4\r\n")
                          .arg(c.nudges.top)
                          .arg(c.nudges.left)
                          .arg(c.nudges.vertical)
                          .arg(c.nudges.horizontal)
                          .toLatin1());
        const QString pdf = path("boxes.pdf");
        // Positions and page count go on the command line, and a position missing from the list
        // gets no label.
        const Outcome r = run({"--export-pdf", path("boxes.SW"), pdf, "--positions", c.positions, "--pages",
                               QString::number(c.pages)});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();

        const LabelLayout& l = c.layout;
        const int across = l.LabelsAcross, down = l.LabelsDown;
        // Label size in pixels at 300 dpi: 2.5 by 1.5 inches is 750 by 450.
        const double w = l.LabelWidth * 300, h = l.LabelHeight * 300;
        for (int page = 1; page <= c.pages; ++page) {
            // Each page is rendered in grey at 300 dpi. Letter must be 2550 by 3300 pixels and A4
            // landscape 3508 by 2480, within one pixel.
            const QImage gray = swtest::renderPdfPage(pdf, page, 300, true);
            ASSERT_LE(std::abs(gray.width() - c.paperAt300.width()), 1);
            ASSERT_LE(std::abs(gray.height() - c.paperAt300.height()), 1);
            for (int row = 0; row < down; ++row)
                for (int column = 0; column < across; ++column) {
                    const int number = row * across + column + 1;
                    // Each nudge step is 1/32 inch. The spacing nudges add to every pitch, so
                    // their effect grows with the column or row number.
                    double x = l.LeftMargin + c.nudges.left / 32.0 +
                               column * (l.HorizontalPitch + c.nudges.horizontal / 32.0);
                    double y = l.TopMargin + c.nudges.top / 32.0 +
                               row * (l.VerticalPitch + c.nudges.vertical / 32.0);
                    // Half offsets apply to columns past across/2 and rows past down/2. With 3
                    // across, integer division puts columns 2 and 3 in the right half, and with 4
                    // down, rows 3 and 4 are in the lower half.
                    if (column + 1 > across / 2) x += c.rightHalf;
                    if (row + 1 > down / 2) y += c.lowerHalf;
                    x *= 300;
                    y *= 300;
                    const int midX = int(x + w / 2), midY = int(y + h / 2);
                    // The left-out position must be white at its centre on every page.
                    if (number == c.leftOut) {
                        EXPECT_EQ(qGray(gray.pixel(midX, midY)), 255) << "label " << number << " printed";
                        continue;
                    }
                    // Each edge must lie within 1.5 pixels, half a hundredth of an inch, of where
                    // the sums put it.
                    const QRectF box = swtest::measureBlackBox(gray, QRectF(x, y, w, h));
                    EXPECT_NEAR(box.left(), x, 1.5) << "left edge of label " << number << " on page " << page;
                    EXPECT_NEAR(box.top(), y, 1.5) << "top edge of label " << number << " on page " << page;
                    EXPECT_NEAR(box.right(), x + w, 1.5)
                        << "right edge of label " << number << " on page " << page;
                    EXPECT_NEAR(box.bottom(), y + h, 1.5)
                        << "bottom edge of label " << number << " on page " << page;
                }
        }
    }
}

TEST_F(Exports, CountersRunOverTheSelectedPositionsAndStartAgainWithEveryExport)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    Design d;
    d.layout = sheet("LTR", 3, 4, 2.5, 1.5, 0.3, 0.6, 2.7, 2.0);
    auto* counter = new TGCounterLabel;
    // Starting at 7 and repeating each number three times gives 7, 7, 7, 8, 8, 8, 9 over the
    // selected positions in order, carried from one sheet onto the next.
    counter->SetStartingnumber(7);
    counter->SetRepeatEach(3);
    StoredFont font = counter->Font();
    font.Name = "Arial";
    font.setPointSize(14);
    counter->SetFont(font);
    d.panel.AddObject(counter, {10, 10, 142, 33});
    counter->AdvanceCounter(); // what the screen shows must not leak into a print
    d.save(path("counter.SW"));

    // The labels each page shows, as "position:text" in reading order.
    const auto labelsOf = [&](const QString& pdf) {
        // pdftotext -bbox prints each word with its box in points. Each "<page " tag starts a new
        // list for that page.
        const QString html = QString::fromUtf8(swtest::runProgram("pdftotext", {"-bbox", pdf, "-"}));
        QList<QStringList> pages;
        static const QRegularExpression item(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto it = item.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith("<page")) {
                pages.append(QStringList());
                continue;
            }
            // Points divided by 72 give inches. Subtracting the margin, dividing by the pitch and
            // truncating gives the column and row. A word at xMin 300 is at 4.17 in; minus 0.3 and
            // divided by 2.7 that is 1.43, so column 1, which is position 2 in row 0.
            const int column = int((m.captured(1).toDouble() / 72 - 0.3) / 2.7);
            const int row = int((m.captured(2).toDouble() / 72 - 0.6) / 2.0);
            pages.last() << QStringLiteral("%1:%2").arg(row * 3 + column + 1).arg(m.captured(3));
        }
        return pages;
    };

    const QString pdf = path("counter.pdf");
    Outcome r =
        run({"--export-pdf", path("counter.SW"), pdf, "--positions", "1,3-4,6,8-9,12", "--pages", "2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // There are seven positions per sheet over two sheets: 7 7 7 8 8 8 9, then 9 9 10 10 10 11 11.
    EXPECT_EQ(labelsOf(pdf), QList<QStringList>({{"1:7", "3:7", "4:7", "6:8", "8:8", "9:8", "12:9"},
                                                 {"1:9", "3:9", "4:10", "6:10", "8:10", "9:11", "12:11"}}));

    // A new export without --pages starts again at 7 and prints one sheet.
    r = run({"--export-pdf", path("counter.SW"), pdf, "--positions", "2,5"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(labelsOf(pdf), QList<QStringList>({{"2:7", "5:7"}}));
}

TEST_F(Exports, AWrappedAddressBlockKeepsItsLinesAndItsBytes)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    Design d;
    d.layout = sheet("LTR", 3, 4, 2.5, 1.5, 0.3, 0.6, 2.7, 2.0);
    auto* block = new TGMultiLineLabel;
    // Two items are blank or spaces only, and one has letters outside Latin-1. The conversion must
    // keep their bytes, while the text comparison drops the blank lines.
    block->SetItems({"Ms. Alexandra Featherstonehaugh, Customer Relations", "", "   ",
                     QString::fromUtf8("Unit 14, \u0141\u00f3d\u017a \u2116 5 Riverside Estate")});
    block->SetWordWrap(true);
    d.panel.AddObject(block, {10, 10, 160, 120});
    d.save(path("block.SW"));

    // --convert rewrites the file, and the copy must match the original byte for byte.
    Outcome r = run({"--convert", path("block.SW"), path("copy.SW")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(swtest::fileContents(path("copy.SW")), swtest::fileContents(path("block.SW")));

    r = run({"--export-pdf", path("block.SW"), path("block.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The first label's text, line by line, as the panel wraps it.
    const QString text = QString::fromUtf8(
        swtest::runProgram("pdftotext", {"-f", "1", "-l", "1", "-x", "21", "-y", "43", "-W", "180", "-H",
                                         "108", "-layout", path("block.pdf"), "-"}));
    QStringList printed;
    // Empty lines are dropped on both sides, so only the words and their line breaks are compared.
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) printed << line.trimmed();
    QStringList shown;
    for (const QString& line : block->WrappedLines())
        if (!line.trimmed().isEmpty()) shown << line.trimmed();
    EXPECT_GT(shown.size(), 3);
    EXPECT_EQ(printed, shown);
}

TEST_F(Exports, TurnedTextLooksTheSameOnScreenInThePngAndInThePdf)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    Design d;
    d.layout = sheet("LTR", 1, 1, 6.0, 4.0, 1.0, 1.0, 6.0, 4.0);
    d.panel.SetLabelSizeFromInches("RR", d.layout.LabelHeight, d.layout.LabelWidth);
    struct Text {
        int angle;
        QPoint at;
    };
    // Four labels are turned by 0, 90, 180 and 270 degrees. Each has red text, a blue shadow and a
    // lime highlight, so each colour can be measured on its own.
    const Text texts[] = {{0, {30, 30}}, {90, {420, 30}}, {180, {30, 250}}, {270, {500, 30}}};
    QList<TGPLabel*> labels;
    for (const Text& t : texts) {
        auto* label = new TGPLabel;
        label->Loaded();
        label->SetCaption(QStringLiteral("Turn %1").arg(t.angle));
        StoredFont font = label->Font();
        font.Name = "Arial";
        font.Color = sw::clRed;
        font.Style = fsBold;
        font.setPointSize(22);
        label->SetFont(font);
        label->SetDepthShadow(4);
        label->SetDirectionShadow(TGBaseLabel::sdDownRight);
        label->SetcolorShadow(sw::clBlue);
        label->SetDepthHighlight(3);
        label->SetDirectionHighlight(TGBaseLabel::hdUpLeft);
        label->SetcolorHighlight(sw::clLime);
        d.panel.AddObject(label, {t.at, QSize(200, 50)});
        label->AutoGrow();
        label->SetAngle(t.angle);
        label->Layout();
        labels << label;
    }
    d.save(path("turned.SW"));
    ASSERT_EQ(run({"--export-png", path("turned.SW"), path("turned.png")}).code, 0);
    ASSERT_EQ(run({"--export-pdf", path("turned.SW"), path("turned.pdf")}).code, 0);

    // The panel's own picture, in panel pixels, is the screen reference.
    const QImage screen = d.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage png(path("turned.png"));
    // The PDF page is rendered at 96 dpi so that it matches the PNG and the screen pixel for
    // pixel.
    const QImage pdf =
        swtest::renderPdfPage(path("turned.pdf"), 1, 96, false).convertToFormat(QImage::Format_RGB32);
    // Letter at 96 pixels per inch is 8.5 × 96 by 11 × 96, which is 816 by 1056.
    ASSERT_EQ(png.size(), QSize(816, 1056));
    ASSERT_EQ(pdf.size(), QSize(816, 1056));
    // The label sits one inch in from the top and left edges, 96 pixels at 96 dpi. A panel
    // rectangle is moved by this corner to find the same place on the page.
    const QPoint labelCorner(96, 96);
    // When this environment variable is set, the three pictures are also saved to the temporary
    // folder.
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
        screen.save(QDir::temp().filePath("turned-screen.png"));
        png.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath("turned-png.png"));
        pdf.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath("turned-pdf.png"));
    }

    for (TGPLabel* label : labels) {
        const QRect box = label->BoundsRect();
        // The three colours are red for the text, blue for the shadow and lime for the highlight.
        for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)}) {
            SCOPED_TRACE(
                QStringLiteral("angle %1, colour %2").arg(label->Angle()).arg(colour, 6, 16).toStdString());
            const Ink onScreen = inkOf(screen, box, colour);
            // More than 50 pixels on screen makes sure the colour was drawn before any comparison.
            ASSERT_GT(onScreen.count, 50);
            for (const auto& [name, image] : {std::pair{"PNG", &png}, std::pair{"PDF", &pdf}}) {
                const Ink printed = inkOf(*image, box.translated(labelCorner), colour);
                // The pixel count may differ by a fifth, the centre by 2.5 pixels, and each extent
                // corner by 3 pixels in x plus y.
                EXPECT_NEAR(printed.count, onScreen.count, onScreen.count * 0.2) << name;
                // Glyph advances differ a little between screen and paper fonts along a line of
                // text; a wrong turn, side or offset moves a colour by far more.
                EXPECT_NEAR(printed.centre.x(), onScreen.centre.x(), 2.5) << name;
                EXPECT_NEAR(printed.centre.y(), onScreen.centre.y(), 2.5) << name;
                EXPECT_LE((printed.extent.topLeft() - onScreen.extent.topLeft()).manhattanLength(), 3)
                    << name;
                EXPECT_LE((printed.extent.bottomRight() - onScreen.extent.bottomRight()).manhattanLength(), 3)
                    << name;
            }
        }
    }
}

TEST_F(Exports, SymbolsOfWindowsSymbolFontsShowOnScreenInThePngAndInThePdf)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    Design d;
    d.layout = sheet("LTR", 1, 1, 6.0, 4.0, 1.0, 1.0, 6.0, 4.0);
    d.panel.SetLabelSizeFromInches("RR", d.layout.LabelHeight, d.layout.LabelWidth);
    struct Symbol {
        int code; // telephone, check mark, envelope
        TColor colour;
        QRgb rgb;
    };
    const Symbol symbols[] = {{40, sw::clRed, qRgb(255, 0, 0)},
                              {252, sw::clBlue, qRgb(0, 0, 255)},
                              {42, sw::clLime, qRgb(0, 255, 0)}};
    QList<TGSymbolLabel*> placed;
    int x = 30;
    for (const Symbol& s : symbols) {
        auto* symbol = new TGSymbolLabel;
        symbol->Loaded();
        StoredFont font = symbol->Font();
        font.Color = s.colour;
        font.setPointSize(36);
        symbol->SetFont(font);
        // characterOfCode turns the symbol font code into the character the caption holds.
        symbol->SetCaption(QString(sw::characterOfCode(s.code)));
        d.panel.AddObject(symbol, {x, 40, 20, 20});
        // Each symbol starts 40 pixels after the previous one's width, so their boxes do not
        // overlap.
        x += symbol->Width() + 40;
        placed << symbol;
    }
    d.save(path("symbols.SW"));
    ASSERT_EQ(run({"--export-png", path("symbols.SW"), path("symbols.png")}).code, 0);
    ASSERT_EQ(run({"--export-pdf", path("symbols.SW"), path("symbols.pdf")}).code, 0);

    const QImage screen = d.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage png(path("symbols.png"));
    const QImage pdf =
        swtest::renderPdfPage(path("symbols.pdf"), 1, 96, false).convertToFormat(QImage::Format_RGB32);
    const QPoint labelCorner(96, 96);
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
        screen.save(QDir::temp().filePath("symbols-screen.png"));
        png.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath("symbols-png.png"));
        pdf.copy(QRect(labelCorner, screen.size())).save(QDir::temp().filePath("symbols-pdf.png"));
    }
    for (int i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("code %1").arg(symbols[i].code).toStdString());
        const QRect box = placed[i]->BoundsRect();
        const Ink onScreen = inkOf(screen, box, symbols[i].rgb);
        ASSERT_GT(onScreen.count, 100); // a symbol, not a blank
        for (const auto& [name, image] : {std::pair{"PNG", &png}, std::pair{"PDF", &pdf}}) {
            // The envelope is drawn in thin lines, which paper renders with fewer full-colour pixels:
            // the figure's extent is compared, and that it is there at all.
            const Ink printed = inkOf(*image, box.translated(labelCorner), symbols[i].rgb);
            // The printed symbol must have more than half as many matching pixels as the screen
            // one.
            EXPECT_GT(printed.count, onScreen.count / 2) << name;
            EXPECT_LE((printed.extent.topLeft() - onScreen.extent.topLeft()).manhattanLength(), 3) << name;
            EXPECT_LE((printed.extent.bottomRight() - onScreen.extent.bottomRight()).manhattanLength(), 3)
                << name;
        }
    }
}

TEST_F(Exports, ThePngIsThePreviewPageAtTheZoom)
{
    Design d;
    d.layout = sheet("LTR", 2, 2, 3.0, 2.0, 1.0, 1.5, 4.0, 3.0);
    fillLabel(d);
    d.save(path("boxes.SW"));
    // A left nudge of 8 moves labels a quarter inch right and a top nudge of -8 a quarter inch up.
    // With margins of 1 and 1.5, the first corner lands at (1.25, 1.25).
    writeSettings("[Printer]\nLeftMarginNudge=8\nTopMarginNudge=-8\n");
    for (const int zoom : {50, 100, 200}) {
        SCOPED_TRACE(zoom);
        const QString png = path(QStringLiteral("page%1.png").arg(zoom));
        const Outcome r = run({"--export-png", path("boxes.SW"), png, "--zoom", QString::number(zoom)});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QImage page(png);
        // Pixels per inch at the zoom: 50% gives 48, so Letter is 408 by 528.
        const double scale = 96 * zoom / 100.0;
        ASSERT_EQ(page.size(), QSize(std::lround(8.5 * scale), std::lround(11 * scale)));
        EXPECT_EQ(page.pixel(0, 0), qRgb(0, 0, 0)); // the sheet's frame
        // The frame is one pixel thick along the top, so the row below it is white.
        EXPECT_EQ(page.pixel(page.width() / 2, 1), qRgb(255, 255, 255));
        // Every position of the sheet, nudged a quarter inch right and up.
        for (const QPointF corner :
             {QPointF(1.25, 1.25), QPointF(5.25, 1.25), QPointF(1.25, 4.25), QPointF(5.25, 4.25)}) {
            // Points 0.05 inch inside each corner must be black and points 0.05 inch outside must
            // be white, about 5 pixels either way at 100%.
            const QPoint inside = ((corner + QPointF(0.05, 0.05)) * scale).toPoint();
            const QPoint outside = ((corner - QPointF(0.05, 0.05)) * scale).toPoint();
            EXPECT_EQ(page.pixel(inside), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
            EXPECT_EQ(page.pixel(outside), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
        }
    }
    // A damaged SW.INI is reported, and the sheet is made without nudges.
    writeSettings(QByteArray("[Printer]\0LeftMarginNudge=8", 27));
    const Outcome r = run({"--export-png", path("boxes.SW"), path("plain.png")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "The settings file " + Preferences::iniFileName() +
                         " could not be read; printing without printer nudges.\n");
    const QImage page(path("plain.png"));
    // Without nudges, the first label starts at (1, 1.5) inches. At 96 dpi, 0.05 inside is (100.8,
    // 148.8), or (101, 149), and 0.05 outside is (91, 139).
    EXPECT_EQ(page.pixel(QPoint(101, 149)), qRgb(0, 0, 0)); // (1.05, 1.55) inches
    EXPECT_EQ(page.pixel(QPoint(91, 139)), qRgb(255, 255, 255));
    // One that cannot be read at all (here a folder of that name) is reported alike and left alone.
    QFile::remove(Preferences::iniFileName());
    // A directory in the settings file's place cannot be read as a file. The export must report
    // this and leave the directory in place.
    ASSERT_TRUE(QDir().mkdir(Preferences::iniFileName()));
    const Outcome unreadable = run({"--export-pdf", path("boxes.SW"), path("plain.pdf")});
    EXPECT_EQ(unreadable.code, 0) << unreadable.err.toStdString();
    EXPECT_EQ(unreadable.err, "The settings file " + Preferences::iniFileName() +
                                  " could not be read; printing without printer nudges.\n");
    EXPECT_TRUE(QFileInfo(Preferences::iniFileName()).isDir());
    QDir().rmdir(Preferences::iniFileName());
}

TEST_F(Exports, BadArgumentsAndFilesFailClearlyAndWriteNothing)
{
    Design d;
    d.layout = sheet("LTR", 3, 4, 2.5, 1.5, 0.3, 0.6, 2.7, 2.0);
    fillLabel(d);
    const QString good = path("good.SW");
    d.save(good);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile damaged(path("damaged.SW"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Dropping the last five bytes leaves a file that fails on reading with "Stream read error".
    damaged.write(bytes.left(bytes.size() - 5));
    damaged.close();
    Design empty;
    // Zero across gives no positions, while 40 by 20 gives 800, more than the 501 allowed.
    empty.layout.LabelsAcross = 0;
    empty.save(path("nogrid.SW"));
    Design huge;
    huge.layout.LabelsAcross = 40;
    huge.layout.LabelsDown = 20;
    huge.save(path("huge.SW"));

    const QString pdf = path("out.pdf"), png = path("out.png");
    // The good file's layout is 3 by 4, so positions run from 1 to 12.
    const QString range = "labels are numbered 1 to 12\n";
    struct Case {
        QStringList args;
        int code;
        QString err;
    };
    // Argument errors exit with 2 and name the option or the bad value. A path naming the label
    // file through "./" is also refused as output. Unreadable files, layouts with no or too many
    // positions, and outputs that cannot be created exit with 1.
    const Case cases[] = {
        {{"--export-pdf", good},
         2,
         "Usage: stickwell --export-pdf FILE.SW OUT.pdf [--pages N] [--positions LIST] [--merge DATA.csv "
         "[--records FROM-TO] [--delimiter auto|comma|semicolon|tab] [--header yes|no]]\n"},
        {{"--export-png", good, png, "extra"},
         2,
         "Usage: stickwell --export-png FILE.SW OUT.png [--zoom PERCENT]\n"},
        {{"--export-pdf", good, pdf, "--pages", "0"}, 2, "--pages needs a number of sheets from 1 to 9999\n"},
        {{"--export-pdf", good, pdf, "--pages", "10000"},
         2,
         "--pages needs a number of sheets from 1 to 9999\n"},
        {{"--export-pdf", good, pdf, "--pages", "two"},
         2,
         "--pages needs a number of sheets from 1 to 9999\n"},
        {{"--export-pdf", good, pdf, "--pages"}, 2, "--pages needs a value\n"},
        {{"--export-pdf", good, pdf, "--pages", "1", "--pages", "2"}, 2, "--pages is given twice\n"},
        {{"--export-pdf", good, pdf, "--zoom", "50"}, 2, "Unknown option --zoom\n"},
        {{"--export-pdf", good, pdf, "--positions", "0"},
         2,
         "Bad label position \"0\" in --positions: " + range},
        {{"--export-pdf", good, pdf, "--positions", "1,13"},
         2,
         "Bad label position \"13\" in --positions: " + range},
        // An empty number is named by what holds it.
        {{"--export-pdf", good, pdf, "--positions", "1,,2"},
         2,
         "Bad label position \"1,,2\" in --positions: " + range},
        {{"--export-pdf", good, pdf, "--positions", "-3"},
         2,
         "Bad label position \"-3\" in --positions: " + range},
        {{"--export-pdf", good, pdf, "--positions", "1, 5-"},
         2,
         "Bad label position \"5-\" in --positions: " + range},
        {{"--export-pdf", good, pdf, "--positions", "-"},
         2,
         "Bad label position \"-\" in --positions: " + range},
        {{"--export-pdf", good, pdf, "--positions", "2-x"},
         2,
         "Bad label position \"x\" in --positions: " + range},
        {{"--export-pdf", good, pdf, "--positions", "9-5"},
         2,
         "Bad range \"9-5\" in --positions: it runs backwards\n"},
        {{"--export-png", good, png, "--zoom", "5"}, 2, "--zoom needs a percentage from 10 to 200\n"},
        {{"--export-png", good, png, "--zoom", "big"}, 2, "--zoom needs a percentage from 10 to 200\n"},
        {{"--export-png", good, png, "--positions", "1"}, 2, "Unknown option --positions\n"},
        {{"--export-pdf", good, good}, 2, "The output file must not be the label file\n"},
        {{"--export-png", good, dir.path() + "/./good.SW"},
         2,
         "The output file must not be the label file\n"},
        {{"--export-pdf", damaged.fileName(), pdf}, 1, "Stream read error\n"},
        {{"--export-png", damaged.fileName(), png}, 1, "Stream read error\n"},
        {{"--export-pdf", path("missing.SW"), pdf}, 1, "Cannot open file " + path("missing.SW") + "\n"},
        {{"--export-pdf", path("nogrid.SW"), pdf},
         1,
         "The layout of " + path("nogrid.SW") + " has no label positions\n"},
        {{"--export-png", path("huge.SW"), png},
         1,
         "The layout of " + path("huge.SW") + " has more than 501 label positions\n"},
        {{"--export-pdf", good, path("no/such/folder/out.pdf")},
         1,
         "Cannot create file " + path("no/such/folder/out.pdf") + "\n"},
        {{"--export-png", good, path("no/such/folder/out.png")},
         1,
         "Cannot create file " + path("no/such/folder/out.png") + "\n"},
    };
    // The directory's files, hidden ones included, are listed first. Each refused run must leave
    // this list unchanged and print nothing to its output.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }
    // After all the runs, the good label file must still hold its original bytes.
    QFile after(good);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

// A rich-text label: the PDF keeps its text as text, line for line as the panel breaks it; its
// colours land in the same places on screen, in the PNG and in the PDF; and a conversion keeps its
// RTF (as another program wrote it) byte for byte.
TEST_F(Exports, RichTextShowsTheSameLinesOnScreenInThePngAndInThePdf)
{
    if (!haveTools()) SW_SKIP_MISSING("pdftoppm and pdftotext (poppler-utils) are not installed");
    Design d;
    // The label is 4 by 2 inches at 1-inch margins, and the panel is 384 by 192 pixels, 4 by 2
    // inches at 96 dpi.
    d.layout = sheet("LTR", 1, 1, 4, 2, 1, 1, 4, 2);
    d.panel.resize(384, 192);
    // A centred bold red title, then a smaller italic blue paragraph long enough to wrap in a
    // label 240 pixels wide.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\f1\\fs32\\cf1\\b Acme Widgets\\b0\\par\r\n"
        "\\pard\\f0\\fs20\\cf2\\i Customer Relations, Northern Distribution Centre, Unit 14 "
        "Riverside Estate\\i0\\cf0\\par\r\n}\r\n";
    auto* label = new TGPRichBaseLabel;
    label->Loaded();
    d.panel.AddObject(label, {10, 10, 240, 100});
    label->SetRTFText(rtf);
    d.save(path("rich.SW"));

    // --convert must keep the RTF's bytes exactly, CR LF line ends included.
    ASSERT_EQ(run({"--convert", path("rich.SW"), path("copy.SW")}).code, 0);
    EXPECT_EQ(swtest::fileContents(path("copy.SW")), swtest::fileContents(path("rich.SW")));
    EXPECT_TRUE(swtest::fileContents(path("copy.SW")).contains(rtf));

    ASSERT_EQ(run({"--export-png", path("rich.SW"), path("rich.png")}).code, 0);
    ASSERT_EQ(run({"--export-pdf", path("rich.SW"), path("rich.pdf")}).code, 0);

    // The lines as the engine breaks them for the panel.
    const QTextDocument& laidOut =
        label->MasterEngine()->layout(rtf, TGPRichBaseLabel::pageTwips({240, 100}, 1, 96).width());
    QStringList shown;
    for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            shown << block.text().mid(line.textStart(), line.textLength()).trimmed();
        }
    EXPECT_GE(shown.size(), 3) << "the second paragraph wraps";
    // The crop is one inch plus 10 pixels at 96 dpi, which is 72 + 7.5 points, truncated to 79.
    // The size of 240 by 100 pixels is 180 by 75 points.
    const QString text = QString::fromUtf8(
        swtest::runProgram("pdftotext", {"-f", "1", "-l", "1", "-x", "79", "-y", "79", "-W", "180", "-H",
                                         "75", "-layout", path("rich.pdf"), "-"}));
    QStringList printed;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) printed << line.trimmed();
    EXPECT_EQ(printed, shown);

    const QImage screen = d.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage png(path("rich.png"));
    const QImage pdf =
        swtest::renderPdfPage(path("rich.pdf"), 1, 96, false).convertToFormat(QImage::Format_RGB32);
    const QPoint labelCorner(96, 96);
    const QRect box = label->BoundsRect();
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
        screen.copy(box).save(QDir::temp().filePath("rich-screen.png"));
        pdf.copy(box.translated(labelCorner)).save(QDir::temp().filePath("rich-pdf.png"));
    }
    for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        SCOPED_TRACE(QString::number(colour, 16).toStdString());
        const Ink onScreen = inkOf(screen, box, colour);
        ASSERT_GT(onScreen.count, 50);
        for (const auto& [name, image] : {std::pair{"PNG", &png}, std::pair{"PDF", &pdf}}) {
            const Ink printed = inkOf(*image, box.translated(labelCorner), colour);
            // Counts may differ by a quarter and centres by 4 pixels.
            EXPECT_NEAR(printed.count, onScreen.count, onScreen.count * 0.25) << name;
            // Paper's glyphs are smoothed otherwise; a line out of place or of alignment moves by far more.
            EXPECT_NEAR(printed.centre.x(), onScreen.centre.x(), 4) << name;
            EXPECT_NEAR(printed.centre.y(), onScreen.centre.y(), 4) << name;
        }
    }
}
