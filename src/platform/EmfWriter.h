#pragma once
// Writes an enhanced metafile: records one after the other, then the header in front of them with
// the counts that match, a frame for the box and a reference device at the box's own units.
#include <QByteArray>
#include <QRect>
#include <cstdint>
#include <initializer_list>

namespace sw {

class EmfWriter {
public:
    // A record of 32-bit values followed by `tail` (padded to four bytes).
    void add(uint32_t type, std::initializer_list<int32_t> values, const QByteArray& tail = {});
    void addRaw(uint32_t type, QByteArray payload);
    // The end record, and the whole metafile with its header.
    QByteArray finish(const QRect& box, int unitsPerInch, int handles);

private:
    QByteArray body;
    uint32_t records = 0;
};

} // namespace sw
