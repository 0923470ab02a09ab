#pragma once
// The figure of a multi-purpose shape as numbers, from the shape's properties alone: the shape and
// shadow rectangles, the polygon or box primitive drawn on each, and the star's vertices. The
// screen draws these in pixels and the printer converts the same numbers, so both show one figure.
#include "Edges.h"
#include "TDevezIvozi.h"

#include <QPainterPath>
#include <QPolygon>

// The numbers of a shape that its figure depends on (zoomed where the screen zooms them).
struct FigureParams {
    TDevezIvozi::TGPShapeType shape = TDevezIvozi::gstStar;
    TDevezIvozi::TShadowOrient shadowOrient = TDevezIvozi::soNone;
    int width = 25, height = 25; // the object's box
    int outlineWidth = 1;
    int shadowDepth = 5; // already zoomed
    int roundPerc = 25;
    int vectors = 10;
    int startingAngle = 90;
    int inVectorPercent = 50;

    // The parameters of an object at its current zoom (outline width and shadow depth limited).
    static FigureParams of(const TDevezIvozi& shape);
};

class ShapeFigure {
public:
    enum class Kind { Rectangle, RoundRect, Ellipse, Polygon };

    struct Rects {
        Edges shape, shadow;
    };
    // The shape's rectangle and its shadow's, in the object's pixels.
    static Rects shapeRects(const FigureParams& p);
    // The corner ellipse's size of a rounded rectangle, from the object's full size.
    static int cornerSize(const FigureParams& p);
    // The star's (or polygon's) vertices on a rectangle's corner and size, moved by an offset:
    // `vectors` points (the closing point is not part of the figure).
    static QPolygon starPoints(const FigureParams& p, int left, int top, int width, int height, int ox = 0,
                               int oy = 0);

    // The figure on a rectangle.
    static ShapeFigure on(const FigureParams& p, const Edges& rect);
    // The same figure moved to another rectangle's corner (a shadow keeps the shape's size).
    ShapeFigure movedTo(const Edges& rect) const;

    Kind kind() const { return figureKind; }
    const Edges& box() const { return rect; }
    int corner() const { return cornerEllipse; }
    const QPolygon& points() const { return polygon; }

    // The area inside the figure (polygons by the winding rule), to fill or to clip with.
    QPainterPath area() const;
    // The line a pen follows: through the middle of the edge pixels.
    QPainterPath outline() const;

private:
    Kind figureKind = Kind::Rectangle;
    Edges rect;
    int cornerEllipse = 0;
    QPolygon polygon;
};
