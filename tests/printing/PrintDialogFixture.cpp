/*
 * Routes every modal dialog, file choice and help request to the fixture's hooks for as long as
 * the fixture lives, so print jobs run without blocking or opening anything. Modal dialogs go to a
 * handler picked by their class, and each class name is logged in the order shown. After the
 * status window's handler returns, its final text is kept. The default handlers cancel the status
 * window, close each preview after recording its caption, and reject any other dialog. The
 * destructor clears the three global hooks again.
 */
#include "PrintDialogFixture.h"

#include "platform/FileChooser.h"
#include "platform/Help.h"
#include "platform/ModalRunner.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace printtest {

void ProbeObject::PrintObject(TBaseReport& report, double x, double y)
{
    // A missing status label gives empty text, and a missing panel counts as no preview run.
    calls.push_back(
        {x, y, report.CurrentPage(), status ? status->text() : QString(), Panel() && Panel()->PreviewRun()});
    report.SetBrush(sw::clBlack, bsSolid);
    // A black 0.1-unit square at the label's corner; the during hook then lets a test act in the
    // middle of a job.
    report.Rectangle(x, y, x + 0.1, y + 0.1);
    if (during) during();
}

PrintDialogFixture::PrintDialogFixture()
{
    pdfFile = output.filePath(QStringLiteral("labels.pdf"));
    // The default status handler activates the window, presses Cancel, and returns whatever result
    // the window then holds.
    onStatus = [](TLabelPrinter& status) {
        status.FormActivate();
        status.CancelButtonClick();
        return status.result();
    };
    onPreview = [this](TPreviewForm& preview) {
        preview.FormActivate();
        previewCaptions << preview.windowTitle();
        preview.CloseButton()->click();
        return preview.result();
    };
    onOther = [](QDialog&) { return int(QDialog::Rejected); };
    sw::setModalRunner([this](QDialog& dialog) { return run(dialog); });
    sw::setFileChooser([this](const sw::FileRequest& request) -> std::optional<QString> {
        fileRequests.push_back(request);
        // Every file request is recorded and answered with the same path in the temporary folder.
        return pdfFile;
    });
    sw::setHelpTopicHandler([this](int topic) { helpTopics << topic; });
}

PrintDialogFixture::~PrintDialogFixture()
{
    sw::setModalRunner({});
    sw::setFileChooser({});
    sw::setHelpTopicHandler({});
}

int PrintDialogFixture::run(QDialog& dialog)
{
    shown << QString::fromLatin1(dialog.metaObject()->className());
    // Print preparation with no handler set returns 0.
    if (auto* prep = qobject_cast<TLabelPrintPrep*>(&dialog)) return onPrintPrep ? onPrintPrep(*prep) : 0;
    if (auto* status = qobject_cast<TLabelPrinter*>(&dialog)) {
        const int result = onStatus(*status);
        // Read after the handler returns, so it holds the window's final message.
        outcomes << status->RStatusLabel()->text();
        return result;
    }
    if (auto* preview = qobject_cast<TPreviewForm*>(&dialog)) return onPreview(*preview);
    return onOther(dialog);
}

LabelLayout PrintDialogFixture::sheet(int across, int down)
{
    LabelLayout l;
    l.LabelsAcross = across;
    l.LabelsDown = down;
    l.LabelWidth = 2.0;
    l.LabelHeight = 1.0;
    l.LeftMargin = 0.25;
    l.TopMargin = 0.25;
    l.HorizontalPitch = 2.25;
    l.VerticalPitch = 1.25;
    l.PaperCode = QStringLiteral("LTR");
    return l;
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfText(const QString& fileName)
{
    if (!havePdfToText()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    // Waits up to 30 seconds, and returns whatever output has arrived, even after a timeout.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPageCount(const QString& fileName)
{
    QFile f(fileName);
    // An unreadable file gives -1.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 maps each byte to one character, so binary streams decode without loss; the
    // lookahead skips the /Pages tree nodes, so a two-page file with one /Pages node gives 2.
    const QString bytes = QString::fromLatin1(f.readAll());
    return int(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace printtest
