// Sheet imposition: where labels land (margins, pitches, nudges, half offsets), which positions
// print and in what order, counters across positions and sheets, the canvas state each label
// starts from, the status text, paper and orientation, stopping and failures.
#include "ReportTestSupport.h"
#include "objects/TGCounterLabel.h"
#include "printing/SheetImposer.h"
#include "surface/TGBasePanel.h"

#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// What a label object sees when it is asked to print.
struct PrintCall {
    // The corner the imposer passes for this label, in the layout's units (inches here).
    double x, y;
    // Pen, brush and font as the report holds them when the call starts, before the probe changes
    // them.
    ReportPen pen;
    ReportBrush brush;
    ReportFont font;
    // True when the object's panel exists and says it is printing at the time of the call.
    bool panelPrinting;
    QString counter; // the caption of the watched counter
    QString status;  // the report's status text before this label
};

// Records each PrintObject call, draws a line through the canvas (so an aborted job unwinds
// here, as it does in real objects), then leaves the canvas state changed for the next label.
class ProbeObject : public TGGraphicControl {
public:
    // One entry per PrintObject call, in call order.
    std::vector<PrintCall> calls;
    // QPointer turns null if the counter is deleted; the recorded caption is then empty.
    QPointer<TGCounterLabel> watched;
    // Runs last in each call, after the drawing and the state changes; tests use it to abort the
    // report or to throw.
    std::function<void()> during;

    // The call is recorded before any drawing, so a label during which the report is aborted still
    // counts. The red dashed xor pen, blue brush and Courier New 30 differ from every default, so
    // a later label that records the defaults proves the imposer reset the canvas.
    void PrintObject(TBaseReport& report, double x, double y) override
    {
        TGBasePanel* panel = Panel();
        calls.push_back({x, y, report.Pen(), report.Brush(), report.Font(), panel && panel->Printing(),
                         watched ? watched->Caption() : QString(), report.StatusString()});
        report.MoveTo(x, y);
        report.LineTo(x + 1, y);
        report.SetPen(sw::clRed, psDash, 7, pmXor);
        report.SetBrush(sw::clBlue, bsSolid);
        report.SetFont(QStringLiteral("Courier New"), 30);
        if (during) during();
    }
};

// Corners fall at (0.25 + 2 * column, 0.5 + row) before nudges and half offsets; column 2, row 3
// is (4.25, 3.5).
LabelLayout grid(int across, int down)
{
    LabelLayout l;
    l.LabelsAcross = across;
    l.LabelsDown = down;
    l.LeftMargin = 0.25;
    l.TopMargin = 0.5;
    l.HorizontalPitch = 2.0;
    l.VerticalPitch = 1.0;
    return l;
}

std::vector<QPointF> corners(const ProbeObject& probe)
{
    std::vector<QPointF> out;
    for (const PrintCall& c : probe.calls)
        out.emplace_back(c.x, c.y);
    return out;
}

class Imposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe = new ProbeObject;
        panel.AddObject(probe, {0, 0, 20, 20});
    }
    // The counter counts from start and repeats each value repeat times. The probe is moved to the
    // front after it so that it prints later and sees the caption the counter has just printed.
    TGCounterLabel* addCounter(int start, int repeat)
    {
        auto* counter = new TGCounterLabel;
        counter->SetStartingnumber(start);
        counter->SetRepeatEach(repeat);
        panel.AddObject(counter, {0, 0, 50, 20});
        panel.MoveObjectToFront(probe); // the probe prints after the counter and sees its caption
        probe->watched = counter;
        return counter;
    }
    // The watched counter's caption as each probe call saw it, in call order.
    QStringList captions() const
    {
        QStringList out;
        for (const PrintCall& c : probe->calls)
            out << c.counter;
        return out;
    }

    TGBasePanel panel;
    ProbeObject* probe = nullptr;
    // Records the report's calls in log, which the tests filter for page and end lines.
    SpyReport report;
};

} // namespace

