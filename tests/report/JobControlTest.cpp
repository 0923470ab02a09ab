// Job control: the order of events, the page loop, the idle and busy errors, Abort unwinding,
// failures, and pages outside FirstPage..LastPage.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Sets each of the five job events to log "on " plus its name into the spy's log, so a test can
// see where each event falls among the output calls the spy records.
void logEvents(SpyReport& report)
{
    // Returns one handler per event; name is captured by value and points to a string literal, so
    // each handler still holds a valid name after logEvents returns.
    const auto logger = [&report](const char* name) {
        return [&report, name](TBaseReport&) { report.log << QStringLiteral("on ") + QLatin1String(name); };
    };
    report.OnBeforePrint = logger("before");
    report.OnAfterPrint = logger("after");
    report.OnNewPage = logger("new page");
    report.OnPrintHeader = logger("header");
    report.OnPrintFooter = logger("footer");
}

} // namespace

// The test expects this exact order: OnBeforePrint, then the output begins and opens page 1,
// OnNewPage and OnPrintHeader fire, OnPrint draws, OnPrintFooter fires, the page and the output
// end, and OnAfterPrint comes last.
TEST(ReportJob, ExecuteRunsStartThePrintEventAndFinishInOrder)
{
    SpyReport report;
    logEvents(report);
    // Inside OnPrint the job counts as printing and is on page 1; the rectangle is logged as a
    // shape with its corners 1,2 and 3,4.
    report.OnPrint = [&](TBaseReport& r) {
        EXPECT_TRUE(r.Printing());
        EXPECT_EQ(r.CurrentPage(), 1);
        r.Rectangle(1, 2, 3, 4);
    };
    report.Execute();
    EXPECT_EQ(report.log, QStringList({"on before", "begin", "page 1", "on new page", "on header",
                                       "shape 0 1,2-3,4 0x0", "on footer", "end page", "end", "on after"}));
    // When Execute returns, the job is over and it was not aborted.
    EXPECT_FALSE(report.Printing());
    EXPECT_FALSE(report.Aborted());
}

// OnPrintPage runs once per page, and returning true asks for another page. Here it returns true
// on pages 1 and 2 and false on page 3, so three pages run, each with its own new-page event,
// footer and page end.
TEST(ReportJob, PrintPageRunsUntilItReturnsFalse)
{
    SpyReport report;
    logEvents(report);
    report.OnPrintPage = [](TBaseReport& r) {
        // Moving to x equal to the page number makes each page's call show in the log as "move
        // N,0".
        r.MoveTo(r.CurrentPage(), 0);
        return r.CurrentPage() < 3;
    };
    report.Execute();
    EXPECT_EQ(report.log.filter(QStringLiteral("move")), QStringList({"move 1,0", "move 2,0", "move 3,0"}));
    EXPECT_EQ(report.log.filter(QStringLiteral("on new page")).size(), 3);
    EXPECT_EQ(report.log.filter(QStringLiteral("on footer")).size(), 3);
    EXPECT_EQ(report.log.filter(QStringLiteral("end page")).size(), 3);
}

// When OnPrint is set it runs once and OnPrintPage is never called, so the page handler does not
// loop.
TEST(ReportJob, APrintHandlerRunsOnceEvenWithAPageHandler)
{
    SpyReport report;
    int prints = 0, pages = 0;
    report.OnPrint = [&](TBaseReport&) { ++prints; };
    report.OnPrintPage = [&](TBaseReport&) { return ++pages < 5; };
    report.Execute();
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(pages, 0);

    // Neither handler: the job still starts and ends.
    SpyReport empty;
    // With no handlers the job still begins, opens and ends page 1, and ends; no events are logged
    // because none are set.
    empty.Execute();
    EXPECT_EQ(empty.log, QStringList({"begin", "page 1", "end page", "end"}));
}

