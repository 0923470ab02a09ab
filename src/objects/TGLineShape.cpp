/*
 * Keeps a line's style and pen, turns them into two end points inside the object's box, and draws
 * or prints the line between them. The static figure gives the ends for any box, so Ends (screen
 * pixels, inset by half the pen for straight lines) and PrintObject (inches from printPlacement)
 * produce the same shape. The setters repaint only on a real change, and the menu commands wrap
 * them and mark the design changed.
 */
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
    // Built once, on the first call: the base properties plus the line style, which defaults to
    // horizontal, and the pen.
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::enumeration("LineStyle", &C::LineStyle, &C::SetLineStyle, stHorizontal),
        props::pen<C>("Pen", &C::Pen, &C::SetPen),
    });
    return table;
}

void TGLineShape::SetLineStyle(TLineStyle value)
{
    // An equal value returns early, so setting the current style causes no repaint.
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
    // The same conversion PrintObject uses at zoom 1, so screen and paper both start from the one
    // stored width.
    return screenpen::zoomedWidth(pen.Width, Zoom());
}

QLineF TGLineShape::figure(TLineStyle style, const QRectF& box)
{
    switch (style) {
    case stHorizontal:
        return QLineF(box.topLeft(), box.topRight());
    case stVertical:
        return QLineF(box.topLeft(), box.bottomLeft());
    case stAngleSlopingUp:
        return QLineF(box.bottomLeft(), box.topRight());
    case stAngleSlopingDown:
        // stAngleSlopingDown, and any stored number outside the enum, falls through to the
        // top-left to bottom-right diagonal.
        break;
    }
    return QLineF(box.topLeft(), box.bottomRight());
}

QLine TGLineShape::Ends() const
{
    // h is half the pen width, rounded down: for w = 3, h = 1.
    const int w = ScreenPenWidth(), h = w / 2;
    // Straight lines keep their pen inside the box, as the shapes' outlines do; diagonals run
    // corner to corner.
    const bool straight = lineStyle == stHorizontal || lineStyle == stVertical;
    // With w = 3, h = 1 and a 100 by 10 box, the corners are (1,1) and (99,9), so a horizontal
    // line runs along y = 1 from x = 1 to x = 99.
    const QRectF box = straight ? QRectF(QPointF(h, h), QPointF(Width() + h - w + 1, Height() + h - w + 1))
                                : QRectF(0, 0, Width(), Height());
    // toLine rounds the corner points to whole pixels.
    const QLine ends = figure(lineStyle, box).toLine();
    // The screen strokes the rising diagonal from its top end: a dotted pen's pattern starts there.
    return lineStyle == stAngleSlopingUp ? QLine(ends.p2(), ends.p1()) : ends;
}

void TGLineShape::Paint(QPainter& painter)
{
    const auto mode = screenpen::composition(pen.Mode);
    // A pen mode that yields no composition mode draws nothing.
    if (!mode) return;
    const int w = ScreenPenWidth();
    const Qt::PenStyle style = screenpen::lineStyle(pen.Style, w);
    // A clear pen style draws nothing, at any width.
    if (style == Qt::NoPen) return;
    // Antialiasing is off so the stroke falls on whole pixels rather than being blended across
    // neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(*mode);
    painter.setPen(QPen(sw::toQColor(pen.Color), w, style, Qt::RoundCap, Qt::RoundJoin));
    const QLine ends = Ends();
    // The end point itself is not drawn: the stroke runs to the pixel before it.
    const QPoint step(ends.dx() > 0 ? 1 : ends.dx() < 0 ? -1 : 0, ends.dy() > 0 ? 1 : ends.dy() < 0 ? -1 : 0);
    // For the horizontal ends (1,1) to (99,1), step is (1,0) and the last pixel is (98,1);
    // diagonals keep their end point.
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
    // at.inches is the placed box in inches, so figure gives the ends directly in paper units.
    const QLineF ends = figure(lineStyle, at.inches);
    Report.MoveTo(ends.x1(), ends.y1());
    Report.LineTo(ends.x2(), ends.y2());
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
    // Each action captures its own copy of the style, so each entry sets, and is ticked for, its
    // own style.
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
    // Marks the design changed even when the picked style is the current one and SetLineStyle does
    // nothing.
    NotifyChanged();
    SetLineStyle(style);
}

void TGLineShape::ChooseColor()
{
    const auto color = sw::chooseColor(pen.Color);
    // A cancelled dialog leaves both the pen and the change mark untouched.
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
    // SetPen compares the whole pen, so picking the current width repaints nothing, yet the design
    // is still marked changed.
    SetPen(p);
    NotifyChanged();
}

void TGLineShape::StretchToEdges()
{
    TGBasePanel* panel = Panel();
    // Without a panel there are no edges to reach.
    if (!panel) return;
    // Only the straight styles are resized, to the panel's full width or height; the diagonals
    // keep their bounds but are still repainted.
    if (lineStyle == stHorizontal)
        SetBounds(0, Top(), panel->width(), Height());
    else if (lineStyle == stVertical)
        SetBounds(Left(), 0, Width(), panel->height());
    Invalidate();
}
