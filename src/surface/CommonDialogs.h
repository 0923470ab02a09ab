#pragma once
// The standard font and colour dialogs, shown through sw::runModal so tests can answer them.
#include "document/StoredFont.h"

#include <optional>

namespace sw {

// Nothing when the user cancels. The font's colour is kept.
std::optional<StoredFont> chooseFont(const StoredFont& initial);
std::optional<TColor> chooseColor(TColor initial);

} // namespace sw
