#pragma once
// Targa pictures of every common kind: true colour (15/16/24/32-bit), grey and colour-mapped,
// uncompressed or run-length coded, with or without the version 2 footer, in any row and column
// order. Untrusted input: sizes are checked against the pixel limit and the file's length first.
#include <QByteArray>
#include <QImage>

namespace sw {

// The picture (with its alpha when it has some), or a null image for anything damaged.
QImage decodeTga(const QByteArray& bytes);

} // namespace sw