// Every drawing call made while no job runs must raise ReportError with the "not printing"
// message. The loop names any call that returns instead.
TEST(ReportJob, DrawingWithoutAJobIsAnInvalidCall)
{
    SpyReport report;
    // These are only arguments for the image calls; the test checks that the calls are refused.
    const QImage bitmap(2, 2, QImage::Format_RGB32);
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 5, 5));
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Rectangle", [&] { report.Rectangle(0, 0, 1, 1); }},
        {"Ellipse", [&] { report.Ellipse(0, 0, 1, 1); }},
        {"RoundRect", [&] { report.RoundRect(0, 0, 1, 1, 0.1, 0.1); }},
        {"MoveTo", [&] { report.MoveTo(0, 0); }},
        {"LineTo", [&] { report.LineTo(1, 1); }},
        {"Polygon",
         [&] {
             report.Polygon(QPolygon({QPoint(0, 0), QPoint(5, 0), QPoint(0, 5)}));
         }},
        {"PrintBitmapRect", [&] { report.PrintBitmapRect(0, 0, 1, 1, bitmap); }},
        {"StretchDraw bitmap", [&] { report.StretchDraw(QRect(0, 0, 5, 5), bitmap); }},
        {"StretchDraw picture", [&] { report.StretchDraw(QRect(0, 0, 5, 5), picture); }},
        {"FillRect", [&] { report.FillRect(QRect(0, 0, 5, 5)); }},
        {"Print", [&] { report.Print(QStringLiteral("x")); }},
        {"CreateRectRegion", [&] { report.CreateRectRegion(0, 0, 1, 1); }},
        {"SelectRegion", [&] { report.SelectRegion(); }},
        {"BeginPath", [&] { report.BeginPath(); }},
        {"StrokePath", [&] { report.StrokePath(); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            // This is reached only when the call returned normally.
            ADD_FAILURE() << name << " did not raise";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid method call.  ReportPrinter is not printing."))
                << name;
        }
    }
    // Pen, brush and font are state, not drawing.
    EXPECT_NO_THROW(report.SetPen(sw::clRed, psSolid, 2, pmCopy));
    EXPECT_NO_THROW(report.SetBrush(sw::clRed, bsSolid));
    EXPECT_NO_THROW(report.SetFont(QStringLiteral("Arial"), 9));
    // Neither the refused calls nor the setters reached the spy's output, so the log stays empty.
    EXPECT_TRUE(report.log.isEmpty());
}

// While OnPrint runs, a nested Execute, an orientation change and a paper-size change must each
// raise "already printing". The handler catches the errors, and the outer job then finishes
// normally.
TEST(ReportJob, ARunningJobRefusesASecondJobAndPaperChanges)
{
    SpyReport report;
    std::vector<QString> messages;
    report.OnPrint = [&](TBaseReport& r) {
        const std::vector<std::function<void()>> busy = {
            [&] { r.Execute(); },
            [&] { r.SetOrientation(poLandScape); },
            [&] { r.SetPaperSize(ReportPaper::A4, 0, 0); },
        };
        for (const auto& call : busy) {
            try {
                call();
            } catch (const ReportError& e) {
                messages.push_back(e.message());
            }
        }
        r.Rectangle(0, 0, 1, 1); // the job itself goes on
    };
    report.Execute();
    // ASSERT stops the test if any call went through without raising, since the loop below would
    // then check fewer messages.
    ASSERT_EQ(messages.size(), 3u);
    for (const QString& m : messages)
        EXPECT_EQ(m, QStringLiteral("Invalid method call.  ReportPrinter already printing."));
    EXPECT_EQ(report.log.filter(QStringLiteral("shape")).size(), 1);
    // Only one job began, so the nested Execute started nothing.
    EXPECT_EQ(report.log.filter(QStringLiteral("begin")).size(), 1);
    EXPECT_EQ(report.log.last(), QStringLiteral("end"));
    // The refused orientation change left the default orientation in place.
    EXPECT_EQ(report.Orientation(), poDefault);
}

