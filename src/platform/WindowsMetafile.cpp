#include "WindowsMetafile.h"

#include "Arithmetic.h"
#include "Win1252.h"

#include <QtEndian>
#include <algorithm>
#include <set>
#include <vector>

namespace sw {

namespace {

constexpr uint32_t placeableKey = 0x9AC6CDD7;
constexpr uint32_t enhancedSignature = 0x464D4520; // " EMF"
constexpr int placeableSize = 22;
constexpr int headerSize = 18;
// The object table of a Windows metafile is indexed by 16-bit numbers.
constexpr int maxObjects = 65535;

// Windows metafile record functions.
enum : uint16_t {
    wEof = 0x0000,
    wSaveDC = 0x001E,
    wSetBkMode = 0x0102,
    wSetMapMode = 0x0103,
    wSetRop2 = 0x0104,
    wSetPolyFillMode = 0x0106,
    wSetStretchBltMode = 0x0107,
    wRestoreDC = 0x0127,
    wSelectObject = 0x012D,
    wSetTextAlign = 0x012E,
    wDibCreatePatternBrush = 0x0142,
    wDeleteObject = 0x01F0,
    wCreatePatternBrush = 0x01F9,
    wCreatePalette = 0x00F7,
    wSetBkColor = 0x0201,
    wSetTextColor = 0x0209,
    wSetWindowOrg = 0x020B,
    wSetWindowExt = 0x020C,
    wSetViewportOrg = 0x020D,
    wSetViewportExt = 0x020E,
    wOffsetWindowOrg = 0x020F,
    wOffsetViewportOrg = 0x0211,
    wLineTo = 0x0213,
    wMoveTo = 0x0214,
    wCreatePenIndirect = 0x02FA,
    wCreateFontIndirect = 0x02FB,
    wCreateBrushIndirect = 0x02FC,
    wPolygon = 0x0324,
    wPolyline = 0x0325,
    wScaleWindowExt = 0x0410,
    wScaleViewportExt = 0x0412,
    wExcludeClipRect = 0x0415,
    wIntersectClipRect = 0x0416,
    wEllipse = 0x0418,
    wRectangle = 0x041B,
    wSetPixel = 0x041F,
    wTextOut = 0x0521,
    wPolyPolygon = 0x0538,
    wRoundRect = 0x061C,
    wPatBlt = 0x061D,
    wCreateRegion = 0x06FF,
    wArc = 0x0817,
    wPie = 0x081A,
    wChord = 0x0830,
    wDibBitBlt = 0x0940,
    wExtTextOut = 0x0A32,
    wDibStretchBlt = 0x0B41,
    wStretchDib = 0x0F43,
};

// Enhanced metafile record types.
enum : uint32_t {
    eHeader = 1,
    eSetWindowExt = 9,
    eSetWindowOrg = 10,
    eSetViewportExt = 11,
    eSetViewportOrg = 12,
    eEof = 14,
    eSetPixel = 15,
    eSetMapMode = 17,
    eSetBkMode = 18,
    eSetPolyFillMode = 19,
    eSetRop2 = 20,
    eSetStretchBltMode = 21,
    eSetTextAlign = 22,
    eSetTextColor = 24,
    eSetBkColor = 25,
    eMoveTo = 27,
    eExcludeClipRect = 29,
    eIntersectClipRect = 30,
    eScaleViewportExt = 31,
    eScaleWindowExt = 32,
    eSaveDC = 33,
    eRestoreDC = 34,
    eSelectObject = 37,
    eCreatePen = 38,
    eCreateBrush = 39,
    eDeleteObject = 40,
    eEllipse = 42,
    eRectangle = 43,
    eRoundRect = 44,
    eArc = 45,
    eChord = 46,
    ePie = 47,
    eLineTo = 54,
    eBitBlt = 76,
    eStretchDibits = 81,
    eCreateFont = 82,
    eExtTextOutW = 84,
    ePolygon16 = 86,
    ePolyline16 = 87,
    ePolyPolygon16 = 91,
    eCreateDibPatternBrush = 94,
};

constexpr int mmAnisotropic = 8;
constexpr uint16_t etoOpaque = 2, etoClipped = 4, etoGlyphIndex = 0x10;
constexpr int symbolCharset = 2;

uint16_t u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

uint32_t u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

void put32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put16(QByteArray& out, uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void pad4(QByteArray& out)
{
    while (out.size() % 4)
        out.append('\0');
}

// One record of a Windows metafile: its function and its parameter words, bounds-checked.
class WmfRecord {
public:
    WmfRecord(uint16_t function, const QByteArray& params) : function(function), params(params) {}

    uint16_t function;
    int words() const { return int(params.size() / 2); }
    int16_t s(int i) const { return i < words() ? int16_t(u16(params, 2 * i)) : 0; }
    uint16_t u(int i) const { return i < words() ? u16(params, 2 * i) : 0; }
    uint32_t colour(int i) const { return uint32_t(u(i)) | uint32_t(u(i + 1)) << 16; }
    QByteArray from(int word) const { return word < words() ? params.mid(2 * word) : QByteArray(); }

private:
    const QByteArray& params;
};

// Walks the records after the metafile header; stops at the end record or at one that does not fit.
template <class Visit> void forEachRecord(const QByteArray& wmf, Visit&& visit)
{
    qsizetype at = u16(wmf, 2) * 2; // the header's own size, in words
    QByteArray params;
    while (at + 6 <= wmf.size()) {
        const qint64 bytes = qint64(u32(wmf, at)) * 2;
        const uint16_t function = u16(wmf, at + 4);
        if (bytes < 6 || bytes > wmf.size() - at || function == wEof) return;
        params = wmf.mid(at + 6, bytes - 6);
        visit(WmfRecord(function, params));
        at += bytes;
    }
}

bool plainHeaderAt(const QByteArray& b, qsizetype at)
{
    if (b.size() - at < headerSize) return false;
    const uint16_t type = u16(b, at), words = u16(b, at + 2), version = u16(b, at + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x300 || version == 0x100);
}

// The records of the enhanced metafile being written, and its header at the end.
class EmfWriter {
public:
    void add(uint32_t type, std::initializer_list<int32_t> values, const QByteArray& tail = {})
    {
        QByteArray payload;
        for (const int32_t v : values)
            put32(payload, uint32_t(v));
        addRaw(type, payload + tail);
    }

    void addRaw(uint32_t type, QByteArray payload)
    {
        pad4(payload);
        put32(body, type);
        put32(body, uint32_t(payload.size() + 8));
        body += payload;
        ++records;
    }

    QByteArray finish(const QRect& box, int unitsPerInch, int handles)
    {
        add(eEof, {0, 16, 20});
        // "Stickwell" and the two terminating zeros, as a description is stored.
        QByteArray description;
        for (const char c : QByteArrayLiteral("Stickwell"))
            put16(description, uint16_t(c));
        put16(description, 0);
        put16(description, 0);
        pad4(description);
        constexpr int fixedSize = 108;
        const int w = box.width(), h = box.height();
        const auto mm = [unitsPerInch](int units) {
            return std::max(1, int(qint64(units) * 254 / (unitsPerInch * 10)));
        };
        QByteArray header;
        for (const int32_t v : {1, fixedSize + int(description.size()), 0, 0, w, h, 0, 0,
                                int(qint64(w) * 2540 / unitsPerInch), int(qint64(h) * 2540 / unitsPerInch)})
            put32(header, uint32_t(v));
        put32(header, 0x464D4520);
        put32(header, 0x10000);
        put32(header, uint32_t(fixedSize + description.size() + body.size()));
        put32(header, records + 1);
        put16(header, uint16_t(std::min(handles, 65535)));
        put16(header, 0);
        for (const int32_t v : {11, fixedSize, 0, std::max(1, w), std::max(1, h), mm(w), mm(h), 0, 0, 0,
                                mm(w) * 1000, mm(h) * 1000})
            put32(header, uint32_t(v));
        return header + description + body;
    }

private:
    QByteArray body;
    uint32_t records = 0;
};

// The size of a device-independent bitmap's header and colour table; nothing when they do not fit.
std::optional<qsizetype> bitmapInfoSize(const QByteArray& dib, int usage)
{
    if (dib.size() < 12) return std::nullopt;
    const uint32_t size = u32(dib, 0);
    qint64 colours = 0, entry = usage == 1 ? 2 : 4, extra = 0;
    if (size == 12) {
        const int bits = u16(dib, 10);
        colours = bits <= 8 ? 1 << bits : 0;
        entry = usage == 1 ? 2 : 3;
    } else if (size >= 40 && size <= uint32_t(dib.size())) {
        const int bits = u16(dib, 14);
        const uint32_t used = u32(dib, 32);
        colours = used ? qint64(used) : (bits <= 8 ? 1 << bits : 0);
        if (size == 40 && u32(dib, 16) == 3) extra = 12; // the three masks of a bit-fields bitmap
    } else {
        return std::nullopt;
    }
    const qint64 total = qint64(size) + colours * entry + extra;
    if (colours > 65536 || total > dib.size()) return std::nullopt;
    return qsizetype(total);
}

QByteArray points16(const WmfRecord& r, int firstWord, int count, QRect& bounds)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const int x = r.s(firstWord + 2 * i), y = r.s(firstWord + 2 * i + 1);
        put16(out, uint16_t(x));
        put16(out, uint16_t(y));
        bounds = i == 0 ? QRect(x, y, 1, 1) : bounds.united(QRect(x, y, 1, 1));
    }
    return out;
}

// Plays the records of a Windows metafile into the enhanced metafile writer.
class Translator {
public:
    explicit Translator(EmfWriter& out) : out(out) {}

