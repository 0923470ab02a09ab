#pragma once
// One record of a Windows metafile (its function and its parameter words, read with bounds
// checks: a parameter past the record's end reads as 0), and the walk over a metafile's records.
#include "LittleEndian.h"

#include <QByteArray>
#include <functional>

namespace sw {

// One record of a Windows metafile: its function and its parameter words, bounds-checked.
class WmfRecord {
public:
    WmfRecord(uint16_t function, const QByteArray& params) : function(function), params(params) {}

    uint16_t function;
    int words() const { return int(params.size() / 2); }
    int16_t s(int i) const { return i < words() ? int16_t(le::u16(params, 2 * i)) : 0; }
    uint16_t u(int i) const { return i < words() ? le::u16(params, 2 * i) : 0; }
    uint32_t colour(int i) const { return uint32_t(u(i)) | uint32_t(u(i + 1)) << 16; }
    QByteArray from(int word) const { return word < words() ? params.mid(2 * word) : QByteArray(); }

private:
    const QByteArray& params;
};

// Calls `visit` for each record after the metafile header; stops at the end record or at the first
// record that does not fit in the bytes.
void forEachWmfRecord(const QByteArray& wmf, const std::function<void(const WmfRecord&)>& visit);

} // namespace sw
