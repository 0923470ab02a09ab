#pragma once
// The program's glyphs are compiled into the app library; a static library's resources register
// only when something names them, so every user of a glyph calls this first.
void initAppResources();
