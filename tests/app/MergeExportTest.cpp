// Printing from a list through the command line, checked on the PDF's text: one label per record
// over the selected positions, as many sheets as the records need, counters going on per label, a
// range of records; unknown fields listed and printed empty; a refused data file exits non-zero
// and writes nothing.
#include "CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TGZerizEror.h"
#include "objects/TGBarcode.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGMultiLineLabel.h"
#include "objects/TGPLabel.h"
#include "objects/TGPRichBaseLabel.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 30-up Letter: 3 across, 10 down, 2.75 inch apart across and 1 inch down from (0.1875, 0.5).
constexpr double left = 0.1875, top = 0.5, hpitch = 2.75, vpitch = 1.0;

StoredFont arial(int points)
{
    StoredFont font;
    font.Name = QStringLiteral("Arial");
    font.setPointSize(points);
    return font;
}

// Each test gets a fresh temporary folder holding design.SW, with a name label, a counter whose
// text starts with <<Code>>, and a three-line address block. The settings file is removed before
// and after each test, so every command-line run starts from default preferences and not from
// settings an earlier test saved.
class MergeExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Object kinds are registered before any design is saved here or read back by the
        // command-line run.
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
        TGBasePanel panel;
        auto* name = new TGPLabel;
        name->SetCaption(QStringLiteral("<<name>>"));
        name->SetFont(arial(12));
        panel.AddObject(name, {10, 4, 150, 24});
        auto* counter = new TGCounterLabel;
        // The counter prints its text before the number and counts up once per label: record 1
        // prints C1-100, and record 30 prints C30-129.
        counter->SetTextBefore(QStringLiteral("<<Code>>-"));
        counter->SetStartingnumber(100);
        counter->SetFont(arial(9));
        panel.AddObject(counter, {10, 40, 150, 20});
        auto* block = new TGMultiLineLabel;
        // <<Extra>> is empty in odd records, and the tests expect that line to be left out rather
        // than printed blank.
        block->SetItems(
            {QStringLiteral("<<Street>>"), QStringLiteral("<<Extra>>"), QStringLiteral("<<City>>")});
        block->SetFont(arial(7));
        panel.AddObject(block, {150, 4, 100, 60});
        // The default LabelLayout is saved, and labelsOf's position arithmetic relies on it being
        // the 30-up Letter sheet the constants describe.
        TGLabelObjectFiler::SaveDesign(panel, path("design.SW"), LabelLayout());
    }
    void TearDown() override { QFile::remove(Preferences::iniFileName()); }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the bytes exactly as given, with no conversion of encoding or line ends, and returns
    // the full path. The file name appears in the program's error messages, which the tests match.
    QString writeData(const QByteArray& bytes, const QString& name = QStringLiteral("data.csv"))
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // N records: name Rn, code Cn, street "n Main St", the extra line only in even records.
    QString records(int n)
    {
        // The rows use semicolons and CRLF line ends, and no --delimiter is passed, so the run
        // must accept this format on its own. For i = 1 the row is R1;C1;"1 Main St";;Oslo and for
        // i = 2 it is R2;C2;"2 Main St";Apt 2;Oslo.
        QByteArray bytes = "Name;Code;Street;Extra;City\r\n";
        for (int i = 1; i <= n; ++i)
            bytes += "R" + QByteArray::number(i) + ";C" + QByteArray::number(i) + ";\"" +
                     QByteArray::number(i) + " Main St\";" +
                     (i % 2 ? QByteArray() : "Apt " + QByteArray::number(i)) + ";Oslo\r\n";
        return writeData(bytes);
    }

    // Each page's words as "position:word" in reading order.
    static QList<QStringList> labelsOf(const QString& pdf)
    {
        // "-" sends the bounding-box XHTML to standard output, and each word carries its box in
        // points.
        const QString html = QString::fromUtf8(swtest::runProgram("pdftotext", {"-bbox", pdf, "-"}));
        QList<QStringList> pages;
        // A page element starts a new list, so each word is filed under the page it appears on.
        // Only xMin, yMin and the text are captured.
        static const QRegularExpression item(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto it = item.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith("<page")) {
                pages.append(QStringList());
                continue;
            }
            // Points are divided by 72 to give inches, then offset by the sheet origin and divided
            // by the pitch. A word at (216, 108) pt is (3, 1.5) in, which gives column int(1.02) =
            // 1 and row 1, so it lands at position 1*3+1+1 = 5. int() truncates toward zero, so a
            // word slightly left of the origin still counts as column 0.
            const int column = int((m.captured(1).toDouble() / 72 - left) / hpitch);
            const int row = int((m.captured(2).toDouble() / 72 - top) / vpitch);
            pages.last() << QStringLiteral("%1:%2").arg(row * 3 + column + 1).arg(m.captured(3));
        }
        return pages;
    }
    // The words at a position, sorted: the order in which pdftotext lists them says nothing.
    static QStringList wordsAt(const QStringList& page, int position)
    {
        QStringList words;
        // The colon in the prefix keeps position 1 from matching words at 10, 11 and so on.
        const QString prefix = QString::number(position) + QLatin1Char(':');
        for (const QString& w : page)
            if (w.startsWith(prefix)) words << w.mid(prefix.size());
        words.sort();
        return words;
    }
    // Takes a copy, so that a braced list of expected words can be compared without regard to
    // order.
    static QStringList sorted(QStringList words)
    {
        words.sort();
        return words;
    }

    // Every file a test writes goes in this folder, which QTemporaryDir deletes when the fixture
    // is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(MergeExports, ThirtyOneRecordsOnAThirtyUpSheetMakeTwoSheets)
{
    if (!swtest::haveProgram("pdftotext")) SW_SKIP_MISSING("pdftotext (poppler-utils) is not installed");
    const QString pdf = path("out.pdf");
    // Thirty-one records: the first 30 fill every position of sheet one, and record 31 starts
    // sheet two at position 1.
    const Outcome r = run({"--export-pdf", path("design.SW"), pdf, "--merge", records(31)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto pages = labelsOf(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(wordsAt(pages[0], 1), sorted({"R1", "1", "Main", "St", "Oslo", "C1-100"}));
    // The even record has its extra line; the odd one's is left out.
    EXPECT_EQ(wordsAt(pages[0], 2), sorted({"R2", "2", "Main", "St", "Apt", "2", "Oslo", "C2-101"}));
    EXPECT_EQ(wordsAt(pages[0], 30), sorted({"R30", "30", "Main", "St", "Apt", "30", "Oslo", "C30-129"}));
    // The whole second page is compared, which shows that nothing besides record 31 is printed
    // there. Its counter, 130, carries on from sheet one.
    EXPECT_EQ(sorted(pages[1]), sorted({"1:R31", "1:31", "1:Main", "1:St", "1:Oslo", "1:C31-130"}));
    // Records that fill the sheets exactly leave no empty sheet after them.
    ASSERT_EQ(run({"--export-pdf", path("design.SW"), pdf, "--merge", records(30)}).code, 0);
    EXPECT_EQ(labelsOf(pdf).size(), 1);
}

TEST_F(MergeExports, RecordsGoToTheSelectedPositionsInOrder)
{
    if (!swtest::haveProgram("pdftotext")) SW_SKIP_MISSING("pdftotext (poppler-utils) is not installed");
    const QString pdf = path("out.pdf");
    // With three positions per sheet, five records need two sheets: R1, R2 and R3 go to positions
    // 1, 3 and 5, then R4 and R5 go to positions 1 and 3.
    Outcome r = run({"--export-pdf", path("design.SW"), pdf, "--positions", "1,3,5", "--merge", records(5)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    auto pages = labelsOf(pdf);
    ASSERT_EQ(pages.size(), 2);
    // Keeps only the name words: the codes start with C and the address words have no R straight
    // after the colon.
    const auto names = [](const QStringList& page) {
        QStringList out;
        for (const QString& w : page)
            if (w.contains(":R")) out << w;
        return out;
    };
    EXPECT_EQ(names(pages[0]), QStringList({"1:R1", "3:R2", "5:R3"}));
    EXPECT_EQ(names(pages[1]), QStringList({"1:R4", "3:R5"}));

    // A range: records 2 to 3 only, the counter from its start.
    r = run({"--export-pdf", path("design.SW"), pdf, "--merge", records(5), "--records", "2-3"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    pages = labelsOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(names(pages[0]), QStringList({"1:R2", "2:R3"}));
    EXPECT_TRUE(pages[0].contains("1:C2-100") && pages[0].contains("2:C3-101"));
}

TEST_F(MergeExports, UnknownFieldsAreListedAndPrintEmpty)
{
    if (!swtest::haveProgram("pdftotext")) SW_SKIP_MISSING("pdftotext (poppler-utils) is not installed");
    const QString pdf = path("out.pdf");
    const Outcome r =
        run({"--export-pdf", path("design.SW"), pdf, "--merge", writeData("Name\tCity\nAnn\tOslo\n")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The missing fields are reported once, in a single line, in the order the design uses them.
    EXPECT_EQ(
        r.err.count("data.csv has no column for <<Code>>, <<Street>>, <<Extra>>; these fields print empty."),
        1)
        << r.err.toStdString();
    const auto pages = labelsOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The counter prints "-100" with an empty Code, and the block prints only the city.
    EXPECT_EQ(sorted(pages[0]), sorted({"1:Ann", "1:Oslo", "1:-100"}));
}

TEST_F(MergeExports, RefusedDataFilesExitNonZeroAndWriteNothing)
{
    // The expected exit code is 1 when the data file is refused and 2 when the command-line
    // options are wrong. error is a substring the standard error output must contain.
    struct Case {
        const char* name;
        QStringList extra;
        int code;
        const char* error;
    };
    const QString bad = writeData("Name,City\nAnn,Oslo\nBo,\"Bergen\n", "bad.csv");
    const QString wide = writeData("Name,City\nAnn,Oslo,x\n", "wide.csv");
    const QString empty = writeData("", "empty.csv");
    // The explicit length of 8 keeps the three NUL bytes after the first line.
    const QString binary = writeData(QByteArray("Name\n\0\0\0", 8), "binary.csv");
    const Case cases[] = {
        {"unterminated quote",
         {"--merge", bad},
         1,
         "bad.csv, line 3, column 2: the quote opened here is never closed."},
        {"extra field", {"--merge", wide}, 1, "wide.csv, line 2, column 3: this record has 3 fields"},
        {"empty", {"--merge", empty}, 1, "empty.csv, line 1: the file is empty."},
        {"binary", {"--merge", binary}, 1, "binary.csv, line 2: this is not a text file"},
        {"missing", {"--merge", path("none.csv")}, 1, "no such file"},
        {"range outside", {"--merge", records(3), "--records", "2-4"}, 2, "--records needs FROM-TO"},
        {"pages with merge", {"--merge", records(3), "--pages", "2"}, 2, "--pages and --merge exclude"},
        {"records without merge", {"--records", "1-2"}, 2, "--records needs --merge"},
        {"bad delimiter", {"--merge", records(3), "--delimiter", "pipe"}, 2, "--delimiter needs"},
    };
    // Every case uses the same output path, and no earlier case may leave a file there, so any PDF
    // written by a refused run fails the check.
    for (const Case& c : cases) {
        const QString pdf = path("refused.pdf");
        const Outcome r = run(QStringList({"--export-pdf", path("design.SW"), pdf}) + c.extra);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.error))) << c.name << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << c.name;
    }
}

// Rich text, special-effect text and barcodes draw through the same substitution point, and a job
// that reuses the labels' fixed drawing still gives each label its own record and counter.
TEST_F(MergeExports, RichTextSpecialTextAndBarcodesMergeToo)
{
    if (!swtest::haveProgram("pdftotext")) SW_SKIP_MISSING("pdftotext (poppler-utils) is not installed");
    {
        TGBasePanel panel;
        auto* rich = new TGPRichBaseLabel;
        rich->SetRTFText(
            QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b <<Name>>}\\par}"));
        panel.AddObject(rich, {4, 4, 120, 30});
        auto* effect = new TGZerizEror;
        effect->SetSurfaceType(TGZerizEror::stNormal);
        effect->SetFont(arial(14));
        effect->SetCaption(QStringLiteral("<<City>>"));
        panel.AddObject(effect, {130, 4, 100, 40});
        auto* code = new TGBarcode;
        code->SetSymbology(QStringLiteral("Code 128"));
        code->SetData(QStringLiteral("<<Code>>"));
        panel.AddObject(code, {4, 50, 150, 40});
        TGLabelObjectFiler::SaveDesign(panel, path("kinds.SW"), LabelLayout());
    }
    const QString pdf = path("kinds.pdf");
    const Outcome r = run({"--export-pdf", path("kinds.SW"), pdf, "--merge",
                           writeData("Name,City,Code\nAnn,Oslo,A-1\nBo,Bergen,B-2\n")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto pages = labelsOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The barcode's text under the bars shows its own record's code.
    EXPECT_EQ(wordsAt(pages[0], 1), sorted({"A-1", "Ann", "Oslo"}));
    EXPECT_EQ(wordsAt(pages[0], 2), sorted({"B-2", "Bergen", "Bo"}));
    // Only two records were given, so position 3 stays blank.
    EXPECT_TRUE(wordsAt(pages[0], 3).isEmpty());
}
