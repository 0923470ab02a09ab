#pragma once
// The glyphs and the magnifier cursor of the print windows (":/printing/..."), compiled into this
// library; a static library's resources register only when something names them.
void registerPrintingResources();
