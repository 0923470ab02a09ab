#pragma once
// The main window's print command ("&Print or Preview", "&Print/Preview"): freezes a copy of the
// design (written at zoom 1 to a scratch label file "SW<n>.TMP" in the program directory and read
// back into the print preparation dialog's own panel, so later edits cannot reach the job), shows
// the dialog and deletes the scratch file when it closes. Any failure on the way is reported in
// the information box and leaves the document as it was. The caller has checked that a printer
// exists.
#include "document/LabelLayout.h"
#include "platform/PrinterNudges.h"

#include <QString>
#include <QStringList>

class MergeMemory;
class QWidget;
class TGBasePanel;

class LabelPrintCommand {
public:
    static constexpr int MaxScratchNumber = 99999;

    // The design panel keeps its zoom; mainWindow is where the dialogs centre.
    // `memory` keeps the design's data file for the dialog's Data row. With `continueCounters`
    // each completed print job makes the design's counters start at their next unused number
    // (the design is then changed, and saved as the user chooses).
    static void Run(TGBasePanel& design, const LabelLayout& layout, const sw::PrinterNudges& nudges,
                    QWidget* mainWindow, const MergeMemory* memory = nullptr, bool continueCounters = false);

    // The first "SW<n>.TMP" (n = 0 .. 99999) that does not exist in the directory (with a
    // trailing slash); std::runtime_error when every one does.
    static QString ScratchFileName(const QString& directory);
    // "(30 labels per page)".
    static QString LabelsPerPageText(const LabelLayout& layout);
    static QString ErrorMessage();
    // Asked before printing a design whose objects would not print as meant (a barcode whose data
    // cannot be encoded): printing goes on only on Yes.
    static QString ProblemQuestion(const QStringList& problems);
};
