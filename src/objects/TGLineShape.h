#pragma once
// A straight line inside its box: along the top or left edge, or along one of the diagonals.
// Drawn by the line tool (vertical at first) and set from its own menu; its whole box is
// clickable, so a thin line is picked anywhere inside its rectangle.
#include "ScreenPen.h"
#include "surface/TGGraphicControl.h"

#include <QLineF>

class QAction;

class TGLineShape : public TGGraphicControl {
    Q_OBJECT
public:
    enum TLineStyle : int { stHorizontal, stVertical, stAngleSlopingUp, stAngleSlopingDown };
    Q_ENUM(TLineStyle)

    // The line's ends in `box` (any unit), from the object's numbers alone, for screen and paper:
    // along the top edge or down the left edge, or along a diagonal from its left end.
    static QLineF figure(TLineStyle style, const QRectF& box);

    explicit TGLineShape(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    TLineStyle LineStyle() const { return lineStyle; }
    void SetLineStyle(TLineStyle value);
    StoredPen Pen() const { return pen; }
    void SetPen(const StoredPen& value);

    int ScreenPenWidth() const;
    // From and to in the object's pixels; the line's last pixel is one short of "to".
    QLine Ends() const;

    void BuildMenu(QMenu& menu) override;
    void Paint(QPainter& painter) override;
    // The line through the canvas's move-to and line-to in copy mode; the pen's width in pixels
    // is passed as that many hundredths of an inch.
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;

    // Menu commands.
    void ChooseStyle(TLineStyle style);
    void ChooseColor();
    void SetThickness(int width);
    // A horizontal line spans the label's width, a vertical one its height.
    void StretchToEdges();

private:
    TLineStyle lineStyle = stHorizontal;
    StoredPen pen;
};
