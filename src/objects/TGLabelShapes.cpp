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

int TGLabelShapes::ScreenPenWidth() const
{
    const int w = screenpen::zoomedWidth(pen.Width, Zoom());
    return w == 0 && pen.Width > 0 ? 1 : w;
}

screenpen::Edges TGLabelShapes::FigureEdges() const
{
    const int w = ScreenPenWidth(), h = w / 2;
    return {h, h, Width() + h - w + 1, Height() + h - w + 1};
}

int TGLabelShapes::CornerSize() const
{
    return std::max(0, sw::trunc(roundPerc * 0.01 * std::max(Width(), Height())));
}

void TGLabelShapes::Paint(QPainter& painter)
{
    const auto mode = screenpen::composition(pen.Mode);
    if (!mode) return;
    const int w = ScreenPenWidth();
    // On screen the outline is always solid.
    QPen outline(sw::toQColor(pen.Color), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(*mode);
    painter.setPen(outline);
    painter.setBrush(screenpen::brush(brush));
    const QRectF r = screenpen::figureRect(FigureEdges(), w);
    switch (shape) {
    case stRectangle:
    case stSquare:
        painter.drawRect(r);
        break;
    case stRoundRect:
    case stRoundSquare: {
        const double radius = CornerSize() / 2.0;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case stEllipse:
    case stCircle:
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
    switch (shape) {
    case stRectangle:
    case stSquare:
        Report.Rectangle(x1, y1, x2, y2);
        break;
    case stRoundRect:
    case stRoundSquare: {
        const double corner = roundPerc * 0.01 * (Height() < Width() ? x2 - x1 : y2 - y1);
        Report.RoundRect(x1, y1, x2, y2, corner, corner);
        break;
    }
    case stEllipse:
    case stCircle:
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
        for (int percent = 20; percent <= 80; percent += 10)
            rounding->addAction(QStringLiteral("%1 %").arg(percent), this,
                                [this, percent] { SetRounding(percent); });
    }
}

void TGLabelShapes::ChooseBackgroundColor()
{
    const auto color = sw::chooseColor(brush.Color);
    if (!color) return;
    brush.Color = *color;
    NotifyChanged();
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
