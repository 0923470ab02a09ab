#pragma once
// How the drawing objects turn their stored pen and brush into screen drawing, with the pixel
// conventions the stored geometry was made for: a figure's right and bottom edges are excluded,
// and a pen of width w drawn along pixel x covers pixels x - w div 2 to x - w div 2 + w - 1.
#include "document/StoredBrush.h"
#include "document/StoredPen.h"

#include <QBrush>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace screenpen {

// Left, top, right, bottom; right and bottom excluded.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Edges&) const = default;
};

// The pen width on screen: stored width, times the zoom to the nearest integer (halves to even)
// when the zoom is not 1; kept within what a label can show.
int zoomedWidth(int penWidth, float zoom);

// The point a stroke of width w must be centred on to cover the pixels a pen of that width
// drawn along pixel (x, y) covers.
QPointF strokeCentre(int x, int y, int w);
// The rectangle through the stroke centres of a figure drawn with a pen of width w.
QRectF figureRect(const Edges& e, int w);

// The stored mode as a composition mode; nothing for the mode that draws nothing.
std::optional<QPainter::CompositionMode> composition(TPenMode mode);
// Styles other than solid apply to one-pixel pens only, as on the screen they were made for.
Qt::PenStyle lineStyle(TPenStyle style, int width);
QBrush brush(const StoredBrush& b);

} // namespace screenpen
