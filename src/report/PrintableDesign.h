#pragma once
// What a print job needs of a design: its objects drawn through a report canvas at a label's
// corner, its counters reset and stepped, and the flags that tell the objects a job is running.
// The design panel implements it; the printing code sees nothing else of the panel.
class MergeRecord;
class TBaseReport;

class PrintableDesign {
public:
    virtual ~PrintableDesign() = default;

    // Every object in z-order, with the label's top-left corner in inches.
    virtual void PrintObjects(TBaseReport& Report, double XOffset, double YOffset) = 0;
    // The same objects in two parts: the fixed part draws the same on every label of a job, so a job
    // may draw it once and reuse it; the changing part follows it on each label. Together they draw
    // what PrintObjects draws. A design that cannot tell has no fixed part.
    virtual bool HasFixedObjects() const { return false; }
    virtual void PrintFixedObjects(TBaseReport&, double, double) {}
    virtual void PrintChangingObjects(TBaseReport& Report, double XOffset, double YOffset)
    {
        PrintObjects(Report, XOffset, YOffset);
    }
    // Whether every object's box lies on a label of that size. A job that reuses the fixed part
    // puts it under the changing parts of all labels on the sheet, which looks the same only where
    // no label's drawing reaches into another's.
    virtual bool ObjectsWithin(double /*widthInches*/, double /*heightInches*/) const { return false; }
    virtual void ResetCounters() = 0;
    virtual void AdvanceCounters() = 0;
    // While printing, object changes (a counter's caption) are not changes to the design.
    virtual void SetPrinting(bool value) = 0;
    // Set for a preview job, cleared for a printer job.
    virtual void SetPreviewRun(bool value) = 0;
    // The data record whose values the objects' merge fields show while the next labels print;
    // nothing shows the fields as typed. Not owned; the job clears it before the record goes.
    virtual void SetMergeRecord(const MergeRecord*) {}
    // Gradient, texture and shadow shapes or special-effect text, which some printers cannot do well.
    virtual bool HasSpecialEffectObjects() const { return false; }
};
