// The print preparation dialog: the sheet picture and its positions, clicking positions on and
// off, all and none, the page count, the printer list and set-up, help, and the print command
// that freezes the design into it.
#include "PrintDialogFixture.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "platform/ModalRunner.h"
#include "platform/ProgramDirectory.h"
#include "printing/LabelPrintCommand.h"
#include "report/ReportPrinterList.h"
#include "surface/TGStickwellPanel32.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest/QTest>

using namespace printtest;

namespace {

// Edges of a picture rectangle as the dialog computes them: right and bottom are the first
// pixels outside.
struct Edges {
    int left, top, right, bottom;
    bool operator==(const Edges&) const = default;
};
// Turns QRect's inclusive right() and bottom() into first-pixel-outside edges, so QRect(13, 19,
// 50, 19) reads (13,19)-(63,38).
Edges edges(const QRect& r)
{
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}
// Google Test finds this overload by argument-dependent lookup, since it shares Edges' namespace,
// and uses it to print Edges in failure messages.
void PrintTo(const Edges& e, std::ostream* out)
{
    *out << "(" << e.left << "," << e.top << ")-(" << e.right << "," << e.bottom << ")";
}

// Every pixel expectation in the position tests is worked from these default values.
LabelLayout avery5160()
{
    return LabelLayout::defaults(); // 3 x 10 on Letter, 2.65 x 1 inch
}

using PrintPrep = PrintDialogFixture;

} // namespace

// At one fifth scale the picture runs 19.2 pixels an inch, so Letter's 8.5 x 11 inches become
// trunc(163.2) x trunc(211.2) = 163 x 211 pixels; placed 10 pixels in, the sheet ends at (173,
// 221) and the panel is 173 + 10 = 183 wide.
TEST_F(PrintPrep, LetterSheetPictureAndPanelAtOneFifth)
{
    TLabelPrintPrep dialog;
    dialog.SetLayout(avery5160());
    dialog.FormActivate();
    EXPECT_DOUBLE_EQ(dialog.PictureScale(), 19.2);
    EXPECT_EQ(edges(dialog.SheetRect()), (Edges{10, 10, 173, 221}));
    EXPECT_EQ(dialog.PagePanel()->width(), 183);
    // Room for the whole picture inside the panel's frame.
    EXPECT_GE(dialog.PaintBox1()->height(), 231 - 2);
}

// Each edge is the 10-pixel picture margin plus a truncated inch-times-19.2 product; on the first
// 5160 label the margins give 3 and 9 and the label 50 x 19.
TEST_F(PrintPrep, PositionRectanglesTruncateEachProductAndApplyHalfOffsets)
{
    struct Case {
        const char* name;
        LabelLayout layout;
        int column, row;
        Edges expected;
    };
    // Left margin 0.19 gives trunc(3.648) = 3 and pitch 2.75 gives trunc(52.8) = 52, so column 1
    // starts at 3 + 52 + 10 = 65.
    LabelLayout narrow = avery5160();
    narrow.LeftMargin = 0.19;
    narrow.HorizontalPitch = 2.75;
    // The pitch is truncated once and then multiplied by the column, so column 2 starts at 3 + 106
    // + 10 = 119, not at 3 + 107 + 10.
    LabelLayout creeping = avery5160();
    creeping.HorizontalPitch = 2.79; // 53.568 pixels: twice the truncated pitch is 106, not 107
    // With 3 across and 5 down, the middle column and the middle row count as the second half:
    // column 1 gains trunc(0.5 x 19.2) = 9 and row 2 gains trunc(0.25 x 19.2) = 4, while column 0
    // and row 1 stay where they are.
    LabelLayout halves = avery5160();
    halves.LabelsDown = 5;
    halves.RightHalfOffset = 0.5;  // 9 pixels
    halves.LowerHalfOffset = 0.25; // 4 pixels
    // A right offset below zero is not applied, so column 2 of row 4 sits at 119 and 19 + 4 x 19 =
    // 95, the same as with no offsets.
    LabelLayout negative = halves;
    negative.RightHalfOffset = -0.5;
    negative.LowerHalfOffset = 0;
    const Case cases[] = {
        {"first label of 5160", avery5160(), 0, 0, {3 + 10, 9 + 10, 13 + 50, 19 + 19}},
        {"last label of 5160", avery5160(), 2, 9, {3 + 106 + 10, 9 + 171 + 10, 119 + 50, 190 + 19}},
        {"column 1 at 65", narrow, 1, 0, {65, 19, 65 + 50, 38}},
        {"pitch truncated before multiplying", creeping, 2, 0, {119, 19, 169, 38}},
        {"column 0 of 3 keeps its place", halves, 0, 0, {13, 19, 63, 38}},
        {"middle column of 3 is in the right half", halves, 1, 0, {13 + 53 + 9, 19, 75 + 50, 38}},
        {"row 1 of 5 is in the upper half", halves, 0, 1, {13, 38, 63, 57}},
        {"middle row of 5 is in the lower half", halves, 0, 2, {13, 57 + 4, 63, 61 + 19}},
        {"a negative offset shifts nothing", negative, 2, 4, {119, 19 + 76, 169, 95 + 19}},
    };
    // Each case gets a fresh dialog; a position's index is row x LabelsAcross + column, so row 9,
    // column 2 of 5160 is 29.
    for (const Case& c : cases) {
        TLabelPrintPrep dialog;
        dialog.SetLayout(c.layout);
        EXPECT_EQ(edges(dialog.PositionRect(c.row * c.layout.LabelsAcross + c.column)), c.expected) << c.name;
    }
}

