#pragma once
// The part of a text that can appear in a box: a text far longer than its box is laid out and
// drawn only as far as it could show, so a huge text in a file costs what the box can hold.
#include <QString>

namespace visibletext {

// Which end of the text stays in view: the start (left-aligned), the end (right-aligned) or the
// middle (centred).
enum class Anchor { Start, End, Middle };

// At most four characters a pixel of `extent` (no glyph of a drawn font is narrower), plus a margin.
QString part(const QString& text, qsizetype extent, Anchor anchor);

} // namespace visibletext
