/*
 * A filled and outlined shape on the label: a box, a rounded box or an ellipse, drawn on screen in
 * pixels and printed in inches. Setters store a value and invalidate. Every setter except
 * SetTransparent skips a value equal to the current one. Menu commands call a setter and then
 * NotifyChanged. outlineOf and cornerSize are shared by Paint and PrintObject, so screen and paper
 * choose the same outline and rounding rule.
 */
#include "TGLabelShapes.h"

#include "ThicknessMenu.h"
#include "document/PropertyFactories.h"
#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"
#include "report/TBaseReport.h"
#include "surface/CommonDialogs.h"

#include <QMenu>

TGLabelShapes::TGLabelShapes(QObject* owner) : TGGraphicControl(owner)
{
    setInitialSize(25, 25);
}

const PropertyTable& TGLabelShapes::properties()
{
    using C = TGLabelShapes;
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::boolean("Transparent", &C::Transparent, &C::SetTransparent),
        props::brush<C>("Brush", &C::Brush, &C::SetBrush),
        props::pen<C>("Pen", &C::Pen, &C::SetPen),
        props::integer("RoundPerc", &C::RoundPerc, &C::SetRoundPerc, 25),
        props::enumeration("Shape", &C::Shape, &C::SetShape, stRectangle),
    });
    return table;
}

void TGLabelShapes::SetTransparent(bool value)
{
    // Also rewrites the brush style, clear when transparent and solid otherwise, replacing any
    // other style; there is no equality check, so it always invalidates.
    transparent = value;
    brush.Style = value ? bsClear : bsSolid;
    Invalidate();
}

void TGLabelShapes::SetBrush(const StoredBrush& value)
{
    if (brush == value) return;
    brush = value;
    Invalidate();
}

void TGLabelShapes::SetPen(const StoredPen& value)
{
    if (pen == value) return;
    pen = value;
    Invalidate();
}

void TGLabelShapes::SetRoundPerc(int32_t value)
{
    if (roundPerc == value) return;
    roundPerc = value;
    Invalidate();
}

void TGLabelShapes::SetShape(TShapeType value)
{
    if (shape == value) return;
    shape = value;
    Invalidate();
}

// Square and circle draw the same outline as rectangle and ellipse, over the object's whole box.
TGLabelShapes::Outline TGLabelShapes::outlineOf(TShapeType shape)
{
    switch (shape) {
    case stRoundRect:
    case stRoundSquare:
        return Outline::RoundedBox;
    case stEllipse:
    case stCircle:
        return Outline::Ellipse;
    case stRectangle:
    case stSquare:
        break;
    }
    return Outline::Box;
}

double TGLabelShapes::cornerSize(int32_t roundPerc, const QSizeF& size)
{
    // Taken from the larger side: RoundPerc 25 on a 100 x 40 box gives 0.25 * 100 = 25.
    return roundPerc * 0.01 * (size.height() < size.width() ? size.width() : size.height());
}

int TGLabelShapes::ScreenPenWidth() const
{
    const int w = screenpen::zoomedWidth(pen.Width, Zoom());
    // A positive pen that zooms to zero pixels still draws one pixel; a zero-width pen stays zero.
    return w == 0 && pen.Width > 0 ? 1 : w;
}

screenpen::Edges TGLabelShapes::FigureEdges() const
{
    const int w = ScreenPenWidth(), h = w / 2;
    // Example: a 3-pixel pen gives half 1, so on a 25 x 25 object the edges are 1, 1, 24, 24.
    return {h, h, Width() + h - w + 1, Height() + h - w + 1};
}

int TGLabelShapes::CornerSize() const
{
    // Truncated, then clamped so a negative RoundPerc gives square corners: 25 % of a 25 x 25 box
    // is 6.25, giving 6.
    return std::max(0, sw::trunc(cornerSize(roundPerc, QSizeF(Width(), Height()))));
}

