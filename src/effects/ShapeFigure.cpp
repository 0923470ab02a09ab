/*
 * Turns a shape's stored properties into geometry. FigureParams::of reads the properties and
 * limits them, and shapeRects splits the object's box into a shape rectangle and a shadow
 * rectangle. `on` builds the rectangle, round rectangle, ellipse or polygon on the shape
 * rectangle, and movedTo shifts that figure onto the shadow rectangle. area and outline then give
 * the paths used for filling or clipping and for the pen. Everything is computed from integers
 * alone, so any caller that converts the same numbers gets the same figure.
 */
#include "ShapeFigure.h"

#include "platform/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

FigureParams FigureParams::of(const TDevezIvozi& s)
{
    FigureParams p;
    p.shape = s.Shape();
    p.shadowOrient = s.ShadowOrient();
    p.width = s.Width();
    p.height = s.Height();
    // The outline width is kept within 0..MaxDrawnWidth, and the shadow depth within plus or minus
    // that limit before it is zoomed.
    const int limit = TDevezIvozi::MaxDrawnWidth;
    p.outlineWidth = std::clamp(s.OutlineWidth(), 0, limit);
    const int depth = std::clamp(s.ShadowDepth(), -limit, limit);
    // At zoom 1 the depth is kept as it is. Otherwise it is scaled and truncated: depth 5 at zoom
    // 1.5 gives trunc(7.5) = 7.
    p.shadowDepth = s.Zoom() == 1.0f ? depth : sw::trunc(depth * double(s.Zoom()));
    // Bounds the corner size that cornerSize later derives from this percentage.
    p.roundPerc = std::clamp(s.RoundPerc(), -100000, 100000);
    p.vectors = s.Vectors();
    p.startingAngle = s.StartingAngle();
    p.inVectorPercent = s.InVectorPercent();
    return p;
}

ShapeFigure::Rects ShapeFigure::shapeRects(const FigureParams& p)
{
    // h is half the outline width, and W and H are the right and bottom edges once the outline is
    // taken off. Width 25 with outline 4 gives h = 2 and W = 22. With outline 1 they give h = 0
    // and W = 25.
    const int S = p.shadowDepth, h = p.outlineWidth / 2;
    const int W = p.width - p.outlineWidth + 1, H = p.height - p.outlineWidth + 1;
    // A diamond's shadow is offset sideways only, so upper and lower orientations differ only in
    // the side they choose.
    if (p.shape == TDevezIvozi::gstDiamond) {
        // The diamond's shadow lies beside it: both keep the full height.
        switch (p.shadowOrient) {
        case TDevezIvozi::soNone:
            break;
        case TDevezIvozi::soLowerRight:
        case TDevezIvozi::soUpperRight:
            return {{h, h, W - S, H}, {S + h, h, W, H}};
        case TDevezIvozi::soUpperLeft:
        case TDevezIvozi::soLowerLeft:
            return {{S + h, h, W, H}, {h, h, W - S, H}};
        }
    }
    switch (p.shadowOrient) {
    case TDevezIvozi::soNone:
        break;
    case TDevezIvozi::soLowerRight:
        // The shape loses S on the shadow side and the shadow is shifted by S, so both keep the
        // same size. Width and height 25, outline 1 and S = 5 give shape {0, 0, 20, 20} and shadow
        // {5, 5, 25, 25}.
        return {{h, h, W - S, H - S}, {S + h, S + h, W, H}};
    case TDevezIvozi::soUpperRight:
        return {{h, S + h, W - S, H}, {S + h, h, W, H - S}};
    case TDevezIvozi::soUpperLeft:
        return {{S + h, S + h, W, H}, {h, h, W - S, H - S}};
    case TDevezIvozi::soLowerLeft:
        return {{S + h, h, W, H - S}, {h, S + h, W - S, H}};
    }
    // With no shadow, including a diamond with soNone, the shape takes the whole box and the
    // shadow stays default.
    return {{h, h, W, H}, {}};
}

int ShapeFigure::cornerSize(const FigureParams& p)
{
    // The corner is a percentage of the larger side: 100 x 40 at 25% gives trunc(100 * 25 * 0.01)
    // = 25. A negative percentage gives a negative size.
    return sw::trunc(std::max(p.width, p.height) * double(p.roundPerc) * 0.01);
}

