#pragma once
// The screen's logical resolution, fixed for the run. At zoom 1 one inch of label is this many
// design-panel pixels, so every conversion between stored geometry and inches goes through it.

namespace sw {

int pixelsPerInch();
// Tests (and the 120-dpi cases) fix the resolution; 0 returns to the screen's own value.
void setPixelsPerInch(int ppi);

} // namespace sw
