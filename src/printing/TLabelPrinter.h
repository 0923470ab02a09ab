#pragma once
// The status window of one job ("Print Status" or "Preview Status"). Its first activation runs
// the job through SheetImposer on the printer or on the recorder whose page stream the preview
// shows, with the status text following each label; then it shows the outcome and waits for
// "Ok". The button reads "Cancel" while printing (asks, then aborts the job at the printer so
// nothing of it is printed) or "Stop" while previewing (no preview follows); Esc presses it.
//
// The design panel, the preview stream and the parent are not owned and must outlive the window;
// the window owns both report canvases and the imposer.
#include "SheetImposer.h"
#include "report/TReportFiler.h"
#include "report/TReportPrinter.h"

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;
class TGStickwellPanel32;

class TLabelPrinter : public QDialog {
    Q_OBJECT
public:
    TLabelPrinter(TGStickwellPanel32& panel, const LabelLayout& layout, const sw::PrinterNudges& nudges,
                  bool toPrinter, QWidget* parent = nullptr);
    ~TLabelPrinter() override;

    // The outcome texts, "\r" starting a new line.
    static QString OutcomeText(bool toPrinter, bool aborted, bool specialEffects);

    void SetSelection(std::vector<bool> flags) { imposer.SetSelection(std::move(flags)); }
    // Below 1 counts as 1.
    void SetPageCount(int pages) { imposer.SetPageCount(pages); }
    // Where a preview records its page (not owned; open for reading and writing).
    void SetPreviewStream(QIODevice* stream) { LabelReportFiler.SetStream(stream); }
    // The file the PDF printer writes.
    void SetOutputFileName(const QString& fileName) { LabelReportPrinter.SetOutputFileName(fileName); }

    // The first activation runs the job; later ones (a question box closing) do nothing.
    void FormActivate();
    // Cancel, Stop or Ok, by the button's caption.
    void CancelButtonClick();

    bool ToPrinter() const { return toPrinter; }
    bool JobStarted() const { return activated; }
    bool JobFinished() const { return finished; }
    // Cancelled, stopped, refused by the output or failed.
    bool Aborted() const { return aborted; }
    // The message of an error that ended the job; empty when there was none.
    const QString& ErrorText() const { return errorText; }

    QPushButton* CancelButton() const { return cancelButton; }
    QLabel* RStatusLabel() const { return statusLabel; }
    SheetImposer& Imposer() { return imposer; }
    TBaseReport& Report() { return *report; }

    TReportPrinter LabelReportPrinter;
    TReportFiler LabelReportFiler;

public slots:
    // Esc and the window's close button press the button.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runJob();

    TGStickwellPanel32& panel;
    SheetImposer imposer;
    bool toPrinter;
    TBaseReport* report;
    bool activated = false;
    bool finished = false;
    bool aborted = false;
    QString errorText;
    QPushButton* cancelButton = nullptr;
    QLabel* statusLabel = nullptr;
    // Replaces the button's glyph when the job has ended.
    QIcon image1;
};