TEST_F(PrintPrep, ClickTogglesThePositionUnderItWithRightAndBottomEdgesOutside)
{
    TLabelPrintPrep dialog;
    dialog.SetLayout(avery5160());
    const Edges first = edges(dialog.PositionRect(0)); // (13,19)-(63,38)
    // A position contains its left and top edges but not its right and bottom ones, so a point on
    // the right or bottom edge toggles nothing.
    struct Case {
        const char* name;
        QPoint at;
        bool toggles;
    };
    const Case cases[] = {
        {"top-left corner", {first.left, first.top}, true},
        {"inside", {40, 30}, true},
        {"last pixel before the right edge", {first.right - 1, first.bottom - 1}, true},
        {"on the right edge", {first.right, 30}, false},
        {"on the bottom edge", {40, first.bottom}, false},
        {"left of the label", {first.left - 1, 30}, false},
    };
    // Each case starts with the position selected, so a toggle shows up as false afterwards.
    for (const Case& c : cases) {
        dialog.SetSelected(0, true);
        dialog.PaintBox1MouseDown(c.at);
        EXPECT_EQ(dialog.Selected(0), !c.toggles) << c.name;
    }
    // A press goes through the paint box as the mouse gives it, and a second one toggles back.
    QTest::mouseClick(dialog.PaintBox1(), Qt::RightButton, {}, QPoint(40, 30));
    // The right-button press toggled the position off, so any button counts as a click.
    EXPECT_FALSE(dialog.Selected(0));
    QTest::mouseClick(dialog.PaintBox1(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(dialog.Selected(0));
}

TEST_F(PrintPrep, OverlappingLabelsToggleTheFirstColumnOfEveryRowUnderThePoint)
{
    // With pitches shorter than the labels, the point just inside position 3 also falls within row
    // 0's column-1 rectangle; one position toggles in each row the point touches, column 1 in both
    // rows, and column 0 is left alone.
    LabelLayout overlapping = sheet(2, 2);
    overlapping.HorizontalPitch = 1.0; // columns overlap by an inch
    overlapping.VerticalPitch = 0.5;   // rows overlap by half an inch
    TLabelPrintPrep dialog;
    dialog.SetLayout(overlapping);
    const QRect both = dialog.PositionRect(3); // row 1, column 1
    dialog.PaintBox1MouseDown(both.topLeft() + QPoint(1, 1));
    EXPECT_FALSE(dialog.Selected(0));
    EXPECT_TRUE(dialog.Selected(1));
    EXPECT_FALSE(dialog.Selected(2));
    EXPECT_TRUE(dialog.Selected(3));
}

TEST_F(PrintPrep, NoneLeavesNothingToPrintAndAllBringsEveryPositionBack)
{
    TLabelPrintPrep dialog;
    dialog.SetLayout(sheet(2, 2));
    // A new layout starts with every position selected.
    ASSERT_TRUE(dialog.AnyChecked());
    dialog.Selectnone()->click();
    EXPECT_FALSE(dialog.AnyChecked());
    // Print and Preview are each refused with the same message while nothing is selected, before
    // any dialog is shown or any PDF file is asked for.
    dialog.PrintNow()->click();
    dialog.Previewbutton()->click();
    EXPECT_EQ(messages->texts(),
              QStringList({"Need at least one label selected", "Need at least one label selected"}));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(fileRequests.empty()); // the PDF file is not asked for either
    dialog.SelectAll()->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dialog.Selected(i)) << i;
    // Positions beyond the sheet do not count as something to print.
    dialog.SelectnoneClick();
    dialog.SetSelected(4, true);
    EXPECT_FALSE(dialog.AnyChecked());
}

TEST_F(PrintPrep, PaintedPictureShowsSelectedPositionsInLightRed)
{
    TLabelPrintPrep dialog;
    dialog.SetLayout(sheet(2, 2));
    dialog.FormActivate();
    // Position 1 is cleared so that one picture holds both a selected label and an unselected one.
    dialog.SetSelected(1, false);
    const QImage picture = dialog.PaintBox1()->grab().toImage();
    const QRect on = dialog.PositionRect(0), off = dialog.PositionRect(1);
    EXPECT_EQ(picture.pixel(on.center()), qRgb(255, 128, 128));
    EXPECT_EQ(picture.pixel(off.center()), qRgb(255, 255, 255));
    // The black outline is drawn on the rectangle's own first and last pixels.
    EXPECT_EQ(picture.pixel(on.topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(on.bottomRight()), qRgb(0, 0, 0));
    // The edge lines lie inside: the pixel after the right edge is the white sheet.
    EXPECT_EQ(picture.pixel(on.right() + 1, on.center().y()), qRgb(255, 255, 255));
    // The sheet's frame is black as well, starting at SheetRect's corner.
    EXPECT_EQ(picture.pixel(dialog.SheetRect().topLeft()), qRgb(0, 0, 0));
}

TEST_F(PrintPrep, PageCountRunsFrom1To9999AndGoesBackTo1OnActivation)
{
    TLabelPrintPrep dialog;
    dialog.SetLayout(sheet(2, 2));
    QSpinBox* pages = dialog.sNumberOfPagesToPrint();
    EXPECT_EQ(pages->value(), 1);
    // The spin box clamps out-of-range values to 1 and 9999 instead of refusing them.
    pages->setValue(0);
    EXPECT_EQ(pages->value(), 1);
    pages->setValue(12000);
    EXPECT_EQ(pages->value(), 9999);
    // FormActivate sets the count back to 1 whatever was entered.
    dialog.FormActivate();
    EXPECT_EQ(dialog.NumberOfPages(), 1);
    // After a job the dialog is active again.
    pages->setValue(3);
    // After the preview job the count is 1 again, just as after FormActivate.
    dialog.PreviewbuttonClick();
    EXPECT_EQ(dialog.NumberOfPages(), 1);
}

TEST_F(PrintPrep, PrinterListChoosesTheProgramsPrinter)
{
    // ScopedPrinters installs a two-entry list for the test: a queue and the PDF entry. The combo
    // shows the entries' device names in list order, with the current one selected.
    reporttest::ScopedPrinters two({{"Laser", "PCL", "CUPS", false}, ReportPrinterList::pdfPrinter()});
    TLabelPrintPrep dialog;
    QComboBox* combo = dialog.PrinterCombo();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Laser");
    EXPECT_EQ(combo->itemText(1), "PDF File");
    EXPECT_EQ(combo->currentIndex(), 0);
    // Choosing an entry sets the program-wide printer index; -1, the index a combo reports when
    // nothing is chosen, is ignored.
    dialog.PrinterComboChange(1);
    EXPECT_EQ(ReportPrinterList::index(), 1);
    dialog.PrinterComboChange(-1);
    EXPECT_EQ(ReportPrinterList::index(), 1);
    // A new dialog shows the program's current printer.
    TLabelPrintPrep again;
    EXPECT_EQ(again.PrinterCombo()->currentIndex(), 1);
}

TEST_F(PrintPrep, SetupKeepsPaperAndOrientationForTheCurrentPrinterOnlyOnOk)
{
    TLabelPrintPrep dialog;
    int answer = QDialog::Rejected;
    // onOther answers the modal dialogs run here; the page setup dialog changes paper and
    // orientation and then returns answer, which is Rejected at first.
    onOther = [&](QDialog& d) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&d);
        if (!setup) return int(QDialog::Rejected);
        setup->printer()->setPageSize(QPageSize(QPageSize::Legal));
        setup->printer()->setPageOrientation(QPageLayout::Landscape);
        return answer;
    };
    dialog.PrinterSetupButton()->click();
    EXPECT_EQ(shown, QStringList({"QPageSetupDialog"}));
    // After the rejected setup the PDF entry holds no page size.
    EXPECT_FALSE(ReportPrinterList::deviceMode(ReportPrinterList::pdfPrinter()).pageSize);
    answer = QDialog::Accepted;
    // The same handler runs again, now accepting.
    dialog.PrinterSetupButtonClick();
    // A printer created for the PDF entry afterwards carries Legal landscape.
    const auto printer = ReportPrinterList::createPrinter(ReportPrinterList::pdfPrinter());
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    // The combo still agrees with the program's printer index after setup.
    EXPECT_EQ(dialog.PrinterCombo()->currentIndex(), ReportPrinterList::index());
}

