// The multi-purpose shape's figure as numbers: shape and shadow rectangles for every shadow side
// (the diamond's sideways rule included), star and polygon vertices, the primitives of each figure.
#include "effects/ShapeFigure.h"

#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

FigureParams box(int w, int h, TDevezIvozi::TShadowOrient orient, int depth = 5, int outline = 1)
{
    FigureParams p;
    p.width = w;
    p.height = h;
    p.shadowOrient = orient;
    p.shadowDepth = depth;
    p.outlineWidth = outline;
    p.shape = TDevezIvozi::gstRectangle;
    return p;
}

std::string str(const Edges& e)
{
    return "(" + std::to_string(e.left) + ", " + std::to_string(e.top) + ", " + std::to_string(e.right) +
           ", " + std::to_string(e.bottom) + ")";
}

} // namespace

TEST(ShapeFigure, ShapeAndShadowRectanglesGiveUpTheDepthOnTheShadowSide)
{
    struct Case {
        TDevezIvozi::TGPShapeType shape;
        TDevezIvozi::TShadowOrient orient;
        int outline;
        Edges shape_, shadow;
    };
    using D = TDevezIvozi;
    const Case cases[] = {
        {D::gstRectangle, D::soNone, 1, {0, 0, 25, 25}, {}},
        {D::gstRectangle, D::soLowerRight, 1, {0, 0, 20, 20}, {5, 5, 25, 25}},
        {D::gstRectangle, D::soUpperRight, 1, {0, 5, 20, 25}, {5, 0, 25, 20}},
        {D::gstRectangle, D::soUpperLeft, 1, {5, 5, 25, 25}, {0, 0, 20, 20}},
        {D::gstRectangle, D::soLowerLeft, 1, {5, 0, 25, 20}, {0, 5, 20, 25}},
        // A wider outline: h = 1, W' = H' = 23.
        {D::gstEllipse, D::soLowerRight, 3, {1, 1, 18, 18}, {6, 6, 23, 23}},
        // The diamond's shadow lies beside it; both keep the full height.
        {D::gstDiamond, D::soLowerRight, 1, {0, 0, 20, 25}, {5, 0, 25, 25}},
        {D::gstDiamond, D::soUpperRight, 1, {0, 0, 20, 25}, {5, 0, 25, 25}},
        {D::gstDiamond, D::soUpperLeft, 1, {5, 0, 25, 25}, {0, 0, 20, 25}},
        {D::gstDiamond, D::soLowerLeft, 1, {5, 0, 25, 25}, {0, 0, 20, 25}},
        {D::gstDiamond, D::soNone, 1, {0, 0, 25, 25}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape) + "/" + std::to_string(c.orient));
        FigureParams p = box(25, 25, c.orient, 5, c.outline);
        p.shape = c.shape;
        const auto rects = ShapeFigure::shapeRects(p);
        EXPECT_EQ(str(rects.shape), str(c.shape_));
        EXPECT_EQ(str(rects.shadow), str(c.shadow));
    }
}

TEST(ShapeFigure, TheDiamondsShadowIsItsPolygonMovedSidewaysOnly)
{
    FigureParams p = box(25, 25, TDevezIvozi::soLowerLeft);
    p.shape = TDevezIvozi::gstDiamond;
    const auto rects = ShapeFigure::shapeRects(p);
    const ShapeFigure shape = ShapeFigure::on(p, rects.shape);
    const ShapeFigure shadow = shape.movedTo(rects.shadow);
    // w = 20, hh = 25 on (5, 0).
    EXPECT_EQ(shape.points(), QPolygon({QPoint(15, 0), QPoint(24, 12), QPoint(15, 24), QPoint(5, 12)}));
    EXPECT_EQ(shadow.points(), shape.points().translated(-5, 0));
}