    int handles() const { return int(objects.size()) + 1; }

    void play(const WmfRecord& r)
    {
        if (playState(r) || playObject(r) || playDrawing(r)) return;
        playBitmap(r);
    }

private:
    enum class Kind : uint8_t { Free, Emitted, Placeholder };
    struct Slot {
        Kind kind = Kind::Free;
        bool font = false;
        uint8_t charset = 0;
    };

    // WMF record order is y before x for points and bottom-right before top-left for boxes.
    bool playState(const WmfRecord& r)
    {
        switch (r.function) {
        case wSaveDC:
            out.add(eSaveDC, {});
            return true;
        case wRestoreDC:
            out.add(eRestoreDC, {r.s(0)});
            return true;
        case wSetBkMode:
            out.add(eSetBkMode, {r.u(0)});
            return true;
        case wSetMapMode:
            out.add(eSetMapMode, {r.u(0)});
            return true;
        case wSetRop2:
            out.add(eSetRop2, {r.u(0)});
            return true;
        case wSetPolyFillMode:
            out.add(eSetPolyFillMode, {r.u(0)});
            return true;
        case wSetStretchBltMode:
            out.add(eSetStretchBltMode, {r.u(0)});
            return true;
        case wSetTextAlign:
            out.add(eSetTextAlign, {r.u(0)});
            return true;
        case wSetBkColor:
            out.add(eSetBkColor, {int32_t(r.colour(0))});
            return true;
        case wSetTextColor:
            out.add(eSetTextColor, {int32_t(r.colour(0))});
            return true;
        case wSetWindowOrg:
            setWindowOrg(QPoint(r.s(1), r.s(0)));
            return true;
        case wOffsetWindowOrg:
            setWindowOrg(windowOrg + QPoint(r.s(1), r.s(0)));
            return true;
        case wSetWindowExt:
            out.add(eSetWindowExt, {r.s(1), r.s(0)});
            return true;
        case wSetViewportOrg:
            setViewportOrg(QPoint(r.s(1), r.s(0)));
            return true;
        case wOffsetViewportOrg:
            setViewportOrg(viewportOrg + QPoint(r.s(1), r.s(0)));
            return true;
        case wSetViewportExt:
            out.add(eSetViewportExt, {r.s(1), r.s(0)});
            return true;
        case wScaleWindowExt:
            out.add(eScaleWindowExt, {r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        case wScaleViewportExt:
            out.add(eScaleViewportExt, {r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        case wIntersectClipRect:
            out.add(eIntersectClipRect, {r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        case wExcludeClipRect:
            out.add(eExcludeClipRect, {r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        default:
            return false;
        }
    }

    bool playObject(const WmfRecord& r)
    {
        switch (r.function) {
        case wCreatePenIndirect:
            create(Kind::Emitted, [&](int h) {
                out.add(eCreatePen, {h, r.u(0), r.s(1), r.s(2), int32_t(r.colour(3))});
            });
            return true;
        case wCreateBrushIndirect:
            create(Kind::Emitted, [&](int h) {
                out.add(eCreateBrush, {h, r.u(0), int32_t(r.colour(1)), r.u(3)});
            });
            return true;
        case wCreateFontIndirect:
            createFont(r);
            return true;
        case wDibCreatePatternBrush:
            createPatternBrush(r);
            return true;
        case wCreatePalette:
        case wCreateRegion:
        case wCreatePatternBrush:
            create(Kind::Placeholder, [](int) {});
            return true;
        case wSelectObject:
            selectObject(r.u(0));
            return true;
        case wDeleteObject:
            deleteObject(r.u(0));
            return true;
        default:
            return false;
        }
    }

    bool playDrawing(const WmfRecord& r)
    {
        switch (r.function) {
        case wMoveTo:
            out.add(eMoveTo, {r.s(1), r.s(0)});
            return true;
        case wLineTo:
            out.add(eLineTo, {r.s(1), r.s(0)});
            return true;
        case wSetPixel:
            out.add(eSetPixel, {r.s(3), r.s(2), int32_t(r.colour(0))});
            return true;
        case wRectangle:
            out.add(eRectangle, {r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        case wEllipse:
            out.add(eEllipse, {r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        case wRoundRect:
            out.add(eRoundRect, {r.s(5), r.s(4), r.s(3), r.s(2), r.s(1), r.s(0)});
            return true;
        case wArc:
            arc(eArc, r);
            return true;
        case wPie:
            arc(ePie, r);
            return true;
        case wChord:
            arc(eChord, r);
            return true;
        case wPolygon:
            poly(ePolygon16, r);
            return true;
        case wPolyline:
            poly(ePolyline16, r);
            return true;
        case wPolyPolygon:
            polyPolygon(r);
            return true;
        case wTextOut:
            textOut(r);
            return true;
        case wExtTextOut:
            extTextOut(r);
            return true;
        default:
            return false;
        }
    }

    void playBitmap(const WmfRecord& r)
    {
        switch (r.function) {
        case wStretchDib: // rop, usage, source h w y x, destination h w y x, bitmap
            stretchDib(r.from(11), r.u(2), r.colour(0), QRect(r.s(10), r.s(9), r.s(8), r.s(7)),
                       QRect(r.s(6), r.s(5), r.s(4), r.s(3)));
            break;
        case wDibStretchBlt: // rop, source h w y x, destination h w y x, bitmap
            if (r.words() > 11)
                stretchDib(r.from(10), 0, r.colour(0), QRect(r.s(9), r.s(8), r.s(7), r.s(6)),
                           QRect(r.s(5), r.s(4), r.s(3), r.s(2)));
            else
                patBlt(r.colour(0), QRect(r.s(10), r.s(9), r.s(8), r.s(7)));
            break;
        case wDibBitBlt: // rop, source y x, height width, destination y x, bitmap
            if (r.words() > 9)
                stretchDib(r.from(8), 0, r.colour(0), QRect(r.s(7), r.s(6), r.s(5), r.s(4)),
                           QRect(r.s(3), r.s(2), r.s(5), r.s(4)));
            else
                patBlt(r.colour(0), QRect(r.s(8), r.s(7), r.s(6), r.s(5)));
            break;
        case wPatBlt:
            patBlt(r.colour(0), QRect(r.s(5), r.s(4), r.s(3), r.s(2)));
            break;
        default:
            break; // records that draw nothing or are too rare to matter
        }
    }

    void setWindowOrg(QPoint at)
    {
        windowOrg = at;
        out.add(eSetWindowOrg, {at.x(), at.y()});
    }

    void setViewportOrg(QPoint at)
    {
        viewportOrg = at;
        out.add(eSetViewportOrg, {at.x(), at.y()});
    }

    // A new object takes the lowest free place of the table, as the metafile's own player does.
    template <class Write> void create(Kind kind, Write&& write)
    {
        int index = int(objects.size());
        if (!freed.empty()) {
            index = *freed.begin();
            freed.erase(freed.begin());
        } else if (index >= maxObjects) {
            return;
        } else {
            objects.emplace_back();
        }
        objects[size_t(index)] = Slot{kind, false, 0};
        write(index + 1); // handle 0 of an enhanced metafile is the metafile itself
    }

    void createFont(const WmfRecord& r)
    {
        const QByteArray font = r.from(0);
        QByteArray logFont;
        for (int i = 0; i < 5; ++i)
            put32(logFont, uint32_t(int32_t(r.s(i))));
        logFont += font.mid(10, 8).leftJustified(8, '\0');
        QByteArray face = font.mid(18, 32);
        face.truncate(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
        const QString name = decodeWin1252(face);
        logFont +=
            QByteArray(reinterpret_cast<const char*>(name.utf16()), name.size() * 2).leftJustified(64, '\0');
        const uint8_t charset = font.size() > 13 ? uint8_t(font[13]) : 0;
        create(Kind::Emitted, [&](int h) {
            QByteArray payload;
            put32(payload, uint32_t(h));
            out.addRaw(eCreateFont, payload + logFont.leftJustified(320, '\0'));
            objects[size_t(h - 1)].font = true;
            objects[size_t(h - 1)].charset = charset;
        });
    }

    void createPatternBrush(const WmfRecord& r)
    {
        const QByteArray dib = r.from(2);
        const auto info = bitmapInfoSize(dib, r.u(1));
        create(Kind::Emitted, [&](int h) {
            if (!info) return out.add(eCreateBrush, {h, 1, 0, 0}); // a hollow brush in its place
            constexpr int fixed = 8 + 24;
            out.add(eCreateDibPatternBrush,
                    {h, r.u(1), fixed, int32_t(*info), fixed + int32_t(*info), int32_t(dib.size() - *info)},
                    dib);
        });
    }

    void selectObject(int index)
    {
        if (index >= int(objects.size()) || objects[size_t(index)].kind != Kind::Emitted) return;
        out.add(eSelectObject, {index + 1});
        if (objects[size_t(index)].font) textCharset = objects[size_t(index)].charset;
    }

    void deleteObject(int index)
    {
        if (index >= int(objects.size()) || objects[size_t(index)].kind == Kind::Free) return;
        if (objects[size_t(index)].kind == Kind::Emitted) out.add(eDeleteObject, {index + 1});
        objects[size_t(index)] = Slot();
        freed.insert(index);
    }

    void arc(uint32_t type, const WmfRecord& r)
    {
        out.add(type, {r.s(7), r.s(6), r.s(5), r.s(4), r.s(3), r.s(2), r.s(1), r.s(0)});
    }

    void poly(uint32_t type, const WmfRecord& r)
    {
        const int count = r.s(0);
        if (count <= 0 || 1 + 2 * count > r.words()) return;
        QRect bounds;
        const QByteArray points = points16(r, 1, count, bounds);
        out.add(type, {bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), count}, points);
    }

    void polyPolygon(const WmfRecord& r)
    {
        const int polygons = r.u(0);
        if (polygons == 0 || 1 + polygons > r.words()) return;
        QByteArray counts;
        int total = 0;
        for (int i = 0; i < polygons; ++i) {
            total += r.u(1 + i);
            put32(counts, r.u(1 + i));
        }
        if (1 + polygons + 2 * total > r.words()) return;
        QRect bounds;
        const QByteArray points = points16(r, 1 + polygons, total, bounds);
        out.add(ePolyPolygon16,
                {bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), polygons, total},
                counts + points);
    }

    void textOut(const WmfRecord& r)
    {
        const int count = r.u(0);
        const int at = 1 + (count + 1) / 2;
        if (at + 2 > r.words()) return;
        text(QPoint(r.s(at + 1), r.s(at)), r.from(1).left(count), 0, QRect(), QByteArray());
    }

    void extTextOut(const WmfRecord& r)
    {
        const int count = r.u(2), options = r.u(3);
        const bool hasRect = options & (etoOpaque | etoClipped);
        const int first = hasRect ? 8 : 4;
        if (first + (count + 1) / 2 > r.words()) return;
        const QRect box = hasRect ? QRect(QPoint(r.s(4), r.s(5)), QPoint(r.s(6) - 1, r.s(7) - 1)) : QRect();
        const int dxAt = first + (count + 1) / 2;
        QByteArray dx;
        if (dxAt + count <= r.words())
            for (int i = 0; i < count; ++i)
                put32(dx, uint32_t(int32_t(r.s(dxAt + i))));
        // Glyph numbers mean nothing without the font they came from: the bytes are taken as characters.
        text(QPoint(r.s(1), r.s(0)), r.from(first).left(count), options & ~etoGlyphIndex, box, dx);
    }

    void text(QPoint at, const QByteArray& ansi, int options, const QRect& box, const QByteArray& dx)
    {
        QString string;
        if (textCharset == symbolCharset)
            for (const char c : ansi)
                string += QChar(0xF000 + uint8_t(c)); // symbol fonts' private codes
        else
            string = decodeWin1252(ansi);
        QByteArray chars(reinterpret_cast<const char*>(string.utf16()), string.size() * 2);
        pad4(chars);
        constexpr int stringOffset = 76;
        const int dxOffset = dx.isEmpty() ? 0 : stringOffset + int(chars.size());
        const QRect rect = box.isNull() ? QRect(QPoint(0, 0), QPoint(-1, -1)) : box;
        QByteArray payload;
        for (const int32_t v : {0, 0, -1, -1, 1})
            put32(payload, uint32_t(v));
        const float scale = 1.0f;
        for (int i = 0; i < 2; ++i)
            payload.append(reinterpret_cast<const char*>(&scale), 4);
        for (const int32_t v : {at.x(), at.y(), int(string.size()), stringOffset, options, rect.left(),
                                rect.top(), rect.right() + 1, rect.bottom() + 1, dxOffset})
            put32(payload, uint32_t(v));
        out.addRaw(eExtTextOutW, payload + chars + dx);
    }

    void stretchDib(const QByteArray& dib, int usage, uint32_t rop, QRect source, QRect target)
    {
        const auto info = bitmapInfoSize(dib, usage);
        if (!info) return;
        constexpr int fixed = 80;
        out.add(eStretchDibits,
                {target.left(), target.top(), target.right(), target.bottom(), target.left(), target.top(),
                 source.left(), source.top(), source.width(), source.height(), fixed, int32_t(*info),
                 fixed + int32_t(*info), int32_t(dib.size() - *info), usage, int32_t(rop), target.width(),
                 target.height()},
                dib);
    }

    // A rectangle filled with the current brush, without a source bitmap.
    void patBlt(uint32_t rop, QRect box)
    {
        out.add(eBitBlt, {box.left(),
                          box.top(),
                          box.right(),
                          box.bottom(),
                          box.left(),
                          box.top(),
                          box.width(),
                          box.height(),
                          int32_t(rop),
                          0,
                          0,
                          0x3F800000,
                          0,
                          0,
                          0x3F800000,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0});
    }

    EmfWriter& out;
    std::vector<Slot> objects;
    std::set<int> freed; // free places below the end of the table
    QPoint windowOrg, viewportOrg;
    uint8_t textCharset = 0;
};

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
    return QSize(rnd((s16(10) - s16(6)) * ppi / unitsPerInch), rnd((s16(12) - s16(8)) * ppi / unitsPerInch));
}

QByteArray placeableMetafile(const QByteArray& wmf, const QRect& box, int unitsPerInch)
{
    QByteArray header;
    put32(header, placeableKey);
    put16(header, 0); // handle
    for (const int v : {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()})
        put16(header, uint16_t(int16_t(v)));
    put16(header, uint16_t(unitsPerInch));
    put32(header, 0); // reserved
    uint16_t checksum = 0;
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
    Translator translator(out);
    forEachRecord(wmf, [&translator](const WmfRecord& r) { translator.play(r); });
    return out.finish(box, unitsPerInch, translator.handles());
}

std::optional<QRect> plainMetafileBounds(const QByteArray& wmf)
{
    if (!plainHeaderAt(wmf, 0)) return std::nullopt;
    std::optional<QPoint> origin;
    std::optional<QSize> extent;
    QRect drawn;
    forEachRecord(wmf, [&](const WmfRecord& r) {
        if (r.function == wSetWindowOrg && !origin) origin = QPoint(r.s(1), r.s(0));
        if (r.function == wSetWindowExt && !extent) extent = QSize(r.s(1), r.s(0));
        if (r.function == wRectangle || r.function == wEllipse || r.function == wMoveTo ||
            r.function == wLineTo) {
            const bool box = r.function == wRectangle || r.function == wEllipse;
            drawn = drawn.united(box ? QRect(QPoint(r.s(3), r.s(2)), QPoint(r.s(1), r.s(0)))
                                     : QRect(r.s(1), r.s(0), 1, 1));
        }
        if ((r.function == wPolygon || r.function == wPolyline) && 1 + 2 * r.s(0) <= r.words())
            for (int i = 0; i < r.s(0); ++i)
                drawn = drawn.united(QRect(r.s(1 + 2 * i), r.s(2 + 2 * i), 1, 1));
    });
    if (extent && extent->width() > 0 && extent->height() > 0)
        return QRect(origin.value_or(QPoint()), *extent);
    if (drawn.isValid() && !drawn.isEmpty()) return drawn;
    return std::nullopt;
}

} // namespace sw
