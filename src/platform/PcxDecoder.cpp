/*
 * Decodes 8-bit run-length coded PCX pictures. The header gives the size and the plane count; the
 * coded data is expanded into one buffer of scan lines, which becomes either a paletted image (one
 * plane, with the palette in the last 769 bytes) or an RGB image (three planes stored one after
 * another within each line). Size limits are checked before any buffer is allocated.
 */
#include "PcxDecoder.h"

#include "PictureFile.h"

#include <QtEndian>
#include <optional>
#include <vector>

namespace sw {

namespace {

constexpr int headerSize = 128;
constexpr int paletteSize = 769; // the marker 0x0C and 256 RGB entries
// A run holds at most 63 bytes in two bytes of file.
constexpr qint64 bestCompression = 32;

struct PcxHeader {
    int width = 0, height = 0, planes = 0, bytesPerLine = 0;
};

std::optional<PcxHeader> readHeader(const QByteArray& b)
{
    if (b.size() < headerSize || uint8_t(b[0]) != 0x0A || b[2] != 1 || b[3] != 8) return std::nullopt;
    const auto u16 = [&b](int at) { return int(qFromLittleEndian<uint16_t>(b.constData() + at)); };
    PcxHeader h;
    // Edges are stored inclusively: 0 and 639 give a width of 640.
    h.width = u16(8) - u16(4) + 1;
    h.height = u16(10) - u16(6) + 1;
    h.planes = uint8_t(b[65]);
    h.bytesPerLine = u16(66);
    // bytesPerLine may exceed the width; the extra bytes of each line are padding that the image
    // copy skips.
    if (h.width <= 0 || h.height <= 0 || (h.planes != 1 && h.planes != 3) || h.bytesPerLine < h.width)
        return std::nullopt;
    if (qint64(h.width) * h.height > MaxPicturePixels) return std::nullopt;
    return h;
}

// The run-length coded scan lines, every plane of every line in turn; empty when the data ends early.
std::vector<uint8_t> expand(const QByteArray& b, qint64 size, qsizetype end)
{
    std::vector<uint8_t> out;
    out.reserve(size_t(size));
    qsizetype at = headerSize;
    while (qint64(out.size()) < size) {
        if (at >= end) return {};
        const uint8_t c = uint8_t(b[at++]);
        // A byte with both top bits set starts a run: its low six bits count the copies of the
        // next byte. Any other byte stands for itself, and a run is clipped at the expected size.
        if ((c & 0xC0) != 0xC0) {
            out.push_back(c);
            continue;
        }
        if (at >= end) return {};
        const uint8_t value = uint8_t(b[at++]);
        const qint64 count = std::min<qint64>(c & 0x3F, size - qint64(out.size()));
        out.insert(out.end(), size_t(count), value);
    }
    return out;
}

QImage paletted(const PcxHeader& h, const std::vector<uint8_t>& lines, const QByteArray& b)
{
    const char* palette = b.constData() + b.size() - paletteSize;
    // The palette block must start with its 0x0C marker.
    if (palette[0] != 0x0C) return {};
    QImage image(h.width, h.height, QImage::Format_Indexed8);
    if (image.isNull()) return {};
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << qRgb(uint8_t(palette[1 + 3 * i]), uint8_t(palette[2 + 3 * i]),
                        uint8_t(palette[3 + 3 * i]));
    image.setColorTable(colours);
    for (int y = 0; y < h.height; ++y)
        std::copy_n(lines.data() + size_t(y) * h.bytesPerLine, h.width, image.scanLine(y));
    return image;
}

QImage trueColour(const PcxHeader& h, const std::vector<uint8_t>& lines)
{
    QImage image(h.width, h.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < h.height; ++y) {
        const uint8_t* line = lines.data() + size_t(y) * 3 * h.bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < h.width; ++x)
            out[x] = qRgb(line[x], line[h.bytesPerLine + x], line[2 * h.bytesPerLine + x]);
    }
    return image;
}

} // namespace

QImage decodePcx(const QByteArray& bytes)
{
    const auto header = readHeader(bytes);
    if (!header) return {};
    const bool hasPalette = header->planes == 1;
    const qsizetype end = bytes.size() - (hasPalette ? paletteSize : 0);
    if (end <= headerSize) return {};
    const qint64 size = qint64(header->height) * header->planes * header->bytesPerLine;
    // Checked before the lines are allocated: a header may claim far more than the file can hold.
    if (size > MaxPicturePixels * 4 || size > (end - headerSize) * bestCompression) return {};
    const std::vector<uint8_t> lines = expand(bytes, size, end);
    if (lines.empty()) return {};
    return hasPalette ? paletted(*header, lines, bytes) : trueColour(*header, lines);
}

} // namespace sw
