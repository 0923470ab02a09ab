#include "ScreenPen.h"

#include "document/PenMapping.h"
#include "platform/Arithmetic.h"

#include <optional>

namespace screenpen {

namespace {
// Wider than any label; keeps damaged files from asking for absurd strokes.
constexpr int MaxWidth = 10000;
} // namespace

int zoomedWidth(int penWidth, float zoom)
{
    int w = penWidth;
    if (zoom != 1.0f) w = sw::rnd(penWidth * double(zoom));
    return std::clamp(w, 0, MaxWidth);
}

QPointF strokeCentre(int x, int y, int w)
{
    // Width 0 is the thinnest pen, one pixel.
    const double off = std::max(w, 1) / 2.0 - w / 2;
    return QPointF(x + off, y + off);
}

QRectF figureRect(const Edges& e, int w)
{
    const QPointF topLeft = strokeCentre(e.left, e.top, w);
    // The last pixels of the figure are one short of the excluded edges.
    const QPointF bottomRight = strokeCentre(e.right - 1, e.bottom - 1, w);
    return QRectF(topLeft, bottomRight);
}

std::optional<QPainter::CompositionMode> composition(TPenMode mode)
{
    switch (mode) {
    case pmBlack:
        return QPainter::RasterOp_ClearDestination;
    case pmWhite:
        return QPainter::RasterOp_SetDestination;
    case pmNop:
        return std::nullopt;
    default:
        return penRasterOp(mode).value_or(QPainter::CompositionMode_SourceOver);
    }
}

Qt::PenStyle lineStyle(TPenStyle style, int width)
{
    if (style == psClear) return Qt::NoPen;
    return width > 1 ? Qt::SolidLine : qtPenStyle(style);
}

QBrush brush(const StoredBrush& b)
{
    return b.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(sw::toQColor(b.Color), qtBrushStyle(b.Style));
}

} // namespace screenpen
