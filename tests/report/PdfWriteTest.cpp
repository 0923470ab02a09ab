// What a PDF job leaves on disk when its file cannot be written whole: the check of the written
// file, targets the user may not change, and part files left by processes that died mid-job.
#include "ReportTestSupport.h"
#include "TestSupport.h"
#include "report/PdfFileCheck.h"
#include "report/TReportPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// The fixture is a printer that writes labels.pdf into a fresh temporary folder. Its three-page
// job calls NewPage before pages 2 and 3, so the file has content spread over several pages for
// the damage cases.
struct PdfWrite : ::testing::Test {
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    TReportPrinter report;
    PdfWrite()
    {
        report.SetOutputFileName(pdf);
        report.OnPrint = [](TBaseReport& r) {
            for (int page = 0; page < 3; ++page) {
                if (page) r.NewPage();
                r.SetFont(QStringLiteral("Arial"), 12);
                r.GotoXY(1, 1);
                r.Print(QStringLiteral("page %1").arg(page + 1));
                r.Rectangle(1, 2, 3, 4);
            }
        };
    }
    QStringList filesInDir() const
    {
        // Hidden and System are included so that dot-prefixed part files are listed too.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
    // The message of the job's error, or nothing.
    QString runJob()
    {
        // A ReportError becomes its message; an empty string means the job succeeded.
        try {
            report.Execute();
        } catch (const ReportError& e) {
            return e.message();
        }
        return {};
    }
};

// A dead process's number: one that has just ended.
qint64 endedProcessId()
{
    // This runs the short-lived true command and reads its id after it has finished. If the id
    // reads as zero, a fixed number is used instead.
    QProcess p;
    p.start(QStringLiteral("true"), QStringList());
    p.waitForFinished();
    return p.processId() ? p.processId() : 999999;
}

} // namespace

// The check must accept the file the job wrote and refuse every damaged copy: a cut tail, the
// first half only, 512 bytes removed from the middle, 100 bytes removed near the start, an empty
// file, non-PDF text, and a missing file.
TEST_F(PdfWrite, TheCheckAcceptsAWholeFileAndRefusesOneThatLostBytesAnywhere)
{
    ASSERT_EQ(runJob(), QString());
    const QByteArray whole = swtest::fileContents(pdf);
    ASSERT_TRUE(PdfFileCheck::isComplete(pdf));
    const qsizetype middle = whole.size() / 2;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut at the end (the disk filled up)", whole.left(whole.size() - 40)},
        {"only the first half", whole.left(middle)},
        {"a block lost in the middle", whole.left(middle) + whole.mid(middle + 512)},
        {"a block lost near the start", whole.left(200) + whole.mid(300)},
        {"empty", {}},
        {"not a PDF", QByteArray("earlier job")},
    };
    for (const Case& c : cases) {
        swtest::writeFileContents(pdf, c.bytes);
        EXPECT_FALSE(PdfFileCheck::isComplete(pdf)) << c.what;
    }
    EXPECT_FALSE(PdfFileCheck::isComplete(dir.filePath(QStringLiteral("missing.pdf"))));
    // The file now holds the "not a PDF" text, so the flush succeeding shows it does not depend on
    // the content.
    EXPECT_TRUE(PdfFileCheck::flushToDisk(dir.filePath(QStringLiteral("labels.pdf"))));
}

// A target the job may not replace, either a read-only file or a folder with the same name, must
// make Execute fail with "Cannot create file" and mark the job aborted. The target must be left as
// it was, with no part file beside it.
TEST_F(PdfWrite, ATargetTheUserMayNotChangeIsRefusedAndKept)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> intact;
    };
    const Case cases[] = {
        {"a read-only file",
         [&] {
             swtest::writeFileContents(pdf, "earlier job");
             QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         [&] { return swtest::fileContents(pdf) == "earlier job"; }},
        {"a folder", [&] { QDir(dir.path()).mkdir(QStringLiteral("labels.pdf")); },
         [&] { return QFileInfo(pdf).isDir(); }},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_EQ(runJob(), QStringLiteral("Cannot create file ") + pdf) << c.what;
        EXPECT_TRUE(report.Aborted()) << c.what;
        EXPECT_TRUE(c.intact()) << c.what;
        EXPECT_EQ(filesInDir().filter(QStringLiteral(".part")), QStringList()) << c.what;
        // This clears the case: the file is made writable again, then it or the folder is removed,
        // so the next case starts with the name free.
        QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(pdf);
        QDir(dir.path()).rmdir(QStringLiteral("labels.pdf"));
    }
}

// Part files named dot, target, dot, process id, dot, number, ".part" are removed by the next job
// in the folder when their process has ended, whatever their target. Those of this running process
// stay, and so do names of another shape, such as one without the leading dot or without an id.
TEST_F(PdfWrite, PartFilesOfEndedProcessesGoAtTheNextJobIntoTheirFolder)
{
    const QString dead = QString::number(endedProcessId());
    const QString alive = QString::number(QCoreApplication::applicationPid());
    const QStringList stale = {".labels.pdf." + dead + ".0.part", ".other.pdf." + dead + ".3.part"};
    const QStringList kept = {".other.pdf." + alive + ".7.part", // a job still running
                              ".notes.part", "labels.pdf." + dead + ".0.part", "readme.txt"};
    for (const QString& name : stale + kept)
        swtest::writeFileContents(dir.filePath(name), "x");
    ASSERT_EQ(runJob(), QString());
    // After the job, only the kept names and the new labels.pdf remain.
    QStringList expected = kept + QStringList{QStringLiteral("labels.pdf")};
    expected.sort();
    EXPECT_EQ(filesInDir(), expected);
}
