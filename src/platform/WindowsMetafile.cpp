/*
 * Tells enhanced, placeable and plain Windows metafiles apart by their headers and reads their
 * sizes. A placeable file is converted by dropping its 22-byte header, mapping its box onto an
 * anisotropic window, and replaying each Windows record through WmfTranslator into an EmfWriter.
 * Plain metafiles are scanned for a window setting or drawn coordinates. placeableMetafile writes
 * the 22-byte header in front of a metafile.
 */
#include "WindowsMetafile.h"

#include "Arithmetic.h"
#include "EmfWriter.h"
#include "LittleEndian.h"
#include "MetafileRecords.h"
#include "WmfRecord.h"
#include "WmfTranslator.h"

namespace sw {

using namespace le;
using namespace metafile;

namespace {

constexpr uint32_t placeableKey = 0x9AC6CDD7;
constexpr uint32_t enhancedSignature = 0x464D4520; // " EMF"
constexpr int placeableSize = 22;
constexpr int headerSize = 18;

bool plainHeaderAt(const QByteArray& b, qsizetype at)
{
    // The 18-byte header must fit after at, with type 1 or 2, a header size of 9 words, and
    // version 0x100 or 0x300.
    if (b.size() - at < headerSize) return false;
    const uint16_t type = u16(b, at), words = u16(b, at + 2), version = u16(b, at + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x300 || version == 0x100);
}

} // namespace

bool isEnhancedMetafile(const QByteArray& b)
{
    return b.size() >= 89 && u32(b, 0) == 1 && u32(b, 40) == enhancedSignature;
}

bool isPlaceableMetafile(const QByteArray& b)
{
    return b.size() >= placeableSize + headerSize && u32(b, 0) == placeableKey;
}

bool isPlainWindowsMetafile(const QByteArray& bytes)
{
    return plainHeaderAt(bytes, 0);
}

QSize metafilePixelSize(const QByteArray& b, double ppi)
{
    const auto s32 = [&b](int at) { return double(int32_t(u32(b, at))); };
    const auto s16 = [&b](int at) { return double(int16_t(u16(b, at))); };
    if (isEnhancedMetafile(b))
        return QSize(rnd((s32(32) - s32(24)) * ppi / 2540.0), rnd((s32(36) - s32(28)) * ppi / 2540.0));
    if (!isPlaceableMetafile(b) || u16(b, 14) == 0) return {};
    const double unitsPerInch = u16(b, 14);
    // Box coordinates are signed 16-bit values. For example, 1440 units across at 1440 units per
    // inch and 96 ppi give 96 pixels.
    return QSize(rnd((s16(10) - s16(6)) * ppi / unitsPerInch), rnd((s16(12) - s16(8)) * ppi / unitsPerInch));
}

QByteArray placeableMetafile(const QByteArray& wmf, const QRect& box, int unitsPerInch)
{
    QByteArray header;
    put32(header, placeableKey);
    put16(header, 0); // handle
    // Values are cut to 16 bits, and right and bottom are written exclusive.
    for (const int v : {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()})
        put16(header, uint16_t(int16_t(v)));
    put16(header, uint16_t(unitsPerInch));
    put32(header, 0); // reserved
    uint16_t checksum = 0;
    // The checksum XORs the ten 16-bit words written so far.
    for (int i = 0; i < 10; ++i)
        checksum ^= u16(header, 2 * i);
    put16(header, checksum);
    return header + wmf;
}

QByteArray enhancedFromPlaceableMetafile(const QByteArray& placeable)
{
    if (!isPlaceableMetafile(placeable)) return {};
    const QByteArray wmf = placeable.mid(placeableSize);
    if (!plainHeaderAt(wmf, 0)) return {};
    const auto s = [&placeable](int at) { return int(int16_t(u16(placeable, at))); };
    // Stored right and bottom are exclusive, so one is subtracted for QRect's inclusive corner; a
    // box from 0,0 to 100,50 is 100 by 50.
    const QRect box(QPoint(s(6), s(8)), QPoint(s(10) - 1, s(12) - 1));
    const int unitsPerInch = u16(placeable, 14);
    if (box.width() <= 0 || box.height() <= 0 || unitsPerInch == 0) return {};

    EmfWriter out;
    // The placeable box fills the frame unless the metafile sets its own window.
    out.add(eSetMapMode, {mmAnisotropic});
    out.add(eSetWindowOrg, {box.left(), box.top()});
    out.add(eSetWindowExt, {box.width(), box.height()});
    out.add(eSetViewportOrg, {0, 0});
    out.add(eSetViewportExt, {box.width(), box.height()});
    WmfTranslator translator(out);
    forEachWmfRecord(wmf, [&translator](const WmfRecord& r) { translator.play(r); });
    return out.finish(box, unitsPerInch, translator.handles());
}

std::optional<QRect> plainMetafileBounds(const QByteArray& wmf)
{
    if (!plainHeaderAt(wmf, 0)) return std::nullopt;
    std::optional<QPoint> origin;
    std::optional<QSize> extent;
    QRect drawn;
    forEachWmfRecord(wmf, [&](const WmfRecord& r) {
        // Only the first window origin and extent count. Their parameters hold y before x, hence
        // s(1) then s(0).
        if (r.function == wSetWindowOrg && !origin) origin = QPoint(r.s(1), r.s(0));
        if (r.function == wSetWindowExt && !extent) extent = QSize(r.s(1), r.s(0));
        if (r.function == wRectangle || r.function == wEllipse || r.function == wMoveTo ||
            r.function == wLineTo) {
            const bool box = r.function == wRectangle || r.function == wEllipse;
            // Rectangle and ellipse parameters run bottom, right, top, left; MoveTo and LineTo add
            // a single pixel.
            drawn = drawn.united(box ? QRect(QPoint(r.s(3), r.s(2)), QPoint(r.s(1), r.s(0)))
                                     : QRect(r.s(1), r.s(0), 1, 1));
        }
        // s(0) is the point count, and the points are read only when they all fit in the record.
        if ((r.function == wPolygon || r.function == wPolyline) && 1 + 2 * r.s(0) <= r.words())
            for (int i = 0; i < r.s(0); ++i)
                drawn = drawn.united(QRect(r.s(1 + 2 * i), r.s(2 + 2 * i), 1, 1));
    });
    // A positive window extent wins over the drawn coordinates.
    if (extent && extent->width() > 0 && extent->height() > 0)
        return QRect(origin.value_or(QPoint()), *extent);
    if (drawn.isValid() && !drawn.isEmpty()) return drawn;
    return std::nullopt;
}

} // namespace sw
