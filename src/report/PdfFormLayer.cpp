/*
 * Draws the part of a label job that repeats into a one-page PDF of its own, then merges it into
 * the job's finished PDF as one shared form. Record must come first: it renders through a
 * TCanvasReport set up with the job's units, scales and margins, and keeps the printer's caps,
 * whose dpi Compose later uses to turn each Place offset from device pixels into PDF points.
 * Compose reads both files into memory and hands them to pdfform::compose, turning every failure
 * into a ReportError. The recorded file is removed when the layer is destroyed.
 */
#include "PdfFormLayer.h"

#include "PdfFileCheck.h"
#include "PdfFormComposer.h"
#include "ReportError.h"
#include "TCanvasReport.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// PDF user space measures in points, 72 to the inch.
constexpr double pointsPerInch = 72.0;

// qpdf takes narrow char paths, so the name is encoded as the local file system expects.
std::string localPath(const QString& fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw ReportError(QStringLiteral("Cannot open file ") + fileName);
    return file.readAll();
}

} // namespace

PdfFormLayer::PdfFormLayer(QString pageFile) : pageFile(std::move(pageFile)) {}

PdfFormLayer::~PdfFormLayer()
{
    // Runs whether or not Record ran or succeeded; if there is no file, there is simply nothing to
    // remove.
    QFile::remove(pageFile);
}

bool PdfFormLayer::Record(const QPrinter& printer, const TBaseReport& job,
                          const std::function<void(TBaseReport&)>& draw)
{
    // Kept for Compose, which divides pixel offsets by these dpi.
    caps = ReportDeviceCaps::fromPrinter(printer);
    {
        // The inner block destroys the canvas and writer before the check below, so nothing still
        // holds pageFile open when it is examined.
        QPdfWriter writer(pageFile);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        TCanvasReport canvas;
        canvas.SetUnits(job.Units());
        canvas.SetUnitsFactor(job.UnitsFactor());
        canvas.SetScaleX(job.ScaleX());
        canvas.SetScaleY(job.ScaleY());
        canvas.SetMargins(job.MarginLeft(), job.MarginTop(), job.MarginRight(), job.MarginBottom());
        canvas.SetOutput(&writer, caps);
        canvas.OnPrint = draw;
        canvas.Execute();
        // An aborted drawing throws; the false return is kept for a file that was not written
        // whole.
        if (canvas.Aborted()) throw ReportError(QStringLiteral("The labels could not be drawn."));
    }
    // The PDF writer does not report a failed write; a damaged file would be mended by the reader.
    recorded = PdfFileCheck::isComplete(pageFile);
    return recorded;
}

void PdfFormLayer::Place(int sheet, const QPoint& offset)
{
    if (sheet < 0) return;
    // Grows the list to cover the sheet: Place(3, p) on an empty layer makes four lists, and the
    // three empty ones are skipped by the composer.
    if (placements.size() <= size_t(sheet)) placements.resize(size_t(sheet) + 1);
    placements[size_t(sheet)].push_back(offset);
}

void PdfFormLayer::Compose(const QString& in, const QString& out) const
{
    // The page's drawing is in device pixels with y downwards, PDF's user space in points with y up.
    pdfform::Placements points(placements.size());
    // At 600 dpi, offset (300, 600) becomes (300·72/600, −600·72/600) = (36, −72) points.
    for (size_t i = 0; i < placements.size(); ++i)
        for (const QPoint& offset : placements[i])
            points[i].emplace_back(offset.x() * pointsPerInch / caps.xdpi,
                                   -offset.y() * pointsPerInch / caps.ydpi);
    try {
        // Read whole first: the reader seeks about a file in small steps, each a system call.
        pdfform::compose(fileBytes(pageFile).toStdString(), localPath(pageFile), fileBytes(in).toStdString(),
                         localPath(in), points, localPath(out));
    } catch (const pdfform::Unusable&) {
        // The drawing without a single page, or too few sheets, is reported like a failed drawing.
        throw ReportError(QStringLiteral("The labels could not be drawn."));
    } catch (const ReportError&) {
        // Must come before the std::exception handler: ReportError derives from std::runtime_error
        // and would otherwise be wrapped a second time.
        throw;
    } catch (const std::exception& e) {
        throw ReportError(QStringLiteral("The labels could not be written: ") +
                          QString::fromLocal8Bit(e.what()));
    }
}