void TGLabelShapes::Paint(QPainter& painter)
{
    const auto mode = screenpen::composition(pen.Mode);
    // When the pen mode yields no composition, nothing is drawn at all, not even the fill.
    if (!mode) return;
    const int w = ScreenPenWidth();
    // On screen the outline is always solid.
    QPen outline(sw::toQColor(pen.Color), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(*mode);
    painter.setPen(outline);
    painter.setBrush(screenpen::brush(brush));
    const QRectF r = screenpen::figureRect(FigureEdges(), w);
    switch (outlineOf(shape)) {
    case Outline::Box:
        painter.drawRect(r);
        break;
    case Outline::RoundedBox: {
        // drawRoundedRect takes radii, so the corner size is halved: 6 gives a radius of 3.
        const double radius = CornerSize() / 2.0;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case Outline::Ellipse:
        painter.drawEllipse(r);
        break;
    }
}

void TGLabelShapes::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    const PrintPlacement at = printPlacement(Report, XOffset, YOffset);
    const double x1 = at.inches.left(), y1 = at.inches.top(), x2 = at.inches.right(), y2 = at.inches.bottom();
    // A negative width is in hundredths of an inch. The stored width is taken as the screen takes
    // it at zoom 1, so a damaged file cannot ask for an absurd stroke.
    Report.SetPen(pen.Color, pen.Style, -at.hundredths(screenpen::zoomedWidth(pen.Width, 1.0f)), pen.Mode);
    Report.SetBrush(brush.Color, brush.Style);
    switch (outlineOf(shape)) {
    case Outline::Box:
        Report.Rectangle(x1, y1, x2, y2);
        break;
    case Outline::RoundedBox: {
        // Computed from the size in inches, so the printed rounding keeps the same proportion as
        // on screen.
        const double corner = cornerSize(roundPerc, at.inches.size());
        Report.RoundRect(x1, y1, x2, y2, corner, corner);
        break;
    }
    case Outline::Ellipse:
        Report.Ellipse(x1, y1, x2, y2);
        break;
    }
}

void TGLabelShapes::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Background Color"), this, &TGLabelShapes::ChooseBackgroundColor);
    m.addAction(QStringLiteral("Line Color"), this, &TGLabelShapes::ChooseLineColor);
    addThicknessMenu(
        m, *this, [this](int n) { SetThickness(n); }, [this] { return pen.Width; });
    m.addSeparator();
    addTicked(
        m, QStringLiteral("Transparent"), [this] { ToggleTransparent(); }, [this] { return transparent; });
    // The rounding entries belong to the shape the object has when its menu is built.
    if (isRounded()) {
        m.addSeparator();
        QMenu* rounding = m.addMenu(QStringLiteral("Degree of Rounding"));
        // Seven entries, 20 % to 80 % in steps of 10.
        for (int percent = 20; percent <= 80; percent += 10)
            rounding->addAction(QStringLiteral("%1 %").arg(percent), this,
                                [this, percent] { SetRounding(percent); });
    }
}

void TGLabelShapes::ChooseBackgroundColor()
{
    const auto color = sw::chooseColor(brush.Color);
    // A cancelled colour dialog leaves the object and its changed flag untouched.
    if (!color) return;
    brush.Color = *color;
    NotifyChanged();
    // The colour is written straight into the brush; SetTransparent(false) then forces a solid
    // style so the chosen colour shows.
    SetTransparent(false);
    Invalidate();
}

void TGLabelShapes::ChooseLineColor()
{
    const auto color = sw::chooseColor(pen.Color);
    if (!color) return;
    pen.Color = *color;
    NotifyChanged();
    Invalidate();
}

void TGLabelShapes::SetThickness(int width)
{
    // Changed on a copy so SetPen's equality check sees old and new values and invalidates only on
    // a real change; NotifyChanged runs either way.
    StoredPen p = pen;
    p.Width = width;
    SetPen(p);
    NotifyChanged();
}

void TGLabelShapes::ToggleTransparent()
{
    SetTransparent(!transparent);
    // A change the user makes must mark the label changed, or closing would lose it silently.
    NotifyChanged();
}

void TGLabelShapes::SetRounding(int percent)
{
    SetRoundPerc(percent);
    NotifyChanged();
}