// Nudges are in 32nds of an inch: the first two shift the top and left margin, the last two widen
// the row and column pitch. Half offsets shift columns from across / 2 and rows from down / 2
// (integer halves): with 3 columns columns 1 and 2 shift, with 1 column column 0, with 10 rows
// rows 5 to 9, with 5 rows rows 2 to 4; a negative offset shifts nothing. Vertical nudge 4 adds
// 4/32 per row, so row 9 moves by 9 * 0.125 = 1.125.
TEST(SheetGrid, LabelCornersWithNudgesAndHalfOffsets)
{
    struct Case {
        const char* name;
        int across, down;
        sw::PrinterNudges nudges;
        double rightHalf, lowerHalf;
        int column, row;
        QPointF corner;
    };
    const Case cases[] = {
        {"plain", 3, 10, {}, 0, 0, 2, 3, {0.25 + 2 * 2.0, 0.5 + 3 * 1.0}},
        {"left margin nudge 4 is an eighth of an inch", 3, 10, {0, 4, 0, 0}, 0, 0, 0, 0, {0.375, 0.5}},
        {"top margin nudge -8", 3, 10, {-8, 0, 0, 0}, 0, 0, 1, 1, {2.25, 1.25}},
        {"horizontal spacing 1 moves column c by c/32",
         3,
         10,
         {0, 0, 0, 1},
         0,
         0,
         2,
         0,
         {4.25 + 2 / 32.0, 0.5}},
        {"vertical spacing 4 moves row 9 by 1.125", 3, 10, {0, 0, 4, 0}, 0, 0, 0, 9, {0.25, 9.5 + 1.125}},
        {"right half offset skips column 0 of 3", 3, 10, {}, 0.125, 0, 0, 0, {0.25, 0.5}},
        {"right half offset shifts the middle column of 3", 3, 10, {}, 0.125, 0, 1, 0, {2.375, 0.5}},
        {"right half offset with one column", 1, 10, {}, 0.125, 0, 0, 0, {0.375, 0.5}},
        {"negative half offset shifts nothing", 3, 10, {}, -0.125, -0.5, 2, 9, {4.25, 9.5}},
        {"lower half starts at row 5 of 10", 3, 10, {}, 0, 0.0625, 0, 5, {0.25, 5.5625}},
        {"row 4 of 10 is the upper half", 3, 10, {}, 0, 0.0625, 0, 4, {0.25, 4.5}},
        {"lower half of 5 rows starts at the middle row", 3, 5, {}, 0, 0.0625, 0, 2, {0.25, 2.5625}},
        {"nudges and both offsets",
         2,
         2,
         {1, -2, 3, 4},
         0.5,
         0.25,
         1,
         1,
         {0.25 - 2 / 32.0 + (2.0 + 4 / 32.0) + 0.5, 0.5 + 1 / 32.0 + (1.0 + 3 / 32.0) + 0.25}},
    };
    for (const Case& c : cases) {
        LabelLayout layout = grid(c.across, c.down);
        layout.RightHalfOffset = c.rightHalf;
        layout.LowerHalfOffset = c.lowerHalf;
        const SheetGrid g(layout, c.nudges);
        const QPointF at = g.LabelCorner(c.column, c.row);
        EXPECT_NEAR(at.x(), c.corner.x(), 1e-12) << c.name;
        EXPECT_NEAR(at.y(), c.corner.y(), 1e-12) << c.name;
        // Layout() keeps the half offsets exactly as given; the nudges change only corners.
        EXPECT_EQ(g.Layout().RightHalfOffset, c.rightHalf) << "half offsets are not nudged: " << c.name;
    }
    // The count is across * down and 0 when either is not positive; 100000 * 100000 needs 64 bits,
    // hence the qint64.
    EXPECT_EQ(SheetGrid(grid(0, 10), {}).PositionCount(), 0);
    EXPECT_EQ(SheetGrid(grid(3, -1), {}).PositionCount(), 0);
    EXPECT_EQ(SheetGrid(grid(100000, 100000), {}).PositionCount(), qint64(10000000000));
}

