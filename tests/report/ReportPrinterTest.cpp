// TReportPrinter on the PDF printer: where a box lands on paper, sheets and paper size, the
// no-printer message, and what an aborted or failed job leaves on disk.
#include "ReportTestSupport.h"
#include "TestSupport.h"
#include "platform/ScopedMessageRecorder.h"
#include "report/TReportPrinter.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Output of a poppler tool; empty when it is missing or fails.
QString runTool(const QString& tool, const QStringList& arguments)
{
    // findExecutable searches PATH and returns an empty string when the tool is absent, so a
    // missing tool gives empty output rather than a failed start.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    // The wait is capped at 60 seconds. A timeout and a nonzero exit both return empty, the same
    // result as a tool that printed nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Both tools are required. pdftoppm renders pages for the pixel checks, and pdfinfo reports the
// page count, size and title. Tests that need them skip when either one is missing.
bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QImage renderPdf(const QString& pdf, int dpi)
{
    // With -singlefile, pdftoppm writes base plus ".png". For example, labels.pdf becomes
    // labels.pdf.render.png, which is why the first test expects that file beside the PDF. A
    // failed render yields a null QImage.
    const QString base = pdf + QStringLiteral(".render");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// MultilineOption makes ^ and $ match at every line of pdfinfo's output, so this captures the text
// after "Field:" on its own line. It is empty when the field is absent or the tool fails.
QString pdfInfo(const QString& pdf, const QString& field)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto match = QRegularExpression(QStringLiteral("^") + field + QStringLiteral(":\\s*(.*)$"),
                                          QRegularExpression::MultilineOption)
                           .match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Each test gets a fresh temporary directory and a printer aimed at labels.pdf inside it. dir is
// declared before pdf, so dir.filePath is usable in pdf's initializer.
struct PrinterFixture : ::testing::Test {
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    TReportPrinter report;
    PrinterFixture() { report.SetOutputFileName(pdf); }
    // Hidden files are listed too, so the exact-list checks would catch any leftover file, dotted
    // or not.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

// At 600 dpi with zero waste, inch coordinates map to device pixels by multiplying by 600.
// CreateRect(1, 1, 2, 2) therefore starts at 600,600 and is (2-1)*600 = 600 pixels wide and high.
TEST_F(PrinterFixture, AOneInchBoxLandsAtDevice600AndOneInchFromThePapersCorner)
{
    if (!havePoppler()) SW_SKIP_MISSING("poppler-utils not installed");
    report.SetPaperSize(ReportPaper::Letter, 0, 0);
    report.SetOrientation(poPortrait);
    report.OnPrint = [](TBaseReport& r) {
        EXPECT_EQ(r.XDPI(), 600);
        EXPECT_EQ(r.YDPI(), 600);
        EXPECT_DOUBLE_EQ(r.LeftWaste(), 0.0);
        EXPECT_DOUBLE_EQ(r.TopWaste(), 0.0);
        EXPECT_NEAR(r.RightWaste(), 0.0, 1e-9);
        EXPECT_NEAR(r.BottomWaste(), 0.0, 1e-9);
        EXPECT_NEAR(r.PageWidth(), 8.5, 1e-3);
        EXPECT_NEAR(r.PageHeight(), 11.0, 1e-3);
        EXPECT_EQ(r.CreateRect(1, 1, 2, 2), QRect(600, 600, 600, 600));
        r.SetPen(sw::clBlack, psSolid, 1, pmCopy);
        r.SetBrush(sw::clBlack, bsSolid);
        r.Rectangle(1, 1, 2, 2);
    };
    report.Execute();
    ASSERT_FALSE(report.Aborted());

    // At 100 dpi, Letter paper (8.5 by 11 inches) renders as 850 by 1100 pixels. The box from 1 to
    // 2 inches covers pixels 100 to 199 inclusive, and the tolerance of 1 absorbs antialiased
    // edges.
    const QImage page = renderPdf(pdf, 100);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(850, 1100));
    const QRect box = boundsOf(page, isDark);
    EXPECT_NEAR(box.left(), 100, 1);
    EXPECT_NEAR(box.top(), 100, 1);
    EXPECT_NEAR(box.right(), 199, 1);
    EXPECT_NEAR(box.bottom(), 199, 1);
    // Only the PDF and the PNG rendered from it are in the directory, so the job itself left no
    // other file.
    EXPECT_EQ(filesInDir(), QStringList({"labels.pdf", "labels.pdf.render.png"}));
}

// OnPrintPage returns true on pages 1 and 2 and false on page 3, so three pages are drawn. With
// SetLastPage(2), page 3 falls outside the range and must not become a sheet, so pdfinfo should
// count 2 pages.
TEST_F(PrinterFixture, SkippedPagesTakeNoSheetAndThePaperIsTheOneAskedFor)
{
    if (!havePoppler()) SW_SKIP_MISSING("poppler-utils not installed");
    report.SetPaperSize(ReportPaper::A4, 0, 0);
    report.SetOrientation(poLandScape);
    report.SetLastPage(2);
    report.SetTitle(QStringLiteral("A job title longer than thirty-one characters"));
    report.OnPrintPage = [](TBaseReport& r) {
        // In landscape, A4's 297 mm side is the width: 297/25.4 is about 11.69 inches wide and
        // 210/25.4 is about 8.27 inches high.
        EXPECT_NEAR(r.PageWidth(), 297 / 25.4, 1e-2);
        EXPECT_NEAR(r.PageHeight(), 210 / 25.4, 1e-2);
        r.SetBrush(sw::clBlack, bsSolid);
        r.Rectangle(1, 1, 2, 2);
        return r.CurrentPage() < 3;
    };
    report.Execute();
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    // pdfinfo prints the size as width, "x", height, so after splitting on spaces the width is at
    // index 0 and the height at index 2. 841.89 points is 297 mm times 72/25.4, and 595.28 points
    // is 210 mm.
    const QStringList size = pdfInfo(pdf, QStringLiteral("Page size")).split(QLatin1Char(' '));
    ASSERT_GE(size.size(), 3);
    EXPECT_NEAR(size[0].toDouble(), 841.89, 1.0);
    EXPECT_NEAR(size[2].toDouble(), 595.28, 1.0);
    // The stored title is cut to 31 characters; "A job title longer than thirty-" is exactly 31.
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("A job title longer than thirty-"));
}

TEST_F(PrinterFixture, AnAbortedJobLeavesTheEarlierFileAndNoPartialOne)
{
    {
        // The inner scope closes the QFile, so "earlier job" is on disk before the job runs.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier job");
    }
    report.OnPrint = [](TBaseReport& r) {
        r.Rectangle(1, 1, 2, 2);
        r.Abort();
        r.Rectangle(1, 1, 2, 2);
    };
    report.Execute();
    EXPECT_TRUE(report.Aborted());
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier job"));
    kept.close();
    // The aborted job neither replaced the earlier file nor left a temporary or partial file
    // beside it.
    EXPECT_EQ(filesInDir(), QStringList({"labels.pdf"}));

    // A second run on the same object must replace the earlier content with a real PDF, which
    // starts with "%PDF", again with no leftovers.
    report.OnPrint = [](TBaseReport& r) { r.Rectangle(1, 1, 2, 2); };
    report.Execute();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("%PDF"));
    EXPECT_EQ(filesInDir(), QStringList({"labels.pdf"}));
}

