#pragma once
// The standard font and colour dialogs, shown through sw::runModal so tests can answer them.
#include "document/StoredFont.h"

#include <optional>

namespace sw {

// Nothing when the user cancels. The font's colour is kept. `outlineOnly` offers scalable faces
// only (the ones whose glyph outlines can be clipped to and stroked).
std::optional<StoredFont> chooseFont(const StoredFont& initial, bool outlineOnly = false);
std::optional<TColor> chooseColor(TColor initial);

} // namespace sw
