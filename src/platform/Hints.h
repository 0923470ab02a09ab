#pragma once
// Tool-tip hints, on or off for the whole program ("Show Hints").
namespace sw {

bool hintsShown();
void setHintsShown(bool shown);

} // namespace sw
