// Shapes and lines on the report canvas: the box in inches from the label's corner, the canvas
// operation of each kind, the rounded corner's size, and the two pen-width rules (shapes through
// the screen's resolution, lines directly in hundredths of an inch).
#include "ReportTestSupport.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "platform/ScreenMetrics.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// The screen's resolution for one test; 100 keeps the inches short decimals.
class ScopedPixelsPerInch {
public:
    explicit ScopedPixelsPerInch(int ppi) : previous(sw::pixelsPerInch()) { sw::setPixelsPerInch(ppi); }
    ~ScopedPixelsPerInch() { sw::setPixelsPerInch(previous); }
    ScopedPixelsPerInch(const ScopedPixelsPerInch&) = delete;
    ScopedPixelsPerInch& operator=(const ScopedPixelsPerInch&) = delete;

private:
    int previous;
};

// Prints the object at the label corner (1, 2) inches on a 600-dpi canvas; the drawing calls only.
QStringList printed(TGGraphicControl& object, SpyReport& report)
{
    report.useCaps(capsAt(600));
    report.OnPrint = [&object](TBaseReport& r) { object.PrintObject(r, 1.0, 2.0); };
    report.Execute();
    return report.log.filter(QRegularExpression("^(shape|move|line)"));
}

} // namespace

TEST(ShapePrinting, EachKindDrawsItsBoxWithItsPenAndBrush)
{
    ScopedPixelsPerInch ppi(100);
    struct Case {
        TGLabelShapes::TShapeType shape;
        QSize size;
        const char* drawn;
    };
    const Case cases[] = {
        {TGLabelShapes::stRectangle, {100, 50}, "shape 0 1.5,2.25-2.5,2.75 0x0"},
        {TGLabelShapes::stSquare, {100, 50}, "shape 0 1.5,2.25-2.5,2.75 0x0"},
        // Corners: 40 % of the box's width when it is wider than high, else of its height.
        {TGLabelShapes::stRoundRect, {100, 50}, "shape 2 1.5,2.25-2.5,2.75 0.4x0.4"},
        {TGLabelShapes::stRoundSquare, {50, 200}, "shape 2 1.5,2.25-2,4.25 0.8x0.8"},
        {TGLabelShapes::stRoundRect, {60, 60}, "shape 2 1.5,2.25-2.1,2.85 0.24x0.24"},
        {TGLabelShapes::stEllipse, {100, 50}, "shape 1 1.5,2.25-2.5,2.75 0x0"},
        {TGLabelShapes::stCircle, {100, 50}, "shape 1 1.5,2.25-2.5,2.75 0x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape));
        TGLabelShapes shape;
        shape.SetShape(c.shape);
        shape.SetRoundPerc(40);
        shape.SetBounds(50, 25, c.size.width(), c.size.height());
        shape.SetPen({sw::clRed, pmXor, psDash, 3});
        shape.SetBrush({sw::clBlue, bsDiagCross});
        SpyReport report;
        EXPECT_EQ(printed(shape, report), QStringList({c.drawn}));
        EXPECT_EQ(report.Pen().color, sw::clRed);
        EXPECT_EQ(report.Pen().style, psDash);
        EXPECT_EQ(report.Pen().mode, pmXor); // shapes keep their mode
        EXPECT_EQ(report.Pen().width, -3);
        EXPECT_EQ(report.Brush().color, sw::clBlue);
        EXPECT_EQ(report.Brush().style, bsDiagCross);
    }
    // A transparent shape prints its outline only.
    TGLabelShapes clear;
    clear.SetTransparent(true);
    SpyReport report;
    printed(clear, report);
    EXPECT_EQ(report.Brush().style, bsClear);
}

TEST(ShapePrinting, EachLineStyleRunsThroughItsBoxHalfAPenDown)
{
    ScopedPixelsPerInch ppi(100);
    struct Case {
        TGLineShape::TLineStyle style;
        QStringList drawn;
    };
    // Box (50, 25) 100 x 50 pixels; pen 4 pixels, so the line runs 2 pixels lower.
    const Case cases[] = {
        {TGLineShape::stHorizontal, {"move 1.5,2.27", "line 2.5,2.27"}},
        {TGLineShape::stVertical, {"move 1.5,2.27", "line 1.5,2.77"}},
        {TGLineShape::stAngleSlopingUp, {"move 1.5,2.77", "line 2.5,2.27"}},
        {TGLineShape::stAngleSlopingDown, {"move 1.5,2.27", "line 2.5,2.77"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        TGLineShape line;
        line.SetLineStyle(c.style);
        line.SetBounds(50, 25, 100, 50);
        line.SetPen({sw::clGreen, pmXor, psDot, 4});
        SpyReport report;
        EXPECT_EQ(printed(line, report), c.drawn);
        EXPECT_EQ(report.Pen().color, sw::clGreen);
        EXPECT_EQ(report.Pen().style, psDot);
        EXPECT_EQ(report.Pen().mode, pmCopy); // lines always print in copy mode
        EXPECT_EQ(report.Pen().width, -4);
    }
}

TEST(ShapePrinting, PenWidthsFollowTheirOwnRules)
{
    struct Case {
        int ppi;
        int width;
        int shapeHundredths, lineHundredths;
    };
    const Case cases[] = {
        {96, 10, 10, 10},           // trunc(10.4)
        {120, 10, 8, 10},           // trunc(8.3): the shape prints thinner than the line
        {96, 1, 1, 1},              // trunc(1.04)
        {120, 1, 0, 1},             // trunc(0.83): the thinnest pen the output has
        {96, 0, 0, 0},              //
        {96, -5, 0, 0},             // a damaged width prints as the thinnest pen, as on screen
        {96, 200000, 10416, 10000}, // an absurd one no wider than the screen allows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 pixels at %2 ppi").arg(c.width).arg(c.ppi).toStdString());
        ScopedPixelsPerInch ppi(c.ppi);
        TGLabelShapes shape;
        shape.SetPen({sw::clBlack, pmCopy, psSolid, c.width});
        TGLineShape line;
        line.SetPen({sw::clBlack, pmCopy, psSolid, c.width});
        SpyReport shapeReport, lineReport;
        printed(shape, shapeReport);
        printed(line, lineReport);
        EXPECT_EQ(shapeReport.Pen().width, -c.shapeHundredths);
        EXPECT_EQ(lineReport.Pen().width, -c.lineHundredths);
        // On the 600-dpi canvas: six dots per hundredth of an inch, at least one.
        EXPECT_EQ(shapeReport.PenWidthPixels(), std::max(1, c.shapeHundredths * 6));
        EXPECT_EQ(lineReport.PenWidthPixels(), std::max(1, c.lineHundredths * 6));
    }
}