QPolygon ShapeFigure::starPoints(const FigureParams& p, int left, int top, int width, int height, int ox,
                                 int oy)
{
    const int cx = width / 2, cy = height / 2;
    // The outer radius leaves a 4-pixel margin inside the smaller half-side. The inner radius
    // keeps (100 - inVectorPercent)% of it: a 100 x 100 box at 50% gives R = 46 and inner = 23,
    // and at 0% the inner radius equals R.
    const long double R = std::min(cx, cy) - 4;
    const long double inner = R * ((100 - p.inVectorPercent) * 0.01L);
    // Nearest, ties to even (the default rounding mode), in extended precision.
    const auto round = [](long double v) { return int(std::nearbyint(v)); };
    QPolygon points;
    const int n = std::clamp(p.vectors, 3, 60);
    for (int i = 0; i < n; ++i) {
        // Angles are taken clockwise on the screen because y grows downwards. With startingAngle
        // 90, point 0 lies at -90 degrees, straight above the centre.
        const long double angle =
            (360.0L / n * i - p.startingAngle) * std::numbers::pi_v<long double> / 180.0L;
        // Even-numbered points lie on the outer radius and odd-numbered points on the inner one.
        const long double r = i % 2 == 0 ? R : inner;
        points << QPoint(left + cx + ox + round(std::cos(angle) * r),
                         top + cy + oy + round(std::sin(angle) * r));
    }
    return points;
}

ShapeFigure ShapeFigure::on(const FigureParams& p, const Edges& r)
{
    ShapeFigure f;
    f.rect = r;
    // Box shapes need only their kind and rectangle. Polygon vertices use w - 1 and hh - 1 so that
    // they land on the last pixel inside the rectangle.
    const int l = r.left, t = r.top, w = r.width(), hh = r.height();
    switch (p.shape) {
    case TDevezIvozi::gstRectangle:
        f.figureKind = Kind::Rectangle;
        return f;
    case TDevezIvozi::gstRoundRect:
        f.figureKind = Kind::RoundRect;
        f.cornerEllipse = cornerSize(p);
        return f;
    case TDevezIvozi::gstEllipse:
        f.figureKind = Kind::Ellipse;
        return f;
    case TDevezIvozi::gstDiamond:
        f.polygon = {QPoint(l + w / 2, t), QPoint(l + w - 1, t + hh / 2), QPoint(l + w / 2, t + hh - 1),
                     QPoint(l, t + hh / 2)};
        break;
    case TDevezIvozi::gstTriangleLeft:
        f.polygon = {QPoint(l + w - 1, t), QPoint(l + w - 1, t + hh - 1), QPoint(l, t + hh / 2)};
        break;
    case TDevezIvozi::gstTriangleRight:
        f.polygon = {QPoint(l, t), QPoint(l + w - 1, t + hh / 2), QPoint(l, t + hh - 1)};
        break;
    case TDevezIvozi::gstTriangleUp:
        f.polygon = {QPoint(l + w / 2, t), QPoint(l, t + hh - 1), QPoint(l + w - 1, t + hh - 1)};
        break;
    case TDevezIvozi::gstTriangleDown:
        f.polygon = {QPoint(l, t), QPoint(l + w / 2, t + hh - 1), QPoint(l + w - 1, t)};
        break;
    case TDevezIvozi::gstStar:
    case TDevezIvozi::gstPolyGon:
        f.polygon = starPoints(p, l, t, w, hh);
        break;
    }
    // Every polygonal shape ends up here. A shape value no case names leaves the polygon empty.
    f.figureKind = Kind::Polygon;
    return f;
}

ShapeFigure ShapeFigure::movedTo(const Edges& r) const
{
    ShapeFigure f = *this;
    // Only the left and top corners are compared. The figure keeps its own size and takes none of
    // r's right or bottom edge.
    const int dx = r.left - rect.left, dy = r.top - rect.top;
    f.rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    // Figures that are boxes have an empty polygon, so this translation changes nothing for them.
    f.polygon.translate(dx, dy);
    return f;
}

QPainterPath ShapeFigure::area() const
{
    // Curves fill up to the line the pen follows, so no surface shows outside an outline.
    if (figureKind == Kind::RoundRect || figureKind == Kind::Ellipse) return outline();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (figureKind == Kind::Rectangle) {
        // The rectangle fills whole pixels up to its outer edges, so the fill also covers the edge
        // pixels the pen draws.
        path.addRect(QRectF(rect.left, rect.top, rect.width(), rect.height()));
    } else {
        // The half-pixel shift puts vertices on pixel centres, the same line outline() uses, so
        // the fill and the pen meet.
        path.addPolygon(QPolygonF(polygon).translated(0.5, 0.5));
        path.closeSubpath();
    }
    return path;
}

QPainterPath ShapeFigure::outline() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The box is half a pixel in on each side and one pixel smaller, so the pen runs through the
    // centres of the edge pixels.
    const QRectF box(rect.left + 0.5, rect.top + 0.5, rect.width() - 1, rect.height() - 1);
    switch (figureKind) {
    case Kind::Rectangle:
        path.addRect(box);
        break;
    case Kind::RoundRect:
        // addRoundedRect takes radii, so each radius is half the corner ellipse's size.
        path.addRoundedRect(box, cornerEllipse / 2.0, cornerEllipse / 2.0);
        break;
    case Kind::Ellipse:
        path.addEllipse(box);
        break;
    case Kind::Polygon:
        path.addPolygon(QPolygonF(polygon).translated(0.5, 0.5));
        path.closeSubpath();
        break;
    }
    return path;
}
