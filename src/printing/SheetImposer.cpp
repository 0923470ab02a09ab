#include "SheetImposer.h"

#include "document/MergeRecords.h"
#include "document/PaperCode.h"
#include "report/PrintableDesign.h"
#include "report/ReusedDrawing.h"
#include "report/TBaseReport.h"

#include <algorithm>
#include <limits>

namespace {

// The print job's name in the spooler.
const QString jobTitle = QStringLiteral("Stickwell Labels");

// The paper size codes of the layout's paper codes; another code keeps the printer's paper.
int paperSizeCode(const QString& paperCode)
{
    if (paperCode == QLatin1String("LTR") || paperCode == QLatin1String("LTRL")) return ReportPaper::Letter;
    if (paperCode == QLatin1String("A4") || paperCode == QLatin1String("A4L")) return ReportPaper::A4;
    if (paperCode == QLatin1String("A5")) return ReportPaper::A5;
    return 0;
}

// The design prints for the length of one job, whatever way the job ends.
class PrintingPanel {
public:
    PrintingPanel(PrintableDesign& design, bool preview) : design(design)
    {
        design.SetPrinting(true);
        // Only a preview sets it; a print after a preview on the same design must not draw as one.
        design.SetPreviewRun(preview);
        design.ResetCounters();
    }
    ~PrintingPanel()
    {
        design.SetMergeRecord(nullptr);
        design.SetPrinting(false);
    }
    PrintingPanel(const PrintingPanel&) = delete;
    PrintingPanel& operator=(const PrintingPanel&) = delete;

private:
    PrintableDesign& design;
};

// The job's events are ours while it runs and cleared afterwards, so the report never calls
// into an imposer that is gone.
class HookedEvents {
public:
    HookedEvents(TBaseReport& report, SheetImposer& imposer) : report(report)
    {
        clear();
        report.OnPrint = [&imposer](TBaseReport& r) { imposer.PrintLabels(r); };
        report.OnBeforePrint = [&imposer](TBaseReport& r) { imposer.BeforePrintLabels(r); };
    }
    ~HookedEvents() { clear(); }
    HookedEvents(const HookedEvents&) = delete;
    HookedEvents& operator=(const HookedEvents&) = delete;

private:
    void clear()
    {
        report.OnPrint = report.OnBeforePrint = report.OnAfterPrint = report.OnNewPage = nullptr;
        report.OnNewColumn = report.OnPrintHeader = report.OnPrintFooter = report.OnEndOfSection = nullptr;
        report.OnPrintPage = nullptr;
    }
    TBaseReport& report;
};

} // namespace

SheetImposer::SheetImposer(PrintableDesign& design, const LabelLayout& layout,
                           const sw::PrinterNudges& nudges)
    : design(design), grid(layout, nudges), selection(LabelLayout::MaxPositions, true)
{
}

void SheetImposer::SetSelection(std::vector<bool> flags)
{
    selection = std::move(flags);
}

bool SheetImposer::IsSelected(qint64 index) const
{
    if (index < 0 || index >= std::min<qint64>(grid.PositionCount(), LabelLayout::MaxPositions)) return false;
    return index < qint64(selection.size()) && selection[size_t(index)];
}

qint64 SheetImposer::lastSelected() const
{
    for (qint64 i = std::min<qint64>(grid.PositionCount(), LabelLayout::MaxPositions) - 1; i >= 0; --i)
        if (IsSelected(i)) return i;
    return -1;
}

bool SheetImposer::HasSelection() const
{
    return lastSelected() >= 0;
}

void SheetImposer::SetPageCount(int pages)
{
    pageCount = std::max(1, pages);
}

void SheetImposer::configure(TBaseReport& report) const
{
    // As the status window's report components are set up: inches, unscaled, half-inch margins
    // (which do not move labels: their positions are absolute).
    report.SetUnits(unInch);
    report.SetUnitsFactor(1.0);
    report.SetMargins(0.5, 0.5, 0.5, 0.5);
    report.SetScaleX(100.0);
    report.SetScaleY(100.0);
    report.SetLineHeightMethod(lhmFont);
    report.SetTitle(jobTitle);
    const QString& code = grid.Layout().PaperCode;
    if (const int size = paperSizeCode(code)) report.SetPaperSize(size, 0.0, 0.0);
    const auto paper = findPaper(code);
    report.SetOrientation(paper && paper->landscape ? poLandScape : poPortrait);
    // Records may fill more sheets than the report numbers by default; none may be skipped.
    if (records) report.SetLastPage(std::numeric_limits<int>::max());
}