TEST_F(Imposition, OneSelectedPositionPrintsOnceOnEverySheet)
{
    SheetImposer imposer(panel, grid(2, 2), {});
    // Positions are numbered row by row: index = row * across + column, and the status reports
    // index + 1.
    imposer.SetSelection({false, false, true, false}); // label number 3: row 1, column 0
    imposer.SetPageCount(2);
    QStringList statuses;
    imposer.OnStatus = [&](const QString& s) { statuses << s; };
    EXPECT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed);
    EXPECT_EQ(corners(*probe), std::vector<QPointF>({{0.25, 1.5}, {0.25, 1.5}}));
    EXPECT_EQ(statuses, QStringList({"Printed label 3 on page 1", "Printed label 3 on page 2"}));
    // Each sheet opens with "page N" and closes with "end page", and the job ends with one "end".
    EXPECT_EQ(report.log.filter(QRegularExpression("^page|^end")),
              QStringList({"page 1", "end page", "page 2", "end page", "end"}));
    EXPECT_EQ(report.Title(), "Stickwell Labels");
}

TEST_F(Imposition, PositionsPrintRowByRowAndCountersRunOnAcrossSheets)
{
    TGCounterLabel* counter = addCounter(7, 3);
    SheetImposer imposer(panel, grid(3, 3), {});
    // Positions 2, 4, 5, 7 and 9 of each sheet; the others consume no counter value.
    imposer.SetSelection({false, true, false, true, true, false, true, false, true});
    imposer.SetPageCount(2);
    ASSERT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed);
    EXPECT_EQ(corners(*probe), std::vector<QPointF>({{2.25, 0.5},
                                                     {0.25, 1.5},
                                                     {2.25, 1.5},
                                                     {0.25, 2.5},
                                                     {4.25, 2.5},
                                                     {2.25, 0.5},
                                                     {0.25, 1.5},
                                                     {2.25, 1.5},
                                                     {0.25, 2.5},
                                                     {4.25, 2.5}}));
    // Starting at 7 and repeating each value 3 times over 10 printed labels: 7, 8 and 9 three
    // times each and 10 once; the count runs on from sheet 1 into sheet 2.
    EXPECT_EQ(captions(), QStringList({"7", "7", "7", "8", "8", "8", "9", "9", "9", "10"}));
    EXPECT_EQ(counter->CurrentValue(), 10);
    EXPECT_EQ(counter->RepeatCount(), 1);

    // A second job starts every counter from its starting number again.
    probe->calls.clear();
    // Flags past the sheet's nine positions are absent, so only positions 1 and 2 print.
    imposer.SetSelection({true, true});
    imposer.SetPageCount(1);
    ASSERT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed);
    EXPECT_EQ(captions(), QStringList({"7", "7"}));
}

TEST_F(Imposition, EveryLabelStartsFromTheSameCanvasStateWhileThePanelPrints)
{
    SheetImposer imposer(panel, grid(2, 1), {});
    ASSERT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed);
    ASSERT_EQ(probe->calls.size(), 2u);
    for (const PrintCall& c : probe->calls) {
        // Black solid pen of a hundredth of an inch in copy mode, clear black brush, Arial 8.
        EXPECT_EQ(c.pen.color, sw::clBlack);
        EXPECT_EQ(c.pen.style, psSolid);
        // Per the comment above, width -1 stands for a hundredth of an inch.
        EXPECT_EQ(c.pen.width, -1);
        EXPECT_EQ(c.pen.mode, pmCopy);
        EXPECT_EQ(c.brush.color, sw::clBlack);
        EXPECT_EQ(c.brush.style, bsClear);
        EXPECT_TRUE(c.brush.pattern.isNull());
        EXPECT_EQ(c.font.name, "Arial");
        EXPECT_EQ(c.font.size, 8.0);
        EXPECT_TRUE(c.panelPrinting);
    }
    EXPECT_FALSE(panel.Printing());
    EXPECT_FALSE(panel.PreviewRun());
    // The status before the first label is the job's own format; lines 0 and 1 are empty.
    EXPECT_EQ(probe->calls[0].status, "Printing Page 1\r\r");
    EXPECT_EQ(probe->calls[1].status, "Printed label 1 on page 1");
    // The report is left with no events, so it never calls an imposer that is gone.
    EXPECT_FALSE(report.OnPrint);
    EXPECT_FALSE(report.OnBeforePrint);
}