// A plain file created by QFile in the same folder sets the expected permissions, so the check
// holds whatever defaults the user's environment applies to new files.
TEST_F(PrinterFixture, ANewPdfMayBeReadAsAnyNewFileOfTheUsers)
{
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    report.OnPrint = [](TBaseReport& r) { r.Rectangle(1, 1, 2, 2); };
    report.Execute();
    EXPECT_EQ(QFile::permissions(pdf), plain.permissions());
}

// The parent folder does not exist, so the output file cannot be created.
TEST_F(PrinterFixture, AJobThatCannotWriteItsFileSaysSo)
{
    const QString missing = dir.filePath(QStringLiteral("no such folder/labels.pdf"));
    report.SetOutputFileName(missing);
    bool printed = false;
    report.OnPrint = [&](TBaseReport&) { printed = true; };
    try {
        report.Execute();
        // This line is reached only if Execute returns instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file ") + missing);
    }
    // The error comes before any drawing callback runs. Afterwards the report is not printing and
    // counts as aborted.
    EXPECT_FALSE(printed);
    EXPECT_FALSE(report.Printing());
    EXPECT_TRUE(report.Aborted());
}

// With an empty printer list, Execute reports through the message recorder instead of throwing. It
// stops before OnBeforePrint and creates no file.
TEST(ReportPrinter, WithoutPrintersTheJobIsRefusedWithAMessage)
{
    ScopedPrinters none({});
    sw::ScopedMessageRecorder recorder;
    QTemporaryDir dir;
    TReportPrinter report;
    report.SetOutputFileName(dir.filePath(QStringLiteral("x.pdf")));
    bool started = false;
    report.OnBeforePrint = [&](TBaseReport&) { started = true; };
    EXPECT_NO_THROW(report.Execute());
    EXPECT_EQ(recorder->texts(), QStringList({"No printers are defined, aborting print job."}));
    EXPECT_FALSE(started);
    EXPECT_TRUE(report.Aborted()); // so the caller does not announce a finished job
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
    // -1 marks that no printer is selected.
    EXPECT_EQ(report.PrinterIndex(), -1);
    EXPECT_TRUE(report.Printers().isEmpty());
}

TEST(ReportPrinter, StatusNamesThePrinterDriverAndPort)
{
    // The status codes are upper case here and lower case in the format tests, and they expand the
    // same. For the PDF printer, the port shown is the output file name.
    ScopedPrinters two({{"Laser", "PCL", "LPT1:", false}, ReportPrinterList::pdfPrinter()});
    TReportPrinter report;
    report.SetOutputFileName(QStringLiteral("/tmp/out.pdf"));
    report.SetStatusFormat(QStringLiteral("%D|%R|%T"));
    EXPECT_EQ(report.StatusString(), QStringLiteral("Laser|PCL|LPT1:"));
    report.SetPrinterIndex(1);
    EXPECT_EQ(report.StatusString(), QStringLiteral("PDF File|PDF|/tmp/out.pdf"));
    // An index past the end of the list is ignored, and the selection stays where it was.
    report.SetPrinterIndex(7); // no such printer: unchanged
    EXPECT_EQ(report.PrinterIndex(), 1);
    EXPECT_EQ(report.Printers(), QStringList({"Laser", "PDF File"}));
}
