#include "TReportPrinter.h"

#include "CupsQueue.h"
#include "PdfFileCheck.h"
#include "PdfFormLayer.h"
#include "ReportPrinterList.h"
#include "platform/MessageService.h"
#include "platform/ModalRunner.h"
#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <limits>
#include <optional>
#include <unistd.h>

namespace {
// Spoolers show no more of a job's name than this.
constexpr int titleLength = 31;
} // namespace

TReportPrinter::TReportPrinter() : outputFileName(sw::programDirectory() + QStringLiteral("Stickwell.pdf")) {}

TReportPrinter::~TReportPrinter()
{
    // A report destroyed in the middle of a job must not leave its temporary file behind.
    if (printer) {
        detachPainter();
        discardPartFile();
        discardSpoolFile();
    }
}

void TReportPrinter::SetReuseDrawings(bool value)
{
    if (Printing()) throw ReportError::alreadyPrinting();
    reuseDrawings = value;
}

ReusedDrawing* TReportPrinter::Reuse()
{
    return reuseDrawings && Printing() && printer && !partFileName.isEmpty() ? this : nullptr;
}

void TReportPrinter::Record(const std::function<void(TBaseReport&)>& draw)
{
    if (!Reuse()) throw ReportError::notPrinting();
    // A second drawing replaces the first, with its placements.
    formLayer.reset();
    formLayer = std::make_unique<PdfFormLayer>(reservePartFile());
    if (!formLayer->Record(*printer, *this, draw)) throw ReportError(writeFailure());
}

void TReportPrinter::Place(double x, double y)
{
    if (!formLayer || !Printing() || PageSkipped()) return;
    // The drawing was made with its origin at the page's corner; moved by whole device pixels it
    // lands where drawing it at (x, y) would.
    formLayer->Place(sheets - 1,
                     QPoint(unitsToDeviceX(x) - unitsToDeviceX(0), unitsToDeviceY(y) - unitsToDeviceY(0)));
}

void TReportPrinter::composePartFile(const PdfFormLayer& layer)
{
    QString composed;
    try {
        composed = reservePartFile();
        layer.Compose(partFileName, composed);
    } catch (const ReportError&) {
        if (!composed.isEmpty()) QFile::remove(composed);
        discardPartFile();
        throw ReportError(writeFailure());
    }
    QFile::remove(partFileName);
    partFileName = composed;
}

QStringList TReportPrinter::Printers() const
{
    return ReportPrinterList::names();
}

int TReportPrinter::PrinterIndex() const
{
    return ReportPrinterList::index();
}

void TReportPrinter::SetPrinterIndex(int index)
{
    if (Printing()) throw ReportError::alreadyPrinting();
    ReportPrinterList::setIndex(index);
}

bool TReportPrinter::PrinterSetupDialog(QWidget* parent)
{
    if (Printing()) throw ReportError::alreadyPrinting();
    const auto entry = ReportPrinterList::current();
    if (!entry) return false;
    const auto printer = ReportPrinterList::createPrinter(*entry);
    QPageSetupDialog dialog(printer.get(), parent);
    if (sw::runModal(dialog) != QDialog::Accepted) return false;
    ReportPrinterList::takeOver(*entry, *printer);
    return true;
}

void TReportPrinter::SetOutputFileName(const QString& fileName)
{
    if (Printing()) throw ReportError::alreadyPrinting();
    outputFileName = fileName;
}

QString TReportPrinter::DeviceName() const
{
    const auto entry = ReportPrinterList::current();
    return entry ? entry->device : QString();
}

QString TReportPrinter::DriverName() const
{
    const auto entry = ReportPrinterList::current();
    return entry ? entry->driver : QString();
}

QString TReportPrinter::PortName() const
{
    const auto entry = ReportPrinterList::current();
    if (!entry) return {};
    return entry->pdf ? outputFileName : entry->port;
}

bool TReportPrinter::outputReady()
{
    if (ReportPrinterList::current()) return true;
    sw::messages().information(QStringLiteral("No printers are defined, aborting print job."));
    return false;
}

QString TReportPrinter::reservePartFile() const
{
    const QFileInfo target(outputFileName);
    // Replacing a folder, or a file the user may not change or made read-only, would go round its
    // protection (the rename needs only the folder's permission).
    const bool readOnly =
        target.exists() && (!target.isWritable() || !(target.permissions() & QFile::WriteOwner));
    if (target.isDir() || readOnly) throw ReportError(QStringLiteral("Cannot create file ") + outputFileName);
    removeStalePartFiles(target.absolutePath());
    const QString stem = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
                         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.');
    for (int attempt = 0; attempt < 100 && QFileInfo(target.absolutePath()).isDir(); ++attempt) {
        QFile part(stem + QString::number(attempt) + QStringLiteral(".part"));
        // Created as any new file of the user's is, not private as a temporary file would be.
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return part.fileName();
    }
    throw ReportError(QStringLiteral("Cannot create file ") + outputFileName);
}