TEST_F(Imposition, APreviewIsOneSheetAndMarksThePanel)
{
    addCounter(1, 1);
    SheetImposer imposer(panel, grid(2, 2), {});
    imposer.SetPreview(true);
    // A preview ignores the page count and makes one sheet: four positions, counter 1 to 4, one
    // "page" line.
    imposer.SetPageCount(5);
    ASSERT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed);
    EXPECT_EQ(probe->calls.size(), 4u);
    EXPECT_EQ(captions(), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(report.log.filter(QRegularExpression("^page")), QStringList({"page 1"}));
    EXPECT_EQ(probe->calls[0].status, "Preparing Preview Page 1\r\r");
    EXPECT_TRUE(panel.PreviewRun());
    // A print on the same panel afterwards is not a preview.
    imposer.SetPreview(false);
    ASSERT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed);
    EXPECT_FALSE(panel.PreviewRun());
    // The print run that follows uses the page count of 5: 4 positions on each of 5 sheets on top
    // of the 4 from the preview.
    EXPECT_EQ(probe->calls.size(), 4u + 4u * 5u);
}

TEST_F(Imposition, NothingSelectedStartsNoJob)
{
    TGCounterLabel* counter = addCounter(5, 1);
    // The counter now stands at 6, so a job that had started would have reset it to 5.
    counter->AdvanceCounter();
    struct Case {
        const char* name;
        LabelLayout layout;
        std::vector<bool> selection;
    };
    // Flags past the last position are ignored, and a layout with no columns or rows has no
    // positions to select.
    const Case cases[] = {
        {"no flag set", grid(2, 2), {false, false, false, false}},
        {"only a flag past the sheet", grid(2, 2), {false, false, false, false, true}},
        {"empty selection", grid(2, 2), {}},
        {"no columns", grid(0, 2), {true, true}},
        {"no rows", grid(2, 0), {true, true}},
    };
    for (const Case& c : cases) {
        SheetImposer imposer(panel, c.layout, {});
        imposer.SetSelection(c.selection);
        EXPECT_FALSE(imposer.HasSelection()) << c.name;
        EXPECT_EQ(imposer.Run(report), SheetImposer::Outcome::NothingSelected) << c.name;
    }
    // No job started for any case, so the report was never touched.
    EXPECT_TRUE(report.log.isEmpty());
    EXPECT_EQ(counter->CurrentValue(), 6); // not reset: no job ran
}

TEST_F(Imposition, PaperAndOrientationFollowThePaperCode)
{
    struct Case {
        const char* code;
        int paper;
        TOrientation orientation;
    };
    // Codes match exactly and a trailing L means landscape. An unknown code or one in the wrong
    // case leaves the paper as the previous case set it, since the same report serves every case.
    const Case cases[] = {
        {"LTR", ReportPaper::Letter, poPortrait}, {"LTRL", ReportPaper::Letter, poLandScape},
        {"A4", ReportPaper::A4, poPortrait},      {"A4L", ReportPaper::A4, poLandScape},
        {"A5", ReportPaper::A5, poPortrait},      {"XX", ReportPaper::A5, poPortrait}, // keeps the paper
        {"a4l", ReportPaper::A5, poPortrait},                                          // codes are exact
    };
    for (const Case& c : cases) {
        LabelLayout layout = grid(1, 1);
        layout.PaperCode = c.code;
        SheetImposer imposer(panel, layout, {});
        ASSERT_EQ(imposer.Run(report), SheetImposer::Outcome::Completed) << c.code;
        EXPECT_EQ(report.Paper().code, c.paper) << c.code;
        // The paper is chosen by its code; the width stays 0.
        EXPECT_EQ(report.Paper().width, 0) << c.code;
        EXPECT_EQ(report.Orientation(), c.orientation) << c.code;
    }
}