SheetImposer::Outcome SheetImposer::Run(TBaseReport& report)
{
    if (!HasSelection()) return Outcome::NothingSelected;
    configure(report);
    stopped = false;
    recordError.clear();
    PrintingPanel printing(design, preview);
    HookedEvents hooked(report, *this);
    running = &report;
    try {
        report.Execute();
    } catch (...) {
        running = nullptr;
        throw;
    }
    running = nullptr;
    return report.Aborted() ? Outcome::Aborted : Outcome::Completed;
}

void SheetImposer::Stop()
{
    stopped = true;
    if (running && running->Printing()) running->Abort();
}

void SheetImposer::BeforePrintLabels(TBaseReport& report)
{
    report.SetStatusFormat(preview ? QStringLiteral("Preparing Preview Page %p\r%0\r%1")
                                   : QStringLiteral("Printing Page %p\r%0\r%1"));
    report.StatusText().clear();
}

qint64 SheetImposer::SheetsFor(qint64 count) const
{
    qint64 perSheet = 0;
    for (qint64 i = 0; i <= lastSelected(); ++i)
        if (IsSelected(i)) ++perSheet;
    return perSheet > 0 ? (std::max<qint64>(count, 0) + perSheet - 1) / perSheet : 0;
}

bool SheetImposer::recordsLeft() const
{
    return records && records->Remaining() > 0 && records->Error().isEmpty();
}

bool SheetImposer::nextRecord(TBaseReport& report, MergeRecord& record)
{
    if (records->Next(record)) {
        design.SetMergeRecord(&record);
        return true;
    }
    design.SetMergeRecord(nullptr);
    if (!records->Error().isEmpty()) {
        // A job that ran out of data part way is no complete job.
        recordError = records->Error();
        stopped = true;
        if (report.Printing()) report.Abort();
    }
    return false;
}

void SheetImposer::PrintLabels(TBaseReport& report)
{
    // With records the sheets follow from them: the loop ends after the last one.
    const int pages = preview ? 1 : records ? std::numeric_limits<int>::max() : pageCount;
    MergeRecord record;
    const int across = grid.Across();
    const int down = grid.Down();
    // Past the last selected position nothing more of the sheet prints, so the loop goes straight
    // to the next sheet; this keeps a sheet with a huge grid from being walked position by position.
    const qint64 last = lastSelected();
    fixedPart = preview ? nullptr : recordFixedPart(report);
    int page = 0, row = 0, column = -1;
    while (!stopped && !report.Aborted()) {
        if (++column >= across) {
            column = 0;
            ++row;
        }
        if (row >= down || grid.PositionIndex(column, row) > last) {
            if (++page >= pages || (records && !recordsLeft())) break;
            row = 0;
            column = 0;
            report.NewPage();
        }
        // Unselected positions neither draw nor advance the counters.
        if (!IsSelected(grid.PositionIndex(column, row))) continue;
        if (records && !nextRecord(report, record)) break;
        printLabel(report, column, row, page);
    }
}

void SheetImposer::resetLabelState(TBaseReport& report)
{
    // Every label starts from the same canvas state, whatever the previous one left behind.
    report.SetBrush(sw::clBlack, bsClear);
    report.SetPen(sw::clBlack, psSolid, -1, pmCopy);
    report.SetFont(QStringLiteral("Arial"), 8);
}

ReusedDrawing* SheetImposer::recordFixedPart(TBaseReport& report)
{
    ReusedDrawing* reuse = report.Reuse();
    const LabelLayout& layout = grid.Layout();
    if (!reuse || !design.HasFixedObjects() || !grid.LabelsApart() ||
        !design.ObjectsWithin(layout.LabelWidth, layout.LabelHeight))
        return nullptr;
    reuse->Record([this](TBaseReport& canvas) {
        resetLabelState(canvas);
        design.PrintFixedObjects(canvas, 0.0, 0.0);
    });
    return reuse;
}

void SheetImposer::printLabel(TBaseReport& report, int column, int row, int page)
{
    const QPointF corner = grid.LabelCorner(column, row);
    resetLabelState(report);
    if (fixedPart) {
        fixedPart->Place(corner.x(), corner.y());
        design.PrintChangingObjects(report, corner.x(), corner.y());
    } else {
        design.PrintObjects(report, corner.x(), corner.y());
    }
    design.AdvanceCounters();
    report.SetStatusFormat(
        QStringLiteral("Printed label %1 on page %2").arg(grid.PositionIndex(column, row) + 1).arg(page + 1));
    report.UpdateStatus();
    if (OnStatus) OnStatus(report.StatusString());
}
