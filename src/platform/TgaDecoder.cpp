/*
 * Decodes Targa bytes into a QImage in three stages. readHeader parses and checks the 18-byte
 * header. expand yields the raw pixel entries in file order, undoing run-length coding. decodeTga
 * turns each entry into a colour, through the colour map for mapped images, and places it by the
 * descriptor's row and column order. Any failed check gives a null image.
 */
#include "TgaDecoder.h"

#include "PictureFile.h"

#include <QtEndian>
#include <optional>
#include <vector>

namespace sw {

namespace {

constexpr int headerSize = 18;
// A run packet of 128 pixels takes one byte more than one pixel.
constexpr qint64 bestCompression = 128;

struct TgaHeader {
    int type = 0; // 1 mapped, 2 true colour, 3 grey; +8 run-length coded
    int mapFirst = 0, mapLength = 0, mapBits = 0;
    int width = 0, height = 0, bits = 0;
    bool topDown = false, rightToLeft = false, alpha = false;
    // Byte offset of the first pixel, past the header, the image ID and any colour map.
    qsizetype pixelsAt = 0;
    int base() const { return type & 7; }
    bool coded() const { return type & 8; }
    int pixelBytes() const { return (bits + 7) / 8; }
    int mapBytes() const { return (mapBits + 7) / 8; }
};

int u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

bool validDepth(int base, int bits)
{
    // Mapped and grey pixels must be 8 bits. True-colour pixels, and colour-map entries checked
    // with base 2, may be 15, 16, 24 or 32 bits.
    if (base == 1) return bits == 8;
    if (base == 3) return bits == 8;
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

std::optional<TgaHeader> readHeader(const QByteArray& b)
{
    if (b.size() < headerSize) return std::nullopt;
    TgaHeader h;
    h.type = uint8_t(b[2]);
    const int mapType = uint8_t(b[1]);
    h.mapFirst = u16(b, 3);
    h.mapLength = u16(b, 5);
    h.mapBits = uint8_t(b[7]);
    h.width = u16(b, 12);
    h.height = u16(b, 14);
    h.bits = uint8_t(b[16]);
    const int descriptor = uint8_t(b[17]);
    h.topDown = descriptor & 0x20;
    h.rightToLeft = descriptor & 0x10;
    // Alpha is kept only for 32-bit pixels whose descriptor declares attribute bits.
    h.alpha = (descriptor & 0x0F) != 0 && h.bits == 32;
    // Masking off 8 accepts types 1 to 3 and their coded forms 9 to 11; a colour-map type above 1
    // fails.
    if ((h.type & ~8) < 1 || (h.type & ~8) > 3 || mapType > 1 || !validDepth(h.base(), h.bits))
        return std::nullopt;
    if (h.base() == 1 && (mapType != 1 || h.mapLength == 0 || !validDepth(2, h.mapBits))) return std::nullopt;
    if (h.width == 0 || h.height == 0 || qint64(h.width) * h.height > MaxPicturePixels) return std::nullopt;
    // Byte 0 is the image ID length; a present colour map is skipped too, even for unmapped types.
    h.pixelsAt = headerSize + uint8_t(b[0]) + (mapType == 1 ? qsizetype(h.mapLength) * h.mapBytes() : 0);
    return h;
}

QRgb colour(const uint8_t* p, int bits)
{
    switch (bits) {
    case 8:
        return qRgb(p[0], p[0], p[0]);
    case 15:
    case 16: {
        // Five bits per channel, red highest, with bit 15 ignored. five() widens each channel to 8
        // bits by repeating its top bits, so 31 gives 255 and 16 gives 132.
        const int v = p[0] | (p[1] << 8);
        const auto five = [](int c) { return (c << 3) | (c >> 2); };
        return qRgb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
    }
    case 24:
        return qRgb(p[2], p[1], p[0]);
    default:
        return qRgba(p[2], p[1], p[0], p[3]);
    }
}

// The stored pixels, one entry of `pixelBytes` each, in file order; empty when the data ends early.
std::vector<uint8_t> expand(const QByteArray& b, const TgaHeader& h)
{
    const size_t n = size_t(h.pixelBytes());
    const size_t size = size_t(h.width) * size_t(h.height) * n;
    const auto* data = reinterpret_cast<const uint8_t*>(b.constData());
    size_t at = size_t(h.pixelsAt);
    const size_t end = size_t(b.size());
    if (!h.coded()) {
        if (end < at || end - at < size) return {};
        return std::vector<uint8_t>(data + at, data + at + size);
    }
    std::vector<uint8_t> out;
    out.reserve(size);
    while (out.size() < size) {
        if (at >= end) return {};
        const int packet = data[at++];
        // The low seven bits hold the count minus one. The count is clipped to the pixels still
        // missing, so a last packet that overshoots the image cannot enlarge out.
        const size_t count = std::min<size_t>(size_t(packet & 0x7F) + 1, (size - out.size()) / n);
        // A run packet (top bit set) stores one pixel, repeated count times.
        const size_t taken = packet & 0x80 ? n : count * n;
        if (end - at < taken) return {};
        for (size_t i = 0; i < count; ++i)
            out.insert(out.end(), data + at + (packet & 0x80 ? 0 : i * n),
                       data + at + (packet & 0x80 ? n : (i + 1) * n));
        at += taken;
    }
    return out;
}

std::vector<QRgb> colourMap(const QByteArray& b, const TgaHeader& h)
{
    std::vector<QRgb> map;
    const qsizetype at = headerSize + uint8_t(b[0]);
    // The map ends at pixelsAt, so a file that reaches pixelsAt holds every map entry.
    if (b.size() < h.pixelsAt) return map;
    for (int i = 0; i < h.mapLength; ++i)
        map.push_back(
            colour(reinterpret_cast<const uint8_t*>(b.constData() + at + i * h.mapBytes()), h.mapBits));
    return map;
}

} // namespace

QImage decodeTga(const QByteArray& bytes)
{
    const auto h = readHeader(bytes);
    if (!h) return {};
    const qint64 available = qint64(bytes.size()) - h->pixelsAt;
    // Checked before the pixels are allocated: a header may claim far more than the file holds.
    if (available <= 0 || qint64(h->width) * h->height > available * bestCompression) return {};
    const std::vector<QRgb> map = h->base() == 1 ? colourMap(bytes, *h) : std::vector<QRgb>();
    if (h->base() == 1 && map.empty()) return {};
    const std::vector<uint8_t> pixels = expand(bytes, *h);
    if (pixels.empty()) return {};
    QImage image(h->width, h->height, h->alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    const int n = h->pixelBytes();
    for (int row = 0; row < h->height; ++row) {
        // Rows are stored bottom-up unless the top-down bit is set, so by default the file's first
        // row lands on the last scan line.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(h->topDown ? row : h->height - 1 - row));
        for (int column = 0; column < h->width; ++column) {
            const uint8_t* p = pixels.data() + (size_t(row) * h->width + column) * n;
            QRgb c;
            if (h->base() == 1) {
                // Map indices count from mapFirst; an index outside the map draws black.
                const int index = p[0] - h->mapFirst;
                c = index >= 0 && index < int(map.size()) ? map[size_t(index)] : qRgb(0, 0, 0);
            } else {
                c = colour(p, h->bits);
            }
            // Without alpha, the top byte is set to 0xFF so every pixel is opaque.
            line[h->rightToLeft ? h->width - 1 - column : column] = h->alpha ? c : (c | 0xFF000000u);
        }
    }
    return image;
}

} // namespace sw