TEST_F(Imposition, StopEndsTheJobAfterTheCurrentLabel)
{
    addCounter(1, 1);
    SheetImposer imposer(panel, grid(3, 3), {});
    imposer.SetPageCount(3);
    // OnStatus fires after each label, so stopping at 2 recorded calls ends the job after label 2
    // of a possible 27.
    imposer.OnStatus = [&](const QString&) {
        if (probe->calls.size() == 2) imposer.Stop();
    };
    EXPECT_EQ(imposer.Run(report), SheetImposer::Outcome::Aborted);
    EXPECT_TRUE(imposer.Stopped());
    EXPECT_EQ(probe->calls.size(), 2u);
    // A stopped job ends as an aborted report, and both the report and the panel stop printing.
    EXPECT_EQ(report.log.last(), "end aborted");
    EXPECT_FALSE(report.Printing());
    EXPECT_FALSE(panel.Printing());

    // Aborting the report itself (the print's Cancel) unwinds at the next drawing call.
    probe->calls.clear();
    probe->during = [&] {
        // The abort comes after label 4 has drawn; no fifth PrintObject call is ever recorded.
        if (probe->calls.size() == 4) report.Abort();
    };
    imposer.OnStatus = nullptr;
    EXPECT_EQ(imposer.Run(report), SheetImposer::Outcome::Aborted);
    // Run clears the stop flag set by the first job, and the counter starts again from 1.
    EXPECT_FALSE(imposer.Stopped()); // each job starts unstopped
    EXPECT_EQ(probe->calls.size(), 4u);
    EXPECT_EQ(captions(), QStringList({"1", "2", "3", "4"}));
}

TEST_F(Imposition, AFailingObjectAbandonsTheJobAndFreesThePanel)
{
    // Every label throws, so the job fails at the first one.
    probe->during = [] { throw std::runtime_error("object failed"); };
    SheetImposer imposer(panel, grid(2, 2), {});
    // The exception leaves Run, but only after the report has ended aborted, both printing flags
    // are cleared and the report's event is removed.
    EXPECT_THROW(imposer.Run(report), std::runtime_error);
    EXPECT_EQ(report.log.last(), "end aborted");
    EXPECT_FALSE(report.Printing());
    EXPECT_FALSE(panel.Printing());
    EXPECT_FALSE(report.OnPrint);
}

TEST_F(Imposition, ASheetHasAtMost501Positions)
{
    // 30 x 20 positions: all selected, only the first 501 print.
    SheetImposer all(panel, grid(30, 20), {});
    all.SetSelection(std::vector<bool>(600, true));
    ASSERT_EQ(all.Run(report), SheetImposer::Outcome::Completed);
    EXPECT_EQ(probe->calls.size(), 501u);
    // 501 labels means indexes 0 to 500; index 500 on 30 columns is row 500 / 30 = 16, column 500
    // % 30 = 20.
    EXPECT_EQ(probe->calls.back().x, 0.25 + 20 * 2.0); // index 500: row 16, column 20
    EXPECT_EQ(probe->calls.back().y, 0.5 + 16 * 1.0);

    // A damaged file's giant grid prints its selected positions without walking the rest.
    probe->calls.clear();
    SheetImposer huge(panel, grid(100000, 100000), {});
    huge.SetSelection({false, true});
    huge.SetPageCount(3);
    ASSERT_EQ(huge.Run(report), SheetImposer::Outcome::Completed);
    // Selection index 1 is column 1 of row 0, (2.25, 0.5), printed once on each of the 3 sheets.
    EXPECT_EQ(corners(*probe), std::vector<QPointF>({{2.25, 0.5}, {2.25, 0.5}, {2.25, 0.5}}));
}