TEST_F(PrintPrep, HelpOpensTopic1019AndTheDesignCopyStaysHidden)
{
    TLabelPrintPrep dialog;
    dialog.Helpbutton()->click();
    // helpTopics records each help request; the button asks for topic 1019 only.
    EXPECT_EQ(helpTopics, QList<int>({1019}));
    EXPECT_EQ(dialog.windowTitle(), "Labels Print");
    // The dialog's closing button is labelled Cancel and is the default button.
    EXPECT_EQ(dialog.OKButton()->text(), "&Cancel");
    EXPECT_TRUE(dialog.OKButton()->isDefault());
    // LabelPanel is the hidden copy of the design; it is set to pointing, draws its outline, uses
    // no grid or snapping and is not printing.
    TGStickwellPanel32* copy = dialog.LabelPanel();
    EXPECT_FALSE(copy->isVisibleTo(&dialog));
    EXPECT_EQ(copy->PanelState(), psPointing);
    EXPECT_TRUE(copy->DrawOutline());
    EXPECT_FALSE(copy->ShowGrid());
    EXPECT_FALSE(copy->SnapToGrid());
    EXPECT_FALSE(copy->Printing());
    // A rich-text edit named MASTERWPRICHTEXT exists among the dialog's children.
    EXPECT_NE(dialog.findChild<QTextEdit*>("MASTERWPRICHTEXT"), nullptr);
    // "Cancel" closes with the OK result.
    dialog.OKButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// --- The print command

namespace {

struct PrintCommand : PrintDialogFixture {
    // Registering the object kinds lets the label filer recreate objects when the design is read
    // back into the dialog.
    PrintCommand() { registerLabelObjectKinds(); }
    // Path of SW<n>.TMP in the program directory, the names the command picks its scratch file
    // from.
    QString scratch(int n) const { return sw::programDirectory() + QStringLiteral("SW%1.TMP").arg(n); }
};

} // namespace

TEST_F(PrintCommand, ScratchFileIsTheFirstFreeNumber)
{
    const QString dir = sw::programDirectory();
    // With nothing present, number 0 is free.
    EXPECT_EQ(LabelPrintCommand::ScratchFileName(dir), dir + "SW0.TMP");
    QFile(scratch(0)).open(QIODevice::WriteOnly);
    QDir().mkpath(scratch(1)); // a folder takes the name as well
    // SW0 is a file and SW1 a folder, so 2 is the first free number.
    EXPECT_EQ(LabelPrintCommand::ScratchFileName(dir), dir + "SW2.TMP");
    QFile::remove(scratch(0));
    QDir().rmdir(scratch(1));
}

TEST_F(PrintCommand, FreezesTheDesignAtZoom1AndDeletesTheScratchFileAfterwards)
{
    TGStickwellPanel32 design;
    design.resize(254, 96);
    auto* counter = new TGCounterLabel;
    design.AddObject(counter, {20, 10, 100, 30});
    // Zooming to 1.5 changes the counter's bounds; zoomedBounds keeps them so the test can check
    // they come back exactly.
    design.SetZoom(1.5f);
    const QRect zoomedBounds = counter->BoundsRect();

    QFile(scratch(0)).open(QIODevice::WriteOnly); // taken: the command uses SW1.TMP
    bool scratchExisted = false;
    // Runs in place of the modal print dialog and checks the state while it is up: the scratch
    // file exists, the design is still at 1.5, and the dialog's copy is at 100 %.
    onPrintPrep = [&](TLabelPrintPrep& dialog) {
        scratchExisted = QFile::exists(scratch(1));
        EXPECT_EQ(design.Zoom(), 1.5f);
        EXPECT_EQ(dialog.LabelsPerPageCaption()->text(), "(30 labels per page)");
        EXPECT_EQ(dialog.Layout(), avery5160());
        EXPECT_EQ(dialog.NumberOfPages(), 1);
        // Every position starts selected, including index 500, far past the sheet.
        EXPECT_TRUE(dialog.Selected(0) && dialog.Selected(500));
        // The copy holds the objects at their size at 100 %, and is a copy.
        const auto& objects = dialog.LabelPanel()->Objects();
        EXPECT_EQ(objects.size(), 1);
        if (!objects.isEmpty()) {
            EXPECT_EQ(objects[0]->BoundsRect(), QRect(20, 10, 100, 30));
            // A separate object: the copy was read back rather than shared with the design.
            EXPECT_NE(objects[0], counter);
        }
        return int(QDialog::Accepted);
    };
    LabelPrintCommand::Run(design, avery5160(), {}, nullptr);
    // Only the print dialog is shown, and no message appears.
    EXPECT_EQ(shown, QStringList({"TLabelPrintPrep"}));
    EXPECT_TRUE(scratchExisted);
    // The command removes its own scratch file and leaves SW0, which it did not create.
    EXPECT_FALSE(QFile::exists(scratch(1)));
    EXPECT_TRUE(QFile::exists(scratch(0))); // not ours
    EXPECT_EQ(design.Zoom(), 1.5f);
    // The design returns to its zoom, with the counter's bounds as they were before.
    EXPECT_EQ(counter->BoundsRect(), zoomedBounds);
    EXPECT_TRUE(messages->texts().isEmpty());
    QFile::remove(scratch(0));
}

TEST_F(PrintCommand, AFailureIsReportedAndLeavesNoScratchFile)
{
    // An object the label file reader does not know cannot be read back into the dialog.
    TGStickwellPanel32 design;
    design.resize(254, 96);
    // The failure surfaces as one message; no dialog is shown, no scratch file is left behind and
    // the zoom returns to 2.0.
    design.AddObject(new ProbeObject, {0, 0, 20, 20});
    design.SetZoom(2.0f);
    LabelPrintCommand::Run(design, avery5160(), {}, nullptr);
    EXPECT_EQ(
        messages->texts(),
        QStringList({"An error was encountered trying Print/Preview.\r (possibly Printer Driver related)"}));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(scratch(0)));
    EXPECT_EQ(design.Zoom(), 2.0f);
}

