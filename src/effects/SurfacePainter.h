#pragma once
// Fills a figure with a surface picture on the screen: the picture is tiled from the object's
// corner over its box, each tile stretched to the tile size, and the figure's area clips the
// tiles. The shapes clip with their figure, the special-effect text with its glyphs.
#include <QImage>
#include <QPainterPath>
#include <QSize>

class QPainter;

namespace surfacepaint {

// The tile a texture takes on the screen: its own size at zoom 1, else its size times the zoom
// (truncated). Empty for an empty picture.
QSize textureTile(QSize picture, float zoom);

// Tiles (x, y, x + tile width, y + tile height) for x, y = 0, tile, 2 tiles, ... inside `area`,
// clipped to `clip`. Nothing for an empty picture or tile.
void tile(QPainter& painter, const QPainterPath& clip, const QImage& picture, QSize tileSize, QSize area);

} // namespace surfacepaint
