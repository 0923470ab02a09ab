/*
 * Reads the page stream's fields through a QDataStream set up like the writer's, and builds
 * drawing arguments from them. Every read checks the stream status, and each value is tested
 * against a limit before it is used. Any failure goes through damaged(), which throws, so playback
 * stops at the first bad byte. Bitmaps decoded on a page are kept in images, so a SameImage
 * reference can return the earlier copy; forgetImages empties them between pages.
 */
#include "PageStreamReader.h"

#include "PageStreamFormat.h"
#include "ReportError.h"

#include <QIODevice>

namespace {
// Values beyond these do not come from a label; they would only make the painter work for ever.
// Everything a label file may hold and print stays within them, so a page that printed previews:
// positions reach 501 label positions at pitches of 1000 inches, a pen of the widest stored width
// is over 10,000 hundredths of an inch.
constexpr qint32 maxImageSide = 1 << 15;
constexpr double maxInches = 1.0e7;
constexpr double maxPoints = 10000.0;
constexpr double maxPercent = 10000.0;
constexpr qint32 maxPenWidth = 1 << 20;
constexpr qint32 maxPicturePixels = 1 << 22;
} // namespace

PageStreamReader::PageStreamReader(QIODevice* device) : device(device), in(device)
{
    // Version, byte order and float precision must match PageStreamWriter's, or every field after
    // the first mismatch would be read from the wrong bytes.
    in.setVersion(QDataStream::Qt_6_0);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void PageStreamReader::damaged()
{
    throw ReportError(QStringLiteral("The preview pages are damaged."));
}

void PageStreamReader::check()
{
    if (in.status() != QDataStream::Ok) damaged();
}

qint64 PageStreamReader::remaining() const
{
    return device->size() - device->pos();
}

qint64 PageStreamReader::pos() const
{
    return device->pos();
}

void PageStreamReader::seek(qint64 at)
{
    // An offset equal to the size is accepted and means the end. resetStatus clears a past-the-end
    // status left by an earlier read, so reads after the jump start clean.
    if (at < 0 || at > device->size() || !device->seek(at)) damaged();
    in.resetStatus();
}

quint8 PageStreamReader::u8()
{
    quint8 v = 0;
    in >> v;
    check();
    return v;
}

quint16 PageStreamReader::u16()
{
    quint16 v = 0;
    in >> v;
    check();
    return v;
}

quint32 PageStreamReader::u32()
{
    quint32 v = 0;
    in >> v;
    check();
    return v;
}

qint32 PageStreamReader::i32()
{
    qint32 v = 0;
    in >> v;
    check();
    return v;
}

double PageStreamReader::f64()
{
    double v = 0;
    in >> v;
    check();
    return v;
}

qint32 PageStreamReader::ranged(qint32 first, qint32 last)
{
    const qint32 v = i32();
    // Both bounds are inclusive.
    if (v < first || v > last) damaged();
    return v;
}

double PageStreamReader::bounded(double low, double high)
{
    const double v = f64();
    if (!(v >= low && v <= high)) damaged(); // also refuses NaN
    return v;
}

double PageStreamReader::scale()
{
    const double v = bounded(0.0, maxPercent);
    // Zero is refused as well, so a returned scale is always above zero and at most maxPercent.
    if (v == 0.0) damaged();
    return v;
}

QString PageStreamReader::string()
{
    QString v;
    in >> v;
    check();
    return v;
}

QPointF PageStreamReader::point()
{
    const double x = bounded(-maxInches, maxInches);
    return QPointF(x, bounded(-maxInches, maxInches));
}

QRectF PageStreamReader::rect()
{
    const QPointF topLeft = point();
    return QRectF(topLeft, point());
}

QPolygonF PageStreamReader::points()
{
    const quint32 count = u32();
    // Each point is two doubles, 16 bytes. A count of 1,000,000 needs 16,000,000 bytes left on the
    // device; a larger claim is refused before reserve allocates anything.
    if (qint64(count) * 16 > remaining()) damaged();
    QPolygonF v;
    v.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        v << point();
    return v;
}

ReportPen PageStreamReader::pen()
{
    ReportPen v;
    v.color = i32();
    // The enum casts happen only after ranged has confirmed the value lies within the enum's first
    // and last member.
    v.style = TPenStyle(ranged(psSolid, psInsideFrame));
    v.width = ranged(-maxPenWidth, maxPenWidth);
    v.mode = TPenMode(ranged(pmBlack, pmNotXor));
    return v;
}

ReportBrush PageStreamReader::brush()
{
    ReportBrush v;
    v.color = i32();
    v.style = TBrushStyle(ranged(bsSolid, bsDiagCross));
    v.pattern = image();
    return v;
}

ReportFont PageStreamReader::font()
{
    ReportFont v;
    v.name = string();
    v.size = bounded(0.0, maxPoints);
    v.color = i32();
    // The bits match the writer's: 1 bold, 2 italic, 4 underline, 8 strikeout. For example, 5
    // means bold and underlined.
    const quint8 flags = u8();
    v.bold = flags & 1;
    v.italic = flags & 2;
    v.underline = flags & 4;
    v.strikeout = flags & 8;
    return v;
}

QImage PageStreamReader::image()
{
    const quint8 kind = u8();
    if (kind == pagestream::NoImage) return {};
    const quint32 id = u32();
    if (kind == pagestream::SameImage) {
        // A back reference must name an image already decoded on this page.
        if (id >= images.size()) damaged();
        return images[id];
    }
    // New images must arrive numbered 0, 1, 2 and so on, so the id must equal the number of images
    // kept so far.
    if (kind != pagestream::NewImage || id != images.size()) damaged();
    const qint32 width = i32(), height = i32();
    if (width <= 0 || height <= 0 || width > maxImageSide || height > maxImageSide) damaged();
    const qint64 bytes = qint64(width) * height * 4;
    // The pixels come as a QByteArray with a 4-byte length in front. A 100 by 50 image therefore
    // needs 20,000 + 4 bytes left on the device.
    if (bytes + 4 > remaining()) damaged();
    QByteArray pixels;
    in >> pixels;
    check();
    // The length comes from the stream itself, so it must equal width × height × 4 exactly.
    if (pixels.size() != bytes) damaged();
    QImage v(width, height, QImage::Format_ARGB32);
    // A null image means the allocation failed.
    if (v.isNull()) damaged();
    for (int y = 0; y < height; ++y)
        memcpy(v.scanLine(y), pixels.constData() + qint64(y) * width * 4, size_t(width) * 4);
    images.push_back(v);
    return v;
}

QPicture PageStreamReader::picture()
{
    // A label's picture, in pixels of the screen: anything beyond a sheet is not one.
    const qint32 x = ranged(-maxPicturePixels, maxPicturePixels),
                 y = ranged(-maxPicturePixels, maxPicturePixels);
    const qint32 width = ranged(-maxPicturePixels, maxPicturePixels);
    const qint32 height = ranged(-maxPicturePixels, maxPicturePixels);
    QByteArray data;
    in >> data;
    check();
    QPicture v;
    // Qt checks a picture's own signature and checksum when it plays it.
    if (!data.isEmpty()) v.setData(data.constData(), uint(data.size()));
    // The frame stored in the record becomes the replayed picture's bounding rectangle.
    v.setBoundingRect(QRect(x, y, width, height));
    return v;
}
