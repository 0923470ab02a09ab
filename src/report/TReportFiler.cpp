/*
 * Records a report job into a page stream instead of printing it. deviceBeginJob prepares the
 * stream (a fresh in-memory buffer or the caller's device), writes the header from its start and
 * resets the counters. Each page that is not skipped gets a record that opens with its size and
 * the whole drawing state. Later state changes and drawing calls are appended as tagged records,
 * and devicePageEnded closes the page with an end tag. Page records are chained by previous and
 * next offsets patched in as pages are added, and deviceEndJob patches the page count and range
 * into the header.
 */
#include "TReportFiler.h"

#include "PageStreamFormat.h"
#include "PageStreamWriter.h"
#include "ReportPrinterList.h"

#include <QPrinter>

using pagestream::Op;

TReportFiler::TReportFiler() = default;

TReportFiler::~TReportFiler() = default;

void TReportFiler::SetStreamMode(TStreamMode mode)
{
    // The writer is bound to the stream chosen when the job began, so the mode changes only
    // between jobs.
    if (Printing()) throw ReportError::alreadyPrinting();
    if (mode != smMemory && mode != smUser)
        throw ReportError(QStringLiteral("The preview keeps its pages in memory only."));
    streamMode = mode;
}

QIODevice* TReportFiler::Stream() const
{
    // memory is mutable so this const method can hand out its address.
    return streamMode == smMemory ? &memory : userStream;
}

void TReportFiler::SetStream(QIODevice* stream)
{
    if (Printing()) throw ReportError::alreadyPrinting();
    userStream = stream;
}

PageStreamWriter& TReportFiler::out()
{
    return *writer;
}

// --- Job

ReportDeviceCaps TReportFiler::measuredCaps() const
{
    const auto entry = ReportPrinterList::current();
    // Without a current printer entry, only the paper's size is filled in; the other capabilities
    // keep their defaults.
    if (!entry) {
        ReportDeviceCaps caps;
        const QSizeF sheet = Paper().sizeInches();
        caps.pageWidth = sheet.width();
        caps.pageHeight = sheet.height();
        return caps;
    }
    const auto printer = ReportPrinterList::createPrinter(*entry);
    // The paper settings are applied to a fresh printer first so its resolution and border match
    // that paper.
    Paper().applyTo(*printer);
    return ReportDeviceCaps::fromPrinter(*printer);
}

void TReportFiler::deviceBeginJob()
{
    if (streamMode == smUser && !userStream)
        throw ReportError(QStringLiteral("StreamMode is smUser but Stream is nil"));
    if (streamMode == smMemory) {
        // The buffer is emptied and reopened for every job, so a second job never follows the
        // pages of the first.
        memory.close();
        memory.setData(QByteArray());
        memory.open(QIODevice::ReadWrite);
    }
    QIODevice* device = Stream();
    // Opened read-write because the header and the page links are patched after later data is
    // written.
    if (!device->isOpen() && !device->open(QIODevice::ReadWrite))
        throw ReportError(QStringLiteral("The preview pages could not be recorded."));
    setDeviceCaps(measuredCaps());
    writer = std::make_unique<PageStreamWriter>(device);
    writer->seek(0);
    recordingPage = false;
    lastPageAt = 0;
    // Counts and links start over, so the first page written gets a zero previous link and patches
    // no earlier page.
    pagesWritten = firstWritten = lastWritten = 0;
    writeHeader();
}

void TReportFiler::writeHeader()
{
    const ReportDeviceCaps& caps = deviceCaps();
    out().u8(pagestream::JobTag);
    // Placeholder patched at the end, like the range below.
    out().u16(0); // pages, filled in at the end
    // The fields are 16-bit, so page numbers are clamped: -3 becomes 0 and 70000 becomes 65535.
    out().u16(std::clamp(FirstPage(), 0, 0xFFFF));
    out().u16(std::clamp(LastPage(), 0, 0xFFFF));
    out().f64(caps.pageWidth);
    out().f64(caps.pageHeight);
    out().f64(caps.leftWaste);
    out().f64(caps.rightWaste);
    out().f64(caps.topWaste);
    out().f64(caps.bottomWaste);
    out().u8(quint8(Orientation()));
    out().i32(Paper().code);
    out().i32(Paper().width);
    out().i32(Paper().height);
    out().i32(Copies());
    const auto entry = ReportPrinterList::current();
    out().string(entry ? entry->device : QString());
}

void TReportFiler::devicePageStarted()
{
    // Measured again at each page, so every record carries the size current when its page started.
    setDeviceCaps(measuredCaps());
    // A skipped page gets no record, no link and no count; stateChanged also drops its state
    // changes.
    if (PageSkipped()) return;
    // The page stands on its own: its record starts with the whole drawing state.
    out().forgetImages();
    const qint64 at = out().pos();
    // If the previous page starts at offset 40 and this one at 300, the next link inside the
    // record at 40 is overwritten with 300, and this record's previous link below is 40.
    if (pagesWritten > 0) out().patchU32(lastPageAt + pagestream::PageNextAt, at);
    out().u8(pagestream::PageTag);
    out().u32(pagesWritten > 0 ? lastPageAt : 0);
    out().u32(0); // next, filled in when the next page starts
    out().u16(CurrentPage());
    out().f64(deviceCaps().pageWidth);
    out().f64(deviceCaps().pageHeight);
    out().font(Font());
    out().pen(Pen());
    out().brush(Brush());
    out().f64(ScaleX());
    out().f64(ScaleY());
    out().u8(quint8(TextBKMode()));
    lastPageAt = at;
    // firstWritten and lastWritten hold the first and last page actually recorded, which later
    // replace the requested range in the header.
    if (pagesWritten == 0) firstWritten = CurrentPage();
    lastWritten = CurrentPage();
    ++pagesWritten;
    recordingPage = true;
}