// Calling Abort inside OnPrint must end the handler early without Execute passing an exception on
// to its caller.
TEST(ReportJob, AbortUnwindsTheCallersLoopSilently)
{
    SpyReport report;
    logEvents(report);
    bool reached = false;
    report.OnPrint = [&](TBaseReport& r) {
        r.Rectangle(0, 0, 1, 1);
        // Abort only marks the job. The next drawing call, the Rectangle below, is what unwinds
        // the handler, so the pen set in between still takes effect and reached stays false.
        r.Abort();
        r.SetPen(sw::clBlue, psSolid, 3, pmCopy); // state still applies
        r.Rectangle(1, 1, 2, 2);
        reached = true;
    };
    EXPECT_NO_THROW(report.Execute());
    EXPECT_FALSE(reached);
    EXPECT_TRUE(report.Aborted()); // stays set for the caller to read
    EXPECT_FALSE(report.Printing());
    // The blue pen proves that the SetPen after Abort ran.
    EXPECT_EQ(report.Pen().color, sw::clBlue);
    // Only the rectangle drawn before Abort reached the output.
    EXPECT_EQ(report.log.filter(QStringLiteral("shape")).size(), 1);
    // An aborted page skips OnPrintFooter. The job still ends the page, ends the output as aborted
    // and fires OnAfterPrint.
    EXPECT_FALSE(report.log.contains(QStringLiteral("on footer")));
    EXPECT_EQ(report.log.mid(report.log.size() - 3), QStringList({"end page", "end aborted", "on after"}));
    // After the job a drawing call is an invalid call again, not a silent abort.
    EXPECT_THROW(report.Rectangle(0, 0, 1, 1), ReportError);
    // The next job starts afresh.
    report.OnPrint = [](TBaseReport& r) { r.Rectangle(0, 0, 1, 1); };
    // A new Execute does not carry over the previous job's abort flag.
    report.Execute();
    EXPECT_FALSE(report.Aborted());
}

// Calling Abort on page 2 stops the page loop even though the handler returns true, so page 3
// never opens and the output ends as aborted.
TEST(ReportJob, AbortStopsThePageLoop)
{
    SpyReport report;
    report.OnPrintPage = [](TBaseReport& r) {
        if (r.CurrentPage() == 2) r.Abort();
        return true;
    };
    report.Execute();
    EXPECT_TRUE(report.Aborted());
    EXPECT_FALSE(report.log.contains(QStringLiteral("page 3")));
    EXPECT_EQ(report.log.last(), QStringLiteral("end aborted"));
}

// Any other exception leaves the job as an abort does: not printing, Aborted set, page and output
// ended, OnAfterPrint fired. The exception then reaches the caller unchanged.
TEST(ReportJob, AnErrorInThePrintEventEndsTheJobAsAbortedAndReachesTheCaller)
{
    SpyReport report;
    logEvents(report);
    report.OnPrint = [](TBaseReport&) { throw std::runtime_error("printer on fire"); };
    EXPECT_THROW(report.Execute(), std::runtime_error);
    EXPECT_FALSE(report.Printing());
    EXPECT_TRUE(report.Aborted());
    EXPECT_EQ(report.log.mid(report.log.size() - 3), QStringList({"end page", "end aborted", "on after"}));
}

// failToBegin makes the spy's output refuse to start. Execute then throws ReportError, logs
// nothing and stays idle, and the same report can afterwards run a normal job.
TEST(ReportJob, AnOutputThatCannotBeginLeavesTheReportIdle)
{
    SpyReport report;
    report.failToBegin = true;
    EXPECT_THROW(report.Execute(), ReportError);
    EXPECT_FALSE(report.Printing());
    EXPECT_TRUE(report.log.isEmpty()); // nothing to end
    report.failToBegin = false;
    report.Execute();
    EXPECT_EQ(report.log.last(), QStringLiteral("end"));
}

