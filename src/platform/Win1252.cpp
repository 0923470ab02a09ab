/*
 * Converts between QString and Windows-1252 bytes. Code points below 0x80 and from 0xA0 to 0xFF
 * equal their byte; bytes 0x80 to 0x9F go through the 32-entry table, which is searched entry by
 * entry when encoding.
 */
#include "Win1252.h"

#include <array>

namespace sw {

namespace {
// 0x80..0x9F; the unassigned 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the same C1 code point.
constexpr std::array<char16_t, 32> high{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

std::optional<QByteArray> encodeWin1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // The Latin-1 range passes through unchanged. Any other character must be found in the
        // table, or the whole text fails.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        bool found = false;
        for (size_t i = 0; i < high.size(); ++i) {
            if (high[i] == u) {
                // Table position i becomes byte 0x80 + i.
                out.append(char(0x80 + i));
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return out;
}

QString decodeWin1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = uint8_t(c);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(high[b - 0x80]) : QChar(char16_t(b)));
    }
    return out;
}

} // namespace sw
