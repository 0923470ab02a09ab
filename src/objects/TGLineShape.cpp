#include "TGLineShape.h"

#include "ThicknessMenu.h"
#include "document/PropertyFactories.h"
#include "platform/ScreenMetrics.h"
#include "report/TBaseReport.h"
#include "surface/CommonDialogs.h"
#include "surface/TGBasePanel.h"

#include <QMenu>

TGLineShape::TGLineShape(QObject* owner) : TGGraphicControl(owner)
{
    setInitialSize(10, 10);
}

const PropertyTable& TGLineShape::properties()
{
    using C = TGLineShape;
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::enumeration("LineStyle", &C::LineStyle, &C::SetLineStyle, stHorizontal),
        props::pen<C>("Pen", &C::Pen, &C::SetPen),
    });
    return table;
}

void TGLineShape::SetLineStyle(TLineStyle value)
{
    if (lineStyle == value) return;
    lineStyle = value;
    Invalidate();
}

void TGLineShape::SetPen(const StoredPen& value)
{
    if (pen == value) return;
    pen = value;
    Invalidate();
}

int TGLineShape::ScreenPenWidth() const
{
    return screenpen::zoomedWidth(pen.Width, Zoom());
}

QLine TGLineShape::Ends() const
{
    const int w = ScreenPenWidth(), h = w / 2;
    switch (lineStyle) {
    case stHorizontal:
        return QLine(h, h, Width() + h - w + 1, h);
    case stVertical:
        return QLine(h, h, h, h + Height() - w + 1);
    case stAngleSlopingUp:
        return QLine(Width(), 0, 0, Height());
    case stAngleSlopingDown:
        break;
    }
    return QLine(0, 0, Width(), Height());
}

void TGLineShape::Paint(QPainter& painter)
{
    const auto mode = screenpen::composition(pen.Mode);
    if (!mode) return;
    const int w = ScreenPenWidth();
    const Qt::PenStyle style = screenpen::lineStyle(pen.Style, w);
    if (style == Qt::NoPen) return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(*mode);
    painter.setPen(QPen(sw::toQColor(pen.Color), w, style, Qt::RoundCap, Qt::RoundJoin));
    const QLine ends = Ends();
    // The end point itself is not drawn: the stroke runs to the pixel before it.
    const QPoint step(ends.dx() > 0 ? 1 : ends.dx() < 0 ? -1 : 0, ends.dy() > 0 ? 1 : ends.dy() < 0 ? -1 : 0);
    const QPoint last = lineStyle == stHorizontal || lineStyle == stVertical ? ends.p2() - step : ends.p2();
    painter.drawLine(QLineF(screenpen::strokeCentre(ends.x1(), ends.y1(), w),
                            screenpen::strokeCentre(last.x(), last.y(), w)));
}

void TGLineShape::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // As the screen takes the stored width at zoom 1: a damaged file cannot ask for an absurd stroke.
    const int width = screenpen::zoomedWidth(pen.Width, 1.0f);
    Report.SetPen(pen.Color, pen.Style, -width, pmCopy);
    // The line runs half its width below the box's top, as the screen draws it.
    const PrintPlacement at =
        printPlacement(Report, XOffset, YOffset + (width / 2) / double(sw::pixelsPerInch()));
    const double x1 = at.inches.left(), x2 = at.inches.right(), y1 = at.inches.top(), y2 = at.inches.bottom();
    switch (lineStyle) {
    case stHorizontal:
        Report.MoveTo(x1, y1);
        Report.LineTo(x2, y1);
        break;
    case stVertical:
        Report.MoveTo(x1, y1);
        Report.LineTo(x1, y2);
        break;
    case stAngleSlopingUp:
        Report.MoveTo(x1, y2);
        Report.LineTo(x2, y1);
        break;
    case stAngleSlopingDown:
        Report.MoveTo(x1, y1);
        Report.LineTo(x2, y2);
        break;
    }
}

void TGLineShape::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    QMenu* styles = m.addMenu(QStringLiteral("Style"));
    const std::pair<const char*, TLineStyle> entries[] = {{"Horizontal", stHorizontal},
                                                          {"Vertical", stVertical},
                                                          {"Angled Sloping Up", stAngleSlopingUp},
                                                          {"Angled Sloping Down", stAngleSlopingDown}};
    for (const auto& [caption, style] : entries)
        addTicked(
            *styles, QLatin1String(caption), [this, style = style] { ChooseStyle(style); },
            [this, style = style] { return lineStyle == style; });
    m.addAction(QStringLiteral("Color"), this, &TGLineShape::ChooseColor);
    addThicknessMenu(
        m, *this, [this](int n) { SetThickness(n); }, [this] { return pen.Width; });
    m.addSeparator();
    m.addAction(QStringLiteral("Stretch To Edges"), this, &TGLineShape::StretchToEdges);
}

void TGLineShape::ChooseStyle(TLineStyle style)
{
    NotifyChanged();
    SetLineStyle(style);
}

void TGLineShape::ChooseColor()
{
    const auto color = sw::chooseColor(pen.Color);
    if (!color) return;
    NotifyChanged();
    StoredPen p = pen;
    p.Color = *color;
    SetPen(p);
}

void TGLineShape::SetThickness(int width)
{
    StoredPen p = pen;
    p.Width = width;
    SetPen(p);
    NotifyChanged();
}

void TGLineShape::StretchToEdges()
{
    TGBasePanel* panel = Panel();
    if (!panel) return;
    if (lineStyle == stHorizontal)
        SetBounds(0, Top(), panel->width(), Height());
    else if (lineStyle == stVertical)
        SetBounds(Left(), 0, Width(), panel->height());
    Invalidate();
}
