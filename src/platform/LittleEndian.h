#pragma once
// Little-endian numbers in byte arrays, as the Windows file formats store them. Readers check the
// bounds before they call these.
#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace sw::le {

inline uint16_t u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

inline uint32_t u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

inline void put16(QByteArray& out, uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Zero bytes up to the next multiple of four.
inline void pad4(QByteArray& out)
{
    while (out.size() % 4)
        out.append('\0');
}

} // namespace sw::le
