/*
 * Turns the records of a Windows metafile into enhanced metafile records written to `out`. play
 * offers each record to playState, playObject and playDrawing in that order, each claiming it by
 * returning true, and playBitmap takes the rest, dropping what it does not know. Objects go
 * through create, whose `objects` table and `freed` set give each object the place the metafile's
 * numbering expects; that place + 1 is written as the handle. selectObject and deleteObject check
 * that table before writing. The window and viewport origins and the selected font's character set
 * are kept between records because offset records and text depend on them.
 */
#include "WmfTranslator.h"

#include "LittleEndian.h"
#include "MetafileRecords.h"
#include "Win1252.h"

#include <optional>

namespace sw {

using namespace le;
using namespace metafile;

namespace {

// The object table of a Windows metafile is indexed by 16-bit numbers.
constexpr int maxObjects = 65535;

// The size of a device-independent bitmap's header and colour table; nothing when they do not fit.
std::optional<qsizetype> bitmapInfoSize(const QByteArray& dib, int usage)
{
    // Twelve bytes is the smallest header whose fields are read here; a header of 40 bytes or more
    // is taken only when it fits in the bytes, which keeps the reads at offsets 14, 16 and 32 in
    // range.
    if (dib.size() < 12) return std::nullopt;
    const uint32_t size = u32(dib, 0);
    // Colour table entries are 2 bytes when usage is 1 and 4 otherwise; the 12-byte header form
    // below uses 3 for the second case.
    qint64 colours = 0, entry = usage == 1 ? 2 : 4, extra = 0;
    if (size == 12) {
        const int bits = u16(dib, 10);
        // A depth of 8 bits or fewer gives 1 << bits entries (256 at 8 bits); deeper bitmaps have
        // no table.
        colours = bits <= 8 ? 1 << bits : 0;
        entry = usage == 1 ? 2 : 3;
    } else if (size >= 40 && size <= uint32_t(dib.size())) {
        const int bits = u16(dib, 14);
        const uint32_t used = u32(dib, 32);
        // A nonzero used-colour count replaces the count the bit depth implies.
        colours = used ? qint64(used) : (bits <= 8 ? 1 << bits : 0);
        if (size == 40 && u32(dib, 16) == 3) extra = 12; // the three masks of a bit-fields bitmap
    } else {
        return std::nullopt;
    }
    // Worked in 64 bits so a huge used-colour count cannot overflow: a 40-byte header at 8 bits,
    // no used count, usage 0, gives 40 + 256 * 4 = 1064.
    const qint64 total = qint64(size) + colours * entry + extra;
    // Over 65536 entries or past the end of the bytes is refused, so callers can take the pixels
    // as everything after the returned size.
    if (colours > 65536 || total > dib.size()) return std::nullopt;
    return qsizetype(total);
}

// Copies `count` points, each an x word then a y word from firstWord on, as 16-bit pairs and sets
// `bounds` to the smallest rectangle holding them; the first point replaces what `bounds` held.
// Points (2,3) and (5,1) give left 2, top 1, right 5, bottom 3. With count 0 the output is empty
// and `bounds` is left untouched.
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

} // namespace

void WmfTranslator::play(const WmfRecord& r)
{
    // Each helper claims only its own functions, so at most one writes for a record.
    if (playState(r) || playObject(r) || playDrawing(r)) return;
    playBitmap(r);
}

// WMF record order is y before x for points and bottom-right before top-left for boxes.
bool WmfTranslator::playState(const WmfRecord& r)
{
    switch (r.function) {
    case wSaveDC:
        out.add(eSaveDC, {});
        return true;
    case wRestoreDC:
        // Read signed, so a negative value keeps its sign.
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
        // Goes through setWindowOrg so windowOrg stays the base a later offset record adds to.
        setWindowOrg(QPoint(r.s(1), r.s(0)));
        return true;
    case wOffsetWindowOrg:
        // An offset becomes an absolute origin: from (10,20), word 0 = 5 and word 1 = 3 set
        // (13,25).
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
        // The four words are written last first, turning the metafile's order into the enhanced
        // one.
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

bool WmfTranslator::playObject(const WmfRecord& r)
{
    switch (r.function) {
    case wCreatePenIndirect:
        // The lambda runs inside create while `r` is alive, and only when a table place was found.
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
        // Untranslatable objects still take a place so later objects' indices match the
        // metafile's; selecting a placeholder writes nothing and deleting it only frees the place.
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

bool WmfTranslator::playDrawing(const WmfRecord& r)
{
    switch (r.function) {
    case wMoveTo:
        out.add(eMoveTo, {r.s(1), r.s(0)});
        return true;
    case wLineTo:
        out.add(eLineTo, {r.s(1), r.s(0)});
        return true;
    case wSetPixel:
        // The colour takes words 0 and 1, so the point's y and x are words 2 and 3.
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

void WmfTranslator::playBitmap(const WmfRecord& r)
{
    switch (r.function) {
    // The bitmap starts after the eleven fixed words.
    case wStretchDib: // rop, usage, source h w y x, destination h w y x, bitmap
        stretchDib(r.from(11), r.u(2), r.colour(0), QRect(r.s(10), r.s(9), r.s(8), r.s(7)),
                   QRect(r.s(6), r.s(5), r.s(4), r.s(3)));
        break;
    case wDibStretchBlt: // rop, source h w y x, destination h w y x, bitmap
        // Eleven words is the whole record when no bitmap follows; it then only fills the box in
        // words 7 to 10, played as patBlt.
        if (r.words() > 11)
            stretchDib(r.from(10), 0, r.colour(0), QRect(r.s(9), r.s(8), r.s(7), r.s(6)),
                       QRect(r.s(5), r.s(4), r.s(3), r.s(2)));
        else
            patBlt(r.colour(0), QRect(r.s(10), r.s(9), r.s(8), r.s(7)));
        break;
    case wDibBitBlt: // rop, source y x, height width, destination y x, bitmap
        // Nine words is the form with no bitmap. A plain blit does not scale, so both rectangles
        // take the same width and height words, 5 and 4.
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

void WmfTranslator::setWindowOrg(QPoint at)
{
    // Kept so OffsetWindowOrg can add to the origin last written.
    windowOrg = at;
    out.add(eSetWindowOrg, {at.x(), at.y()});
}

void WmfTranslator::setViewportOrg(QPoint at)
{
    viewportOrg = at;
    out.add(eSetViewportOrg, {at.x(), at.y()});
}

// A new object takes the lowest free place of the table, as the metafile's own player does.
template <class Write> void WmfTranslator::create(Kind kind, Write&& write)
{
    // A new place at the end unless one was freed; std::set is ordered, so begin() is the lowest.
    // With 3 places and place 1 freed, the object gets place 1 and handle 2.
    int index = int(objects.size());
    if (!freed.empty()) {
        index = *freed.begin();
        freed.erase(freed.begin());
    } else if (index >= maxObjects) {
        // A full table with nothing freed drops the object: write is not called and nothing is
        // emitted.
        return;
    } else {
        objects.emplace_back();
    }
    // Resets the slot, clearing a font flag left by the place's previous object.
    objects[size_t(index)] = Slot{kind, false, 0};
    write(index + 1); // handle 0 of an enhanced metafile is the metafile itself
}

void WmfTranslator::createFont(const WmfRecord& r)
{
    const QByteArray font = r.from(0);
    QByteArray logFont;
    for (int i = 0; i < 5; ++i)
        put32(logFont, uint32_t(int32_t(r.s(i))));
    // Bytes 10 to 17 are eight single-byte fields copied as they are, zero-padded when the record
    // is short.
    logFont += font.mid(10, 8).leftJustified(8, '\0');
    QByteArray face = font.mid(18, 32);
    // The face name is at most 32 bytes from offset 18 and ends at its first zero byte, if any; it
    // is written as UTF-16 padded to 64 bytes.
    face.truncate(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
    const QString name = decodeWin1252(face);
    logFont +=
        QByteArray(reinterpret_cast<const char*>(name.utf16()), name.size() * 2).leftJustified(64, '\0');
    // Byte 13 is among the bytes copied above; it is kept so selecting this font can set
    // textCharset.
    const uint8_t charset = font.size() > 13 ? uint8_t(font[13]) : 0;
    create(Kind::Emitted, [&](int h) {
        QByteArray payload;
        put32(payload, uint32_t(h));
        out.addRaw(eCreateFont, payload + logFont.leftJustified(320, '\0'));
        // h - 1 is the table place again. The flags are set here, after create reset the slot; set
        // before create, they would be wiped.
        objects[size_t(h - 1)].font = true;
        objects[size_t(h - 1)].charset = charset;
    });
}

void WmfTranslator::createPatternBrush(const WmfRecord& r)
{
    const QByteArray dib = r.from(2);
    const auto info = bitmapInfoSize(dib, r.u(1));
    create(Kind::Emitted, [&](int h) {
        // A bitmap that does not fit still writes a brush under handle h, so later select and
        // delete records find an object.
        if (!info) return out.add(eCreateBrush, {h, 1, 0, 0}); // a hollow brush in its place
        // The bitmap lies right after the fields: 8 bytes of record header plus the six 4-byte
        // values written here; its pixels follow the header and colour table and take the rest of
        // the bytes.
        constexpr int fixed = 8 + 24;
        out.add(eCreateDibPatternBrush,
                {h, r.u(1), fixed, int32_t(*info), fixed + int32_t(*info), int32_t(dib.size() - *info)}, dib);
    });
}

void WmfTranslator::selectObject(int index)
{
    if (index >= int(objects.size()) || objects[size_t(index)].kind != Kind::Emitted) return;
    out.add(eSelectObject, {index + 1});
    // Only a font changes textCharset; selecting a pen or brush leaves it as it was.
    if (objects[size_t(index)].font) textCharset = objects[size_t(index)].charset;
}

void WmfTranslator::deleteObject(int index)
{
    // Out of range or already free is ignored, so deleting twice writes one record and frees the
    // place once.
    if (index >= int(objects.size()) || objects[size_t(index)].kind == Kind::Free) return;
    if (objects[size_t(index)].kind == Kind::Emitted) out.add(eDeleteObject, {index + 1});
    objects[size_t(index)] = Slot();
    freed.insert(index);
}

void WmfTranslator::arc(uint32_t type, const WmfRecord& r)
{
    // Reversed, the eight words give the box as left, top, right, bottom, then the two end points,
    // each x before y.
    out.add(type, {r.s(7), r.s(6), r.s(5), r.s(4), r.s(3), r.s(2), r.s(1), r.s(0)});
}

void WmfTranslator::poly(uint32_t type, const WmfRecord& r)
{
    // Word 0 is the point count; zero or less, or points past the record, drop the record. Three
    // points need 1 + 2 * 3 = 7 words.
    const int count = r.s(0);
    if (count <= 0 || 1 + 2 * count > r.words()) return;
    QRect bounds;
    const QByteArray points = points16(r, 1, count, bounds);
    out.add(type, {bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), count}, points);
}

void WmfTranslator::polyPolygon(const WmfRecord& r)
{
    // Word 0 is the number of polygons, the next words their point counts, each widened to 32
    // bits; the points follow all the counts.
    const int polygons = r.u(0);
    if (polygons == 0 || 1 + polygons > r.words()) return;
    QByteArray counts;
    int total = 0;
    for (int i = 0; i < polygons; ++i) {
        total += r.u(1 + i);
        put32(counts, r.u(1 + i));
    }
    // Polygons of 3 and 4 points need 1 + 2 + 2 * 7 = 17 words.
    if (1 + polygons + 2 * total > r.words()) return;
    QRect bounds;
    const QByteArray points = points16(r, 1 + polygons, total, bounds);
    out.add(ePolyPolygon16, {bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), polygons, total},
            counts + points);
}

void WmfTranslator::textOut(const WmfRecord& r)
{
    // Word 0 is the byte count, the string fills (count + 1) / 2 words from word 1, then y and x.
    // For count 5: string in words 1 to 3, y at 4, x at 5, so 6 words are needed.
    const int count = r.u(0);
    const int at = 1 + (count + 1) / 2;
    if (at + 2 > r.words()) return;
    text(QPoint(r.s(at + 1), r.s(at)), r.from(1).left(count), 0, QRect(), QByteArray());
}

void WmfTranslator::extTextOut(const WmfRecord& r)
{
    // Words 0 and 1 are y and x, 2 the byte count, 3 the options; a clipping or opaque box takes
    // words 4 to 7 and moves the string to word 8.
    const int count = r.u(2), options = r.u(3);
    const bool hasRect = options & (etoOpaque | etoClipped);
    const int first = hasRect ? 8 : 4;
    if (first + (count + 1) / 2 > r.words()) return;
    // Right and bottom are exclusive in the record and inclusive in QRect: words 10, 20, 50, 40
    // give (10,20)-(49,39), and text adds 1 back.
    const QRect box = hasRect ? QRect(QPoint(r.s(4), r.s(5)), QPoint(r.s(6) - 1, r.s(7) - 1)) : QRect();
    const int dxAt = first + (count + 1) / 2;
    QByteArray dx;
    // Spacing is copied only when all `count` entries fit; otherwise none is written and text sets
    // no spacing offset.
    if (dxAt + count <= r.words())
        for (int i = 0; i < count; ++i)
            put32(dx, uint32_t(int32_t(r.s(dxAt + i))));
    // Glyph numbers mean nothing without the font they came from: the bytes are taken as characters.
    text(QPoint(r.s(1), r.s(0)), r.from(first).left(count), options & ~etoGlyphIndex, box, dx);
}

void WmfTranslator::text(QPoint at, const QByteArray& ansi, int options, const QRect& box,
                         const QByteArray& dx)
{
    QString string;
    if (textCharset == symbolCharset)
        for (const char c : ansi)
            string += QChar(0xF000 + uint8_t(c)); // symbol fonts' private codes
    else
        string = decodeWin1252(ansi);
    QByteArray chars(reinterpret_cast<const char*>(string.utf16()), string.size() * 2);
    // Padding keeps the spacing array after the string on a 4-byte boundary: 3 characters take 6
    // bytes, padded to 8.
    pad4(chars);
    // From the record start: an 8-byte header, five 4-byte values, two floats and the ten values
    // below add up to 76.
    constexpr int stringOffset = 76;
    const int dxOffset = dx.isEmpty() ? 0 : stringOffset + int(chars.size());
    // No box becomes (0,0)-(-1,-1), which the +1 below writes as all zeros.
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

void WmfTranslator::stretchDib(const QByteArray& dib, int usage, uint32_t rop, QRect source, QRect target)
{
    const auto info = bitmapInfoSize(dib, usage);
    if (!info) return;
    // 8 bytes of record header plus the 18 values written here put the bitmap at byte 80; its
    // pixels follow the header and colour table.
    constexpr int fixed = 80;
    out.add(eStretchDibits,
            {target.left(), target.top(), target.right(), target.bottom(), target.left(), target.top(),
             source.left(), source.top(), source.width(), source.height(), fixed, int32_t(*info),
             fixed + int32_t(*info), int32_t(dib.size() - *info), usage, int32_t(rop), target.width(),
             target.height()},
            dib);
}

// A rectangle filled with the current brush, without a source bitmap.
void WmfTranslator::patBlt(uint32_t rop, QRect box)
{
    // Only a destination and a raster operation are given; no bytes follow the values, so the
    // record carries no source bitmap.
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

} // namespace sw
