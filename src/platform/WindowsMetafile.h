#pragma once
// Windows metafiles (the 16-bit kind clip-art collections are full of) are drawn by translating
// them, record by record, into an enhanced metafile, which the one enhanced-metafile renderer then
// draws. The translation only reads: damaged records end it or are skipped, never read past the
// bytes, and the result is at most a small multiple of the input.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <optional>

namespace sw {

// A placeable Windows metafile (22-byte header, then the metafile) as an enhanced metafile whose
// frame is the placeable header's box. Empty when the headers are damaged.
QByteArray enhancedFromPlaceableMetafile(const QByteArray& placeable);

// The box a Windows metafile without the placeable header draws in: its first window origin and
// extent, else the extent of the coordinates its drawing records use. Nothing when the metafile's
// header is damaged or it draws nothing.
std::optional<QRect> plainMetafileBounds(const QByteArray& wmf);

// How the kinds are told apart: an enhanced metafile has at least 89 bytes, the record type 1 and
// the signature " EMF" at byte 40; a placeable Windows metafile starts with the placeable key and
// has room for both headers; a plain one starts with the 18-byte metafile header.
bool isEnhancedMetafile(const QByteArray& bytes);
bool isPlaceableMetafile(const QByteArray& bytes);
bool isPlainWindowsMetafile(const QByteArray& bytes);

// A stored metafile's frame in pixels at the given resolution: the enhanced header's frame is in
// hundredths of a millimetre, the placeable header's box in its own units per inch. Empty when the
// header does not say.
QSize metafilePixelSize(const QByteArray& metafile, double pixelsPerInch);

// A Windows metafile behind the 22-byte placeable header for the box, with its checksum.
QByteArray placeableMetafile(const QByteArray& wmf, const QRect& box, int unitsPerInch);

} // namespace sw
