/*
 * Runs the print command: refuses unprintable layouts, asks about design problems, writes the
 * design at zoom 1 to a scratch file, reloads it into the print dialog's own panel and runs the
 * dialog modally, then removes the scratch file. AtZoomOne ties the zoom change to a scope so it
 * is undone even when writing throws.
 */
#include "LabelPrintCommand.h"

#include "TLabelPrintPrep.h"
#include "document/MergeMemory.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/MessageService.h"
#include "platform/ModalRunner.h"
#include "platform/ProgramDirectory.h"
#include "surface/TGStickwellPanel32.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <stdexcept>

namespace {

// The design is written at zoom 1, where object bounds are pixels at 100 %; the panel gets its
// zoom back however the writing ends.
class AtZoomOne {
public:
    explicit AtZoomOne(TGBasePanel& panel) : panel(panel), zoom(panel.Zoom())
    {
        if (zoom != 1.0f) panel.SetZoom(1.0f);
    }
    ~AtZoomOne()
    {
        if (zoom != 1.0f) panel.SetZoom(zoom);
    }
    AtZoomOne(const AtZoomOne&) = delete;
    AtZoomOne& operator=(const AtZoomOne&) = delete;

private:
    TGBasePanel& panel;
    float zoom;
};

} // namespace

QString LabelPrintCommand::ErrorMessage()
{
    return QStringLiteral(
        "An error was encountered trying Print/Preview.\r (possibly Printer Driver related)");
}

QString LabelPrintCommand::ProblemQuestion(const QStringList& problems)
{
    return problems.join(QStringLiteral("\r")) + QStringLiteral("\r\rPrint the labels anyway?");
}

QString LabelPrintCommand::LabelsPerPageText(const LabelLayout& layout)
{
    // Multiplied in 64 bits so large counts from a file cannot overflow int.
    return QStringLiteral("(%1 labels per page)").arg(qint64(layout.LabelsAcross) * layout.LabelsDown);
}

QString LabelPrintCommand::ScratchFileName(const QString& directory)
{
    // Names are tried from SW0.TMP upward, so the lowest free number is used.
    for (int n = 0; n <= MaxScratchNumber; ++n) {
        const QString name = directory + QStringLiteral("SW%1.TMP").arg(n);
        if (!QFile::exists(name)) return name;
    }
    throw std::runtime_error("No free scratch file name");
}

void LabelPrintCommand::Run(TGBasePanel& design, const LabelLayout& layout, const sw::PrinterNudges& nudges,
                            QWidget* mainWindow, const MergeMemory* memory, bool continueCounters)
{
    // A layout read from a file may hold numbers no sheet has; it is not printed, and says which.
    if (const auto refused = layout.printabilityMessage()) {
        sw::messages().information(*refused);
        return;
    }
    if (const QStringList problems = design.PrintProblems(); !problems.isEmpty()) {
        if (!sw::messages().question(ProblemQuestion(problems))) return;
    }
    QString scratch;
    try {
        QCoreApplication::processEvents();
        {
            // The block ends before the dialog opens, so the panel is back at its own zoom during
            // the preview, and also when SaveDesign throws.
            AtZoomOne atOne(design);
            // Assigned only once a free name is found, so a throw here leaves `scratch` empty and
            // nothing is removed at the end.
            scratch = ScratchFileName(sw::programDirectory());
            TGLabelObjectFiler::SaveDesign(design, scratch, layout);
        }
        TLabelPrintPrep dialog(mainWindow);
        dialog.SetLayout(layout);
        dialog.SetNudges(nudges);
        LabelLayout stored;
        if (!TGLabelObjectFiler::LoadDesign(*dialog.LabelPanel(), stored, scratch))
            throw std::runtime_error("The scratch label file is gone");
        dialog.LabelsPerPageCaption()->setText(LabelsPerPageText(layout));
        if (memory) dialog.SetMergeMemory(*memory);
        if (continueCounters)
            dialog.OnPrinted = [&design, &dialog] {
                if (design.ContinueCountersFrom(*dialog.LabelPanel())) design.FireLabelChanged();
            };
        sw::runModal(dialog);
    } catch (const std::exception&) {
        // Only std::exception is caught; any such failure from here to the dialog ends with the
        // one generic message.
        sw::messages().information(ErrorMessage());
    }
    // Whatever happened, no scratch file is left behind; failing to delete it is not an error.
    if (!scratch.isEmpty()) QFile::remove(scratch);
}
