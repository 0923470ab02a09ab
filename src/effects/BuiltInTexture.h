#pragma once
// The texture the special-effect text's dialog offers before any file was chosen: 120 x 84
// pixels of 256 colours, a woven pattern that tiles without seams.
#include <QImage>

QImage builtInTexture();
