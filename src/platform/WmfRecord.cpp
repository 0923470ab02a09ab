/*
 * Hands each record after the header, as its function number and parameter bytes, to the visitor,
 * stopping at the end record or at a size below six bytes or past the data.
 */
#include "WmfRecord.h"

#include "MetafileRecords.h"

namespace sw {

void forEachWmfRecord(const QByteArray& wmf, const std::function<void(const WmfRecord&)>& visit)
{
    qsizetype at = le::u16(wmf, 2) * 2; // the header's own size, in words
    QByteArray params;
    while (at + 6 <= wmf.size()) {
        const qint64 bytes = qint64(le::u32(wmf, at)) * 2;
        const uint16_t function = le::u16(wmf, at + 4);
        if (bytes < 6 || bytes > wmf.size() - at || function == metafile::wEof) return;
        params = wmf.mid(at + 6, bytes - 6);
        visit(WmfRecord(function, params));
        at += bytes;
    }
}

} // namespace sw
