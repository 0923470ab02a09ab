/*
 * Writes the page stream's fields through a QDataStream with the same settings as
 * PageStreamReader. Each write checks the stream status and throws ReportError on failure; u16 and
 * u32 also refuse values that do not fit, each with its own message. Within a page, a bitmap is
 * stored once and later uses refer back to its id. patchU16 and patchU32 overwrite a field at a
 * known offset and then return to the end, so later records keep appending.
 */
#include "PageStreamWriter.h"

#include "PageStreamFormat.h"
#include "ReportError.h"

#include <QIODevice>
#include <limits>

PageStreamWriter::PageStreamWriter(QIODevice* device) : device(device), out(device)
{
    // These settings must stay identical to PageStreamReader's, or the reader takes every field
    // from the wrong bytes.
    out.setVersion(QDataStream::Qt_6_0);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void PageStreamWriter::check()
{
    if (out.status() != QDataStream::Ok)
        throw ReportError(QStringLiteral("The preview pages could not be recorded."));
}

qint64 PageStreamWriter::pos() const
{
    return device->pos();
}

void PageStreamWriter::seek(qint64 at)
{
    if (!device->seek(at)) throw ReportError(QStringLiteral("The preview pages could not be recorded."));
}

void PageStreamWriter::seekToEnd()
{
    seek(device->size());
}

void PageStreamWriter::u8(quint8 value)
{
    out << value;
    check();
}

void PageStreamWriter::u16(int value)
{
    // Page counts and page numbers are stored as u16, so 70,000 pages raises here rather than
    // being silently truncated.
    if (value < 0 || value > 0xFFFF) throw ReportError(QStringLiteral("Too many pages for the preview."));
    out << quint16(value);
    check();
}

void PageStreamWriter::u32(qint64 value)
{
    // Used for counts and stream offsets; a value outside 0 to 4,294,967,295 raises instead of
    // wrapping.
    if (value < 0 || value > qint64(std::numeric_limits<quint32>::max()))
        throw ReportError(QStringLiteral("The preview is too large."));
    out << quint32(value);
    check();
}

void PageStreamWriter::i32(qint32 value)
{
    out << value;
    check();
}

void PageStreamWriter::f64(double value)
{
    out << value;
    check();
}

void PageStreamWriter::string(const QString& value)
{
    out << value;
    check();
}

void PageStreamWriter::point(const QPointF& value)
{
    f64(value.x());
    f64(value.y());
}

void PageStreamWriter::rect(const QRectF& value)
{
    point(value.topLeft());
    point(value.bottomRight());
}

void PageStreamWriter::points(const QPolygonF& value)
{
    u32(value.size());
    for (const QPointF& p : value)
        point(p);
}

void PageStreamWriter::pen(const ReportPen& value)
{
    i32(value.color);
    i32(value.style);
    i32(value.width);
    i32(value.mode);
}

void PageStreamWriter::brush(const ReportBrush& value)
{
    i32(value.color);
    i32(value.style);
    image(value.pattern);
}

void PageStreamWriter::font(const ReportFont& value)
{
    string(value.name);
    f64(value.size);
    i32(value.color);
    // Packs the four style flags into one byte in the bit order the reader decodes: bold 1, italic
    // 2, underline 4, strikeout 8.
    u8(quint8(value.bold) | quint8(value.italic) << 1 | quint8(value.underline) << 2 |
       quint8(value.strikeout) << 3);
}

void PageStreamWriter::image(const QImage& value)
{
    if (value.isNull()) {
        u8(pagestream::NoImage);
        return;
    }
    // Tiled textures send the same bitmap many times; it is stored once per page.
    const auto known = imageIds.find(value.cacheKey());
    if (known != imageIds.end()) {
        u8(pagestream::SameImage);
        u32(known->second);
        return;
    }
    // Ids are handed out 0, 1, 2 in order of first use, which the reader requires of each
    // NewImage.
    const quint32 id = quint32(imageIds.size());
    imageIds.emplace(value.cacheKey(), id);
    u8(pagestream::NewImage);
    u32(id);
    // Conversion to ARGB32 gives 4 bytes per pixel whatever the source format, which the reader
    // assumes.
    const QImage argb = value.convertToFormat(QImage::Format_ARGB32);
    i32(argb.width());
    i32(argb.height());
    QByteArray pixels;
    pixels.reserve(qsizetype(argb.width()) * argb.height() * 4);
    // Rows are appended without line padding, so the array holds exactly width × height × 4 bytes,
    // as the reader checks.
    for (int y = 0; y < argb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(argb.constScanLine(y)), qsizetype(argb.width()) * 4);
    // QDataStream writes the array with a 4-byte length in front; the reader counts those 4 bytes
    // when it checks the remaining size.
    out << pixels;
    check();
}

void PageStreamWriter::picture(const QPicture& value)
{
    const QRect frame = value.boundingRect();
    // The reader refuses frame values beyond ±4,194,304 pixels.
    i32(frame.x());
    i32(frame.y());
    i32(frame.width());
    i32(frame.height());
    out << QByteArray(value.data(), value.size());
    check();
}

void PageStreamWriter::patchU16(qint64 at, int value)
{
    seek(at);
    u16(value);
    // Returning to the end keeps the device positioned for the next appended record.
    seekToEnd();
}

void PageStreamWriter::patchU32(qint64 at, qint64 value)
{
    seek(at);
    u32(value);
    seekToEnd();
}
