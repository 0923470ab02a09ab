/*
 * Builds an enhanced metafile in memory. add and addRaw append each record to body and count it.
 * finish then appends the end record and builds the header from that count, the body's size and
 * the box. All records have to be added before finish, because finish writes the end record itself
 * and returns the complete metafile.
 */
#include "EmfWriter.h"

#include "LittleEndian.h"
#include "MetafileRecords.h"

#include <algorithm>

namespace sw {

using namespace le;
using namespace metafile;

void EmfWriter::add(uint32_t type, std::initializer_list<int32_t> values, const QByteArray& tail)
{
    QByteArray payload;
    for (const int32_t v : values)
        put32(payload, uint32_t(v));
    addRaw(type, payload + tail);
}

void EmfWriter::addRaw(uint32_t type, QByteArray payload)
{
    // Padding comes first so the size is a multiple of four. The size includes the 8 bytes of type
    // and size, so a 12-byte payload gives 20.
    pad4(payload);
    put32(body, type);
    put32(body, uint32_t(payload.size() + 8));
    body += payload;
    ++records;
}

QByteArray EmfWriter::finish(const QRect& box, int unitsPerInch, int handles)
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
        // Millimetres, never below 1. At 96 units per inch, 960 units gives 960*254/960 = 254.
        return std::max(1, int(qint64(units) * 254 / (unitsPerInch * 10)));
    };
    QByteArray header;
    for (const int32_t v : {1, fixedSize + int(description.size()), 0, 0, w, h, 0, 0,
                            int(qint64(w) * 2540 / unitsPerInch), int(qint64(h) * 2540 / unitsPerInch)})
        put32(header, uint32_t(v));
    put32(header, 0x464D4520);
    put32(header, 0x10000);
    put32(header, uint32_t(fixedSize + description.size() + body.size()));
    // The header is counted along with the records and the end record.
    put32(header, records + 1);
    // The field holds 16 bits, so larger counts are clamped.
    put16(header, uint16_t(std::min(handles, 65535)));
    put16(header, 0);
    for (const int32_t v : {11, fixedSize, 0, std::max(1, w), std::max(1, h), mm(w), mm(h), 0, 0, 0,
                            mm(w) * 1000, mm(h) * 1000})
        put32(header, uint32_t(v));
    return header + description + body;
}

} // namespace sw