void TReportPrinter::removeStalePartFiles(const QString& folder)
{
    // ".NAME.PID.N.part", left by a job whose process ended before the job did.
    static const QRegularExpression partName(QStringLiteral("^\\..+\\.(\\d+)\\.\\d+\\.part$"));
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden)) {
        const auto match = partName.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink() || entry.ownerId() != ::geteuid()) continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) continue;
        // A living process may still be writing it (or have a number of ours from an earlier boot).
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        QFile::remove(entry.filePath());
    }
}

void TReportPrinter::discardPartFile()
{
    if (!partFileName.isEmpty()) QFile::remove(partFileName);
    partFileName.clear();
}

QString TReportPrinter::reserveSpoolFile() const
{
    // Not named ".pdf": with that suffix Qt would stop treating the printer as the queue.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/stickwell-XXXXXX.prn"));
    file.setAutoRemove(false);
    if (!file.open()) throw ReportError(QStringLiteral("Cannot create file ") + file.fileTemplate());
    return file.fileName();
}

void TReportPrinter::discardSpoolFile()
{
    if (!spoolFileName.isEmpty()) QFile::remove(spoolFileName);
    spoolFileName.clear();
}

void TReportPrinter::deviceBeginJob()
{
    const auto entry = ReportPrinterList::current();
    if (!entry) throw ReportError(QStringLiteral("No printers are defined, aborting print job."));
    printer = ReportPrinterList::createPrinter(*entry);
    printer->setDocName(Title().left(titleLength));
    printer->setCopyCount(Copies());
    Paper().applyTo(*printer);
    if (entry->pdf) {
        partFileName = reservePartFile();
        printer->setOutputFileName(partFileName);
    } else {
        // The queue's file is kept until the job has ended, and only then queued (CupsQueue.h).
        spoolFileName = reserveSpoolFile();
        printer->setOutputFileName(spoolFileName);
    }
    try {
        attachPainter(printer.get());
    } catch (const ReportError&) {
        discardPartFile();
        discardSpoolFile();
        printer.reset();
        throw ReportError(QStringLiteral("The printer ") + entry->device +
                          QStringLiteral(" could not start the job."));
    }
    setDeviceCaps(ReportDeviceCaps::fromPrinter(*printer));
    sheets = 0;
    formLayer.reset();
}

QString TReportPrinter::writeFailure() const
{
    return QStringLiteral("Unable to write to %1; the disk may be full. No file was replaced.")
        .arg(outputFileName);
}

void TReportPrinter::devicePageStarted()
{
    TCanvasReport::devicePageStarted();
    // A skipped page takes no sheet; the first sheet exists from the start of the document.
    if (!PageSkipped()) {
        if (sheets > 0 && !printer->newPage())
            // The PDF writer stops when its file cannot grow: that is the message that helps.
            throw ReportError(partFileName.isEmpty()
                                  ? QStringLiteral("The printer could not start a new page.")
                                  : writeFailure());
        ++sheets;
    }
    setDeviceCaps(ReportDeviceCaps::fromPrinter(*printer));
}

void TReportPrinter::deviceEndJob(bool aborted)
{
    // An aborted job goes nowhere: a queue never receives it, a PDF is never moved into place.
    const bool pdf = !partFileName.isEmpty();
    const bool drawn = detachPainter();
    const std::unique_ptr<PdfFormLayer> layer = std::move(formLayer);
    if (!spoolFileName.isEmpty()) {
        std::optional<ReportError> refused;
        if (!aborted) {
            try {
                CupsQueue::submit(printer->printerName(), spoolFileName, printer->docName(),
                                  CupsQueue::optionsFor(*printer));
            } catch (const ReportError& e) {
                refused = e;
            }
        }
        discardSpoolFile();
        printer.reset();
        if (refused) throw *refused;
        return;
    }
    // The printer closes its file when it goes; only then is the file complete on disk.
    printer.reset();
    if (aborted || !pdf) {
        discardPartFile();
        return;
    }
    bool whole = drawn && PdfFileCheck::isComplete(partFileName);
    if (whole && layer && layer->Placed()) {
        composePartFile(*layer);
        whole = PdfFileCheck::isComplete(partFileName);
    }
    if (!whole || !PdfFileCheck::flushToDisk(partFileName)) {
        discardPartFile();
        throw ReportError(writeFailure());
    }
    // A file that is replaced keeps who may read it.
    if (QFile::exists(outputFileName))
        QFile::setPermissions(partFileName, QFile::permissions(outputFileName));
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partFileName).toStdString(),
                            QFile::encodeName(outputFileName).toStdString(), error);
    if (!error) partFileName.clear();
    discardPartFile();
    if (error) throw ReportError(QStringLiteral("Cannot create file ") + outputFileName);
}
