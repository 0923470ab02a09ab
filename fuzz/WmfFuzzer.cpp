// The program's own Windows-to-enhanced metafile translation on untrusted bytes: it must never read
// out of bounds or run away, its output stays a small multiple of its input, and what it writes is
// a well-formed enhanced metafile (a header whose counts match, records that fit end to end).
#include "FuzzSupport.h"
#include "platform/WindowsMetafile.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>

namespace {

uint32_t u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

void checkWellFormed(const QByteArray& emf)
{
    if (!sw::isEnhancedMetafile(emf) || u32(emf, 48) != uint32_t(emf.size())) abort();
    uint32_t records = 0;
    for (qsizetype at = 0; at < emf.size(); ++records) {
        const uint32_t size = u32(emf, at + 4);
        if (size < 8 || size % 4 || size > uint64_t(emf.size() - at)) abort();
        at += size;
    }
    if (records != u32(emf, 52) || u32(emf, emf.size() - 20) != 14) abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_wmf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray enhanced = sw::enhancedFromPlaceableMetafile(bytes);
    if (enhanced.size() > 1024 + 40 * bytes.size()) abort();
    if (!enhanced.isEmpty()) checkWellFormed(enhanced);
    sw::plainMetafileBounds(bytes);
    sw::plainMetafileBounds(bytes.mid(22));
    return 0;
}