// Pages outside FirstPage..LastPage still run OnPrintPage, so the page loop and the pen state go
// on as usual, but their moves and text are not output.
TEST(ReportJob, PagesOutsideTheRangeDrawNothingButKeepTheState)
{
    struct Case {
        int first;
        int last;
        QStringList drawnOn;
    };
    // The handler always runs pages 1 to 3. With {2, 9999}, pages 2 and 3 draw. With {4, 9}, the
    // job ends after page 3 before the range starts, so nothing draws, yet the job is not aborted.
    const Case cases[] = {
        {1, 2, {"move 1,0", "move 2,0"}},
        {2, 9999, {"move 2,0", "move 3,0"}},
        {2, 2, {"move 2,0"}},
        {4, 9, {}},
    };
    for (const Case& c : cases) {
        SpyReport report;
        report.SetFirstPage(c.first);
        report.SetLastPage(c.last);
        report.OnPrintPage = [](TBaseReport& r) {
            // The pen width equals the page number, so the width after the job shows which page
            // ran last: 3 in every case.
            r.SetPen(sw::clRed, psSolid, r.CurrentPage(), pmCopy);
            r.MoveTo(r.CurrentPage(), 0);
            r.Print(QStringLiteral("page"));
            return r.CurrentPage() < 3;
        };
        report.Execute();
        EXPECT_EQ(report.log.filter(QStringLiteral("move")), c.drawnOn) << c.first << ".." << c.last;
        // Text follows the same rule as moves: one "text" entry per page in range.
        EXPECT_EQ(report.log.filter(QStringLiteral("text")).size(), c.drawnOn.size());
        EXPECT_EQ(report.Pen().width, 3); // set on the last page whether it drew or not
        EXPECT_FALSE(report.Aborted());
    }
}

// Execute resets the pen to black, solid, width 1, copy mode, the brush to black and clear, and
// the cursor to the top-left margin (0.5, 0.75). The margins set before the job are kept.
TEST(ReportJob, StartResetsPenBrushAndCursor)
{
    SpyReport report;
    report.SetMargins(0.5, 0.75, 0.5, 0.5);
    report.SetBrush(sw::clRed, bsSolid);
    report.SetPen(sw::clBlue, psDash, 5, pmXor);
    report.GotoXY(3, 3);
    report.OnPrint = [](TBaseReport& r) {
        EXPECT_EQ(r.Brush().color, sw::clBlack);
        EXPECT_EQ(r.Brush().style, bsClear);
        EXPECT_EQ(r.Pen().color, sw::clBlack);
        EXPECT_EQ(r.Pen().style, psSolid);
        EXPECT_EQ(r.Pen().width, 1);
        EXPECT_EQ(r.Pen().mode, pmCopy);
        EXPECT_DOUBLE_EQ(r.XPos(), 0.5);
        EXPECT_DOUBLE_EQ(r.YPos(), 0.75);
    };
    report.Execute();
}

// With 0.5 inch margins on every side, the tab stops fall on half inches.
TEST(ReportText, PrintAdvancesTheCursorAndTabsGoToTheNextHalfInch)
{
    SpyReport report;
    report.SetMargins(0.5, 0.5, 0.5, 0.5);
    report.OnPrint = [](TBaseReport& r) {
        r.SetFont(QStringLiteral("Arial"), 10);
        r.GotoXY(1, 2);
        r.Print(QStringLiteral("A\tB"));
        // "A" at 10 points is about a tenth of an inch wide: the next stop after 1.1 is 1.5.
        EXPECT_GT(r.XPos(), 1.55);
        EXPECT_LT(r.XPos(), 1.65);
        // Printing "B" leaves the cursor at about 1.6. The first tab goes to 2.0 and the second to
        // 2.5, where C prints; y stays at 2.
        r.Print(QStringLiteral("\t\tC"));
    };
    report.Execute();
    // Each piece between tabs is a separate output call, logged at its start position.
    EXPECT_EQ(report.log.filter(QStringLiteral("text")),
              QStringList({"text 1,2 A", "text 1.5,2 B", "text 2.5,2 C"}));
}

// In millimetres, positions and sizes are converted before output: 25.4 mm is one inch. So
// GotoXY(25.4, 50.8) logs the text at 1,2, and the rounded rectangle is logged as 0,0-1,1 with
// corners 0.5x0.25.
TEST(ReportText, UnitsApplyToTheCursor)
{
    SpyReport report;
    report.SetUnits(unMM);
    report.OnPrint = [](TBaseReport& r) {
        r.GotoXY(25.4, 50.8);
        r.Print(QStringLiteral("X"));
        r.RoundRect(0, 0, 25.4, 25.4, 25.4 / 2, 25.4 / 4);
    };
    report.Execute();
    EXPECT_TRUE(report.log.contains(QStringLiteral("text 1,2 X")));
    EXPECT_TRUE(report.log.contains(QStringLiteral("shape 2 0,0-1,1 0.5x0.25")));
}
