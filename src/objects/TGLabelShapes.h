#pragma once
// A rectangle, rounded rectangle or ellipse filling its box, outlined with a pen and filled with a
// brush; drawn by the rectangle, ellipse and rounded-rectangle tools and set from its own menu.
#include "ScreenPen.h"
#include "surface/TGGraphicControl.h"

#include <QSizeF>

class QAction;

class TGLabelShapes : public TGGraphicControl {
    Q_OBJECT
public:
    // Square, round square and circle draw exactly like rectangle, round rectangle and ellipse.
    enum TShapeType : int { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
    Q_ENUM(TShapeType)

    // The figure, from the object's numbers alone: the screen draws it in pixels and the printer
    // in inches, so both show the same shape.
    enum class Outline { Box, RoundedBox, Ellipse };
    static Outline outlineOf(TShapeType shape);
    // The corner ellipse's width and height for a box of `size` (any unit): the rounding percent of
    // the box's longer side.
    static double cornerSize(int32_t roundPerc, const QSizeF& size);

    explicit TGLabelShapes(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    bool Transparent() const { return transparent; }
    // Switches the fill off (clear brush) or on (solid brush).
    void SetTransparent(bool value);
    StoredBrush Brush() const { return brush; }
    void SetBrush(const StoredBrush& value);
    StoredPen Pen() const { return pen; }
    void SetPen(const StoredPen& value);
    int32_t RoundPerc() const { return roundPerc; }
    void SetRoundPerc(int32_t value);
    TShapeType Shape() const { return shape; }
    void SetShape(TShapeType value);

    // The pen's width on screen at the current zoom (at least 1 for a visible pen).
    int ScreenPenWidth() const;
    // The figure's edges in the object's pixels, right and bottom excluded: the stroke of the
    // screen pen stays inside the box.
    screenpen::Edges FigureEdges() const;
    // The corner ellipse's size of the rounded kinds.
    int CornerSize() const;

    void BuildMenu(QMenu& menu) override;
    void Paint(QPainter& painter) override;
    // The box through the canvas's rectangle, rounded-rectangle or ellipse, with the pen's width
    // turned into hundredths of an inch through the screen's resolution.
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;

    // Menu commands.
    void ChooseBackgroundColor();
    void ChooseLineColor();
    void SetThickness(int width);
    void ToggleTransparent();
    void SetRounding(int percent);

private:
    bool isRounded() const { return outlineOf(shape) == Outline::RoundedBox; }

    bool transparent = false;
    StoredBrush brush;
    StoredPen pen;
    int32_t roundPerc = 25;
    TShapeType shape = stRectangle;
};
