// The status line: format expansion and the label it is shown in.
#include "ReportTestSupport.h"
#include "report/ReportStatusFormat.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace reporttest;

// The scan runs left to right. %p and %P give the page, %f and %F the first page, %l and %L the
// last page, and %0 to %9 the StatusText lines, with missing lines empty. %d, %r and %t give the
// printer, driver and port. %% is a literal percent, so "%%p" yields "%p" and not the page. An
// unknown code becomes <ERROR-%X>, with the letter in upper case. A lone % at the end is kept.
TEST(StatusFormat, PercentAndOneCharacterAreReplacedLeftToRight)
{
    const ReportStatusValues values{{"zero", "one"}, 3, 1, 9999, "Laser", "PCL", "LPT1:"};
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"Printing Page %p\r%0\r%1", "Printing Page 3\rzero\rone"},
        {"%P of %F-%L", "3 of 1-9999"},
        {"%d on %R at %t", "Laser on PCL at LPT1:"},
        {"100%%", "100%"},
        {"%%p", "%p"},
        {"[%2][%9]", "[][]"},
        {"%q", "<ERROR-%Q>"},
        {"%!", "<ERROR-%!>"},
        {"trailing %", "trailing %"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expandStatusFormat(QString::fromUtf8(c.format), values), QString::fromUtf8(c.expected))
            << c.format;
}

TEST(StatusFormat, ShownThroughTheSinkWithCarriageReturnsAsLineBreaks)
{
    SpyReport report;
    QStringList shown;
    // The sink receives every expanded status line; the test keeps them all, so it can check the
    // last one.
    report.SetStatusSink([&](const QString& text) { shown << text; });
    report.SetStatusFormat(QStringLiteral("Printing Page %p\r%0"));
    report.StatusText() << QStringLiteral("Sheet A");
    report.OnPrint = [](TBaseReport& r) { r.UpdateStatus(); };
    report.Execute();
    ASSERT_FALSE(shown.isEmpty());
    // The \r in the format reaches the sink as \n.
    EXPECT_EQ(shown.last(), QStringLiteral("Printing Page 1\nSheet A"));

    // The window showing it may close first: then nothing is shown, and the line is still made.
    report.SetStatusSink({});
    // With an empty sink nothing is delivered, but StatusString still holds the newly expanded
    // text.
    const qsizetype before = shown.size();
    report.SetStatusFormat(QStringLiteral("after"));
    report.UpdateStatus();
    EXPECT_EQ(shown.size(), before);
    EXPECT_EQ(report.StatusString(), QStringLiteral("after"));
}

// UpdateStatus lets queued events run, so the posted Abort fires inside it. The callback then does
// not continue: only the first rectangle is logged, and the flag is never set.
TEST(StatusFormat, UpdateStatusLetsACancelButtonAbortTheJob)
{
    SpyReport report;
    bool reachedAfterAbort = false;
    report.OnPrint = [&](TBaseReport& r) {
        // A click waiting in the event queue, as a Cancel button would post it.
        QMetaObject::invokeMethod(
            qApp, [&r] { r.Abort(); }, Qt::QueuedConnection);
        r.Rectangle(0, 0, 1, 1);
        r.UpdateStatus();
        r.Rectangle(1, 1, 2, 2);
        reachedAfterAbort = true;
    };
    report.Execute();
    EXPECT_TRUE(report.Aborted());
    EXPECT_FALSE(reachedAfterAbort);
    // Counting only the "shape" entries isolates the drawing calls from the job and page lines in
    // the log.
    EXPECT_EQ(report.log.filter(QStringLiteral("shape")).size(), 1);
}