void TReportFiler::devicePageEnded()
{
    // Only a page that got a record gets an end tag.
    if (!recordingPage) return;
    recordingPage = false;
    out().u8(pagestream::EndOfPageTag);
}

void TReportFiler::deviceEndJob(bool)
{
    // The range the player offers is the pages that were recorded.
    out().patchU16(pagestream::HeaderPageCountAt, pagesWritten);
    // This runs for aborted jobs as well, so the header always describes the pages that did get
    // written.
    out().patchU16(pagestream::HeaderFirstPageAt, firstWritten);
    out().patchU16(pagestream::HeaderLastPageAt, lastWritten);
    // Only the writer is released; the stream keeps the data for TFilePreview.
    writer.reset();
}

void TReportFiler::stateChanged(ReportState state)
{
    if (recordingPage && !PageSkipped()) writeState(state);
}

void TReportFiler::writeState(ReportState state)
{
    // Each case writes an op byte and then the value, in the layout playRecord reads back.
    switch (state) {
    case ReportState::Pen:
        out().u8(quint8(Op::Pen));
        out().pen(Pen());
        break;
    case ReportState::Brush:
        out().u8(quint8(Op::Brush));
        out().brush(Brush());
        break;
    case ReportState::Font:
        out().u8(quint8(Op::Font));
        out().font(Font());
        break;
    case ReportState::Scale:
        out().u8(quint8(Op::Scale));
        out().f64(ScaleX());
        out().f64(ScaleY());
        break;
    case ReportState::BkMode:
        out().u8(quint8(Op::BkMode));
        out().u8(quint8(TextBKMode()));
        break;
    }
}

// --- Conversion of pixel arguments

QPolygonF TReportFiler::toInches(const QPolygon& pixels) const
{
    const ReportMapping m = Mapping();
    QPolygonF v;
    v.reserve(pixels.size());
    for (const QPoint& p : pixels)
        v << QPointF(m.fromDeviceX(p.x()), m.fromDeviceY(p.y()));
    return v;
}

QRectF TReportFiler::toInches(const QRect& pixels) const
{
    // The right and bottom edges use x + width rather than QRect::right(), which is one less. A
    // rectangle at x 10 with width 20 is stored up to pixel 30, so the excluded edge round-trips.
    const ReportMapping m = Mapping();
    return QRectF(
        QPointF(m.fromDeviceX(pixels.x()), m.fromDeviceY(pixels.y())),
        QPointF(m.fromDeviceX(pixels.x() + pixels.width()), m.fromDeviceY(pixels.y() + pixels.height())));
}

// --- Drawing records

void TReportFiler::drawShape(ReportShape shape, const QRectF& box, const QSizeF& corner)
{
    out().u8(quint8(Op::Shape));
    out().u8(quint8(shape));
    out().rect(box);
    // The corner size is stored as a point, width as x and height as y, which is how playShape
    // reads it back.
    out().point(QPointF(corner.width(), corner.height()));
}

void TReportFiler::drawMoveTo(const QPointF& at)
{
    out().u8(quint8(Op::MoveTo));
    // Positions that arrive as QPointF are stored as given, and the player replays them with units
    // set to inches; only pixel arguments go through toInches.
    out().point(at);
}

void TReportFiler::drawLineTo(const QPointF& to)
{
    out().u8(quint8(Op::LineTo));
    out().point(to);
}

void TReportFiler::drawPolygon(const QPolygon& pixels)
{
    out().u8(quint8(Op::Polygon));
    // Polygon points arrive in device pixels and are stored as inches, so the player can map them
    // to any device and zoom.
    out().points(toInches(pixels));
}

void TReportFiler::drawBitmapRect(const QRectF& box, const QImage& bitmap)
{
    out().u8(quint8(Op::BitmapRect));
    out().rect(box);
    out().image(bitmap);
}

void TReportFiler::drawStretched(const QRect& pixels, const QImage& bitmap)
{
    out().u8(quint8(Op::StretchImage));
    out().rect(toInches(pixels));
    out().image(bitmap);
}

void TReportFiler::drawStretched(const QRect& pixels, const QPicture& picture)
{
    out().u8(quint8(Op::StretchPicture));
    out().rect(toInches(pixels));
    out().picture(picture);
}

void TReportFiler::drawText(const QPointF& baseline, const QString& text)
{
    out().u8(quint8(Op::Text));
    out().point(baseline);
    out().string(text);
}

void TReportFiler::drawFillRect(const QRect& pixels)
{
    out().u8(quint8(Op::FillRect));
    out().rect(toInches(pixels));
}

void TReportFiler::regionCreate(ReportShape shape, const QRectF& box, const QSizeF& corner)
{
    out().u8(quint8(Op::Region));
    out().u8(quint8(shape));
    out().rect(box);
    out().point(QPointF(corner.width(), corner.height()));
}

void TReportFiler::regionCreatePolygon(const QPolygon& pixels)
{
    out().u8(quint8(Op::PolygonRegion));
    out().points(toInches(pixels));
}

void TReportFiler::regionChange(RegionOp op)
{
    out().u8(quint8(Op::RegionChange));
    out().u8(quint8(op));
}

void TReportFiler::pathChange(PathOp op)
{
    out().u8(quint8(Op::PathChange));
    out().u8(quint8(op));
}
