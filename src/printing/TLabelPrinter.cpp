/*
 * Builds and drives the status window of one label job. The constructor picks the job's report by
 * toPrinter (the printer canvas, or the filer that records a preview) and lays out a status label
 * above a single button. Showing the window queues FormActivate, which routes the report's status
 * text into the label, runs the imposer to the end in runJob, then turns the button into "Ok" and
 * shows the outcome. The button's caption is the state that CancelButtonClick and reject read, so
 * it must change only as FormActivate changes it.
 */
#include "TLabelPrinter.h"

#include "PrintingResources.h"
#include "platform/MessageService.h"
#include "surface/TGStickwellPanel32.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Compared case-insensitively with the button's text in CancelButtonClick; the caption chooses
// between asking to cancel, stopping and closing.
const QString cancelCaption = QStringLiteral("Cancel");
const QString stopCaption = QStringLiteral("Stop");
} // namespace

TLabelPrinter::TLabelPrinter(TGStickwellPanel32& panel, const LabelLayout& layout,
                             const sw::PrinterNudges& nudges, bool toPrinter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), panel(panel),
      imposer(panel, layout, nudges), toPrinter(toPrinter)
{
    registerPrintingResources();
    setObjectName(QStringLiteral("LabelPrinter"));
    setWindowTitle(QStringLiteral("Print Status Screen"));
    imposer.SetPreview(!toPrinter);
    // Only the canvas chosen here receives the job; the filer settings below are applied in either
    // mode.
    report = toPrinter ? static_cast<TBaseReport*>(&LabelReportPrinter) : &LabelReportFiler;
    LabelReportFiler.SetStreamMode(smUser);
    LabelReportFiler.SetAccuracyMethod(amPositioning);

    auto* statusPanel = new QWidget;
    statusPanel->setObjectName(QStringLiteral("RStatusPanel"));
    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("RStatusLabel"));
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    statusLabel->setFont(font);
    // Room for the longest outcome (five lines) without the window changing size during the job.
    statusLabel->setMinimumSize(360, 5 * QFontMetrics(font).lineSpacing() + 8);
    auto* statusLayout = new QVBoxLayout(statusPanel);
    statusLayout->addWidget(statusLabel);

    // The starting caption picks the branch CancelButtonClick takes until the job ends.
    cancelButton = new QPushButton(toPrinter ? cancelCaption : stopCaption);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    cancelButton->setIcon(QIcon(QStringLiteral(":/printing/stop.svg")));
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &TLabelPrinter::CancelButtonClick);
    // Loaded now and put on the button in FormActivate once the job has returned.
    image1 = QIcon(QStringLiteral(":/printing/done.svg"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(statusPanel);
    column->addLayout(buttons);
    // A fixed dialog border: the window keeps the size of its contents.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

TLabelPrinter::~TLabelPrinter()
{
    // The label belongs to this window; the reports must not update it after it is gone.
    LabelReportPrinter.SetStatusSink({});
    LabelReportFiler.SetStatusSink({});
}

QString TLabelPrinter::OutcomeText(bool toPrinter, bool aborted, bool specialEffects)
{
    // Aborted is checked first, so a cancelled job with complex shapes still gets only the cancel
    // line; a leading "\r" gives the short texts an empty first line.
    if (aborted)
        return toPrinter ? QStringLiteral("\rLabel Print Canceled!")
                         : QStringLiteral("\rLabel Preview Canceled!");
    if (specialEffects)
        return toPrinter
                   ? QStringLiteral(
                         "Print job completed and sent to printer!\r\rNote: this label contains complex "
                         "shapes or text.\rPlease be patient while the printer produces its\routput...")
                   : QStringLiteral(
                         "Label preview ready to view!\r\rNote: This label contains complex shapes or "
                         "text.\rPlease be patient while the label previewer\rprepares the viewing page");
    return toPrinter ? QStringLiteral("Label Print Completed!") : QStringLiteral("\rLabel Preview Ready!");
}

void TLabelPrinter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The job starts once the window is up and its event loop runs, so Cancel can be pressed.
    if (!activated) QTimer::singleShot(0, this, &TLabelPrinter::FormActivate);
}

void TLabelPrinter::FormActivate()
{
    // showEvent queues this on every show before activation, so two queued calls are possible; the
    // flag makes the job run only once.
    if (activated) return;
    activated = true;
    setWindowTitle(toPrinter ? QStringLiteral("Print Status ") : QStringLiteral("Preview Status"));
    // The QPointer lets the sink do nothing once the label is destroyed; the sink stays on the
    // report until the destructor clears it.
    report->SetStatusSink([label = QPointer<QLabel>(statusLabel)](const QString& text) {
        if (label) label->setText(text);
    });
    // runJob returns only when the job has ended; aborted and errorText are set only there, so the
    // lines below read the final result.
    runJob();
    finished = true;
    // From here the caption is "Ok", so the button and Esc take the accept branch.
    cancelButton->setText(QStringLiteral("Ok"));
    cancelButton->setIcon(image1);
    statusLabel->setText(sw::messageText(OutcomeText(toPrinter, aborted, panel.HasSpecialEffectObjects())));
    // What stopped the job is said, not only that it stopped.
    if (!errorText.isEmpty()) sw::messages().error(errorText);
}

void TLabelPrinter::runJob()
{
    try {
        // Any outcome other than Completed, such as a stop, counts as aborted; the recorded error
        // is read even on success and stays empty when there was none.
        aborted = imposer.Run(*report) != SheetImposer::Outcome::Completed;
        errorText = imposer.RecordError();
    } catch (const ReportError& e) {
        aborted = true;
        errorText = e.message();
    } catch (const std::exception& e) {
        aborted = true;
        errorText = QString::fromLocal8Bit(e.what());
    }
}

void TLabelPrinter::CancelButtonClick()
{
    const QString caption = cancelButton->text();
    if (caption.compare(cancelCaption, Qt::CaseInsensitive) == 0) {
        // Answering no leaves the job running.
        if (!sw::messages().question(QStringLiteral("Cancel Label Printing?"))) return;
        // The printer drops the job at its end: nothing of it reaches the paper.
        if (report->Printing()) report->Abort();
    } else if (caption.compare(stopCaption, Qt::CaseInsensitive) == 0) {
        // Stopping is only requested; "Cancelling...!" stays in the label until the imposer
        // returns and FormActivate shows the outcome.
        imposer.Stop();
        report->SetStatusFormat(QStringLiteral("\rCancelling...!"));
        report->UpdateStatus();
    } else {
        accept();
    }
}

void TLabelPrinter::reject()
{
    // Before the job has started there is nothing to cancel; the window may simply close.
    if (!activated) {
        QDialog::reject();
        return;
    }
    // Once the job has started, Esc and the close button act as the button does: they ask during a
    // print, stop a preview, and close only after the job has finished.
    CancelButtonClick();
}