TEST_F(PrintCommand, ALayoutWithNumbersNoSheetHasIsRefusedWithItsMessage)
{
    TGStickwellPanel32 design;
    design.resize(254, 96);
    LabelLayout layout = avery5160();
    // The layout is checked before anything is written: the NaN top margin is reported with its
    // range message, no dialog opens and no scratch file is made.
    layout.TopMargin = std::numeric_limits<double>::quiet_NaN(); // as a damaged file may hold it
    LabelPrintCommand::Run(design, layout, {}, nullptr);
    EXPECT_EQ(messages->texts(), QStringList({"Top Margin must be a number of inches from -1000 to 1000"}));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(scratch(0)));
}

// --- The printer list

TEST(PrinterList, DefaultIsTheSystemsOrThePdfPrinterAndAnEmptyListHasNone)
{
    // -2 is neither a valid index nor -1, so the assertions below prove that systemEntries wrote
    // it.
    int defaultIndex = -2;
    const auto system = ReportPrinterList::systemEntries(&defaultIndex);
    ASSERT_FALSE(system.empty());
    EXPECT_TRUE(system.back().pdf); // always there, after the queues
    ASSERT_GE(defaultIndex, 0);
    EXPECT_LT(defaultIndex, int(system.size()));
    {
        // With an empty list there is no printer available and the index is -1.
        reporttest::ScopedPrinters none({});
        EXPECT_FALSE(ReportPrinterList::printerAvailable());
        EXPECT_EQ(ReportPrinterList::index(), -1);
    }
    // The second argument makes entry 1, the PDF printer, the default and so the current printer.
    reporttest::ScopedPrinters two({{"Laser", "PCL", "CUPS", false}, ReportPrinterList::pdfPrinter()}, 1);
    EXPECT_TRUE(ReportPrinterList::printerAvailable());
    EXPECT_EQ(ReportPrinterList::defaultIndex(), 1);
    EXPECT_EQ(ReportPrinterList::current()->device, "PDF File");
    // Reading the system's list again keeps the current printer when it is still installed.
    ReportPrinterList::reload();
    EXPECT_EQ(ReportPrinterList::current()->device, "PDF File");
}
