#pragma once
// Prints the one label design onto sheets through any report canvas (the printer, or the recorder
// whose page stream the preview shows). For every sheet, row and column whose position is selected
// it resets the canvas state, has the design design print all its objects at that label's corner and
// then advances the counters, updating the status text after each label; between sheets it starts
// a new page. Written once for the print dialog, its status window and the command line.
//
// A job marks the design as printing (so changing counter captions do not mark the design changed),
// starts every counter from its starting number, and leaves the report's events cleared again.
// Where the report can reuse a drawing (a PDF file), the design's fixed part is drawn once per job
// and placed on every label, and only its changing part (counters) is drawn label by label; not
// when the labels overlap or an object reaches outside its label, since the placed parts lie under
// every label's changing part.
// Neither the design nor the report is owned; both must outlive Run().
#include "SheetGrid.h"

#include <QString>
#include <functional>
#include <vector>

class MergeRecord;
class MergeRecords;
class TBaseReport;
class PrintableDesign;
class ReusedDrawing;

class SheetImposer {
public:
    enum class Outcome {
        Completed,
        // Stopped, cancelled, or the output refused the job.
        Aborted,
        // No position of the sheet is selected: nothing was started.
        NothingSelected,
    };

    SheetImposer(PrintableDesign& design, const LabelLayout& layout, const sw::PrinterNudges& nudges);

    const SheetGrid& Grid() const { return grid; }

    // One flag per position, row-major (row x across + column); positions past the end are not
    // printed. All LabelLayout::MaxPositions flags are set until this is called.
    void SetSelection(std::vector<bool> flags);
    const std::vector<bool>& Selection() const { return selection; }
    bool IsSelected(qint64 index) const;
    bool HasSelection() const;

    // Sheets to print; below 1 counts as 1. A preview always makes exactly one.
    void SetPageCount(int pages);
    int PageCount() const { return pageCount; }
    // A preview job: one sheet, the preview's status texts, and the design's PreviewRun flag.
    void SetPreview(bool value) { preview = value; }
    bool Preview() const { return preview; }
    // Merges these records, one per printed label in the order of printing: the job prints as
    // many sheets as the records need (the page count no longer counts) and ends after the last
    // record. Not owned; nothing merges without.
    void SetRecords(MergeRecords* value) { records = value; }
    // The sheets `count` records fill over the selected positions.
    qint64 SheetsFor(qint64 count) const;
    // Why the last job stopped reading its records (the data file changed while it printed).
    const QString& RecordError() const { return recordError; }

    // Runs one job on the report: configures it in inches, sets paper and orientation from the
    // layout's paper code, hooks BeforePrintLabels and PrintLabels to it and executes it. An error
    // other than an abort propagates after the job was abandoned.
    Outcome Run(TBaseReport& report);
    // Ends the running job after the current label and aborts it on the report (a printer discards
    // what it has; a preview is not shown). May be called from the status handler.
    void Stop();
    bool Stopped() const { return stopped; }

    // After each printed label, with the expanded status text ("Printed label 3 on page 1").
    std::function<void(const QString&)> OnStatus;

    // The report's events during Run.
    void BeforePrintLabels(TBaseReport& report);
    // The imposition loop.
    void PrintLabels(TBaseReport& report);

private:
    void configure(TBaseReport& report) const;
    void printLabel(TBaseReport& report, int column, int row, int page);
    // Hands the design the next record; false when there is none (an error stops the job).
    bool nextRecord(TBaseReport& report, MergeRecord& record);
    bool recordsLeft() const;
    static void resetLabelState(TBaseReport& report);
    // The design's fixed part drawn once on the report, when it can reuse a drawing; else null.
    ReusedDrawing* recordFixedPart(TBaseReport& report);
    // The highest selected index of the sheet, or -1.
    qint64 lastSelected() const;

    PrintableDesign& design;
    SheetGrid grid;
    std::vector<bool> selection;
    int pageCount = 1;
    bool preview = false;
    bool stopped = false;
    TBaseReport* running = nullptr;
    MergeRecords* records = nullptr;
    QString recordError;
    ReusedDrawing* fixedPart = nullptr;
};
