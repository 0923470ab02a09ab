#pragma once
// PCX pictures (8-bit with a 256-colour palette, 24-bit as three planes), which Qt does not read.
// Untrusted input: sizes are checked against the pixel limit and the file's length before any
// pixels are allocated, and a file that ends early is refused.
#include <QByteArray>
#include <QImage>

namespace sw {

// The picture, or a null image for anything damaged or of a kind not read.
QImage decodePcx(const QByteArray& bytes);

} // namespace sw
