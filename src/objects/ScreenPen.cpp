#include "ScreenPen.h"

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
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmCopy:
        return QPainter::CompositionMode_SourceOver;
    case pmNotCopy:
        return QPainter::RasterOp_NotSource;
    case pmMergePenNot:
        return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot:
        return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen:
        return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen:
        return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge:
        return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask:
        return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

Qt::PenStyle lineStyle(TPenStyle style, int width)
{
    if (style == psClear) return Qt::NoPen;
    if (width > 1) return Qt::SolidLine;
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

QBrush brush(const StoredBrush& b)
{
    const QColor c = sw::toQColor(b.Color);
    switch (b.Style) {
    case bsSolid:
        return QBrush(c);
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return QBrush(c, Qt::HorPattern);
    case bsVertical:
        return QBrush(c, Qt::VerPattern);
    case bsFDiagonal:
        return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal:
        return QBrush(c, Qt::BDiagPattern);
    case bsCross:
        return QBrush(c, Qt::CrossPattern);
    case bsDiagCross:
        return QBrush(c, Qt::DiagCrossPattern);
    }
    return QBrush(c);
}

} // namespace screenpen