TEST(ShapeFigure, TheTenPointStarStartsStraightAboveTheCentre)
{
    FigureParams p = box(100, 100, TDevezIvozi::soNone);
    p.shape = TDevezIvozi::gstStar;
    const ShapeFigure star = ShapeFigure::on(p, ShapeFigure::shapeRects(p).shape);
    ASSERT_EQ(star.kind(), ShapeFigure::Kind::Polygon);
    ASSERT_EQ(star.points().size(), 10);
    // R = min(50, 50) - 4 = 46.
    EXPECT_EQ(star.points()[0], QPoint(50, 4));
    // Second vertex: -54 degrees, radius 23: (50 + rnd(13.52), 50 + rnd(-18.61)).
    EXPECT_EQ(star.points()[1], QPoint(64, 31));
    const QLineF second(QPointF(50, 50), star.points()[1]);
    EXPECT_NEAR(second.length(), 23, 0.75);
    EXPECT_NEAR(second.angle(), 54, 2); // QLineF counts anticlockwise with y up
    // Outer vertices alternate with inner ones and run clockwise on the screen.
    EXPECT_EQ(star.points()[2], QPoint(50 + int(std::lround(46 * std::cos(-18 * M_PI / 180))),
                                       50 + int(std::lround(46 * std::sin(-18 * M_PI / 180)))));
}

TEST(ShapeFigure, NoInwardPullGivesTheRegularPolygonWithAVertexOnTop)
{
    FigureParams p = box(100, 100, TDevezIvozi::soNone);
    p.shape = TDevezIvozi::gstPolyGon;
    p.vectors = 6;
    p.inVectorPercent = 0;
    const QPolygon hexagon = ShapeFigure::on(p, ShapeFigure::shapeRects(p).shape).points();
    // cos(30) x 46 = 39.84, sin(30) x 46 = 23 exactly: 23 is odd, no tie.
    EXPECT_EQ(hexagon, QPolygon({QPoint(50, 4), QPoint(90, 27), QPoint(90, 73), QPoint(50, 96),
                                 QPoint(10, 73), QPoint(10, 27)}));
}

TEST(ShapeFigure, StarVerticesRoundHalvesToEven)
{
    // R = 9 - 4 = 5 on an 18 x 18 box; the inner radius 5 x 0.5 = 2.5 lands on a tie at 0 and 180
    // degrees: rnd(2.5) = 2 and rnd(-2.5) = -2, where rounding away from zero would give 3 and -3.
    FigureParams p = box(18, 18, TDevezIvozi::soNone, 0, 1);
    p.vectors = 4;
    p.inVectorPercent = 50;
    p.startingAngle = 90;
    const QPolygon pts = ShapeFigure::starPoints(p, 0, 0, 18, 18);
    ASSERT_EQ(pts.size(), 4);
    EXPECT_EQ(pts[0], QPoint(9, 4));  // -90 degrees, outer
    EXPECT_EQ(pts[1], QPoint(11, 9)); // 0 degrees, inner 2.5
    EXPECT_EQ(pts[2], QPoint(9, 14)); // 90 degrees, outer
    EXPECT_EQ(pts[3], QPoint(7, 9));  // 180 degrees, inner -2.5
}

TEST(ShapeFigure, TrianglesAndTheRoundedCornerFollowTheirRules)
{
    using D = TDevezIvozi;
    FigureParams p = box(30, 20, D::soNone, 0, 1);
    const Edges r{2, 3, 22, 13}; // w = 20, hh = 10
    const std::pair<D::TGPShapeType, QPolygon> cases[] = {
        {D::gstTriangleLeft, {QPoint(21, 3), QPoint(21, 12), QPoint(2, 8)}},
        {D::gstTriangleRight, {QPoint(2, 3), QPoint(21, 8), QPoint(2, 12)}},
        {D::gstTriangleUp, {QPoint(12, 3), QPoint(2, 12), QPoint(21, 12)}},
        {D::gstTriangleDown, {QPoint(2, 3), QPoint(12, 12), QPoint(21, 3)}},
    };
    for (const auto& [shape, points] : cases) {
        p.shape = shape;
        EXPECT_EQ(ShapeFigure::on(p, r).points(), points) << shape;
    }
    // The corner comes from the object's full size, not the rectangle's: trunc(30 x 25 x 0.01).
    p.shape = D::gstRoundRect;
    p.roundPerc = 25;
    const ShapeFigure rounded = ShapeFigure::on(p, r);
    EXPECT_EQ(rounded.kind(), ShapeFigure::Kind::RoundRect);
    EXPECT_EQ(rounded.corner(), 7);
}
