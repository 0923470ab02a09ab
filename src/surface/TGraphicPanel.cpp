/*
 * Paints the bar from the outside in: an optional one-pixel black border, the outer bevel, a frame
 * of borderWidth pixels in the face colour, the inner bevel, then the face and a single-line
 * caption. Each setter stores its value and calls update(), so the next paint uses it. FaceRect
 * works out the same insets by arithmetic instead of drawing. Resizes are passed on through
 * OnResize except while loading is set.
 */
#include "TGraphicPanel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A frame `width` pixels wide: the top and left lines in one colour, bottom and right in the
// other, shrinking R by one pixel per line.
void frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width)
{
    // Each pass draws one ring and shrinks R by a pixel per side. The loop stops once R is empty,
    // so a frame wider than the widget draws nothing with negative sizes. For example, width 2 on
    // a 10 x 10 rectangle draws rings at 10 x 10 and 8 x 8 and leaves 6 x 6.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
        // The top and left lines stop one pixel short, so the top-right and bottom-left corner
        // pixels take the bottom-right colour.
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

// bvRaised and bvSpace both put the highlight on top and left; only bvLowered swaps the two
// colours.
void bevel(QPainter& p, QRect& r, TGraphicPanel::TBevelCut cut, int width)
{
    if (cut == TGraphicPanel::bvNone) return;
    QColor top = sw::toQColor(sw::clBtnHighlight), bottom = sw::toQColor(sw::clBtnShadow);
    if (cut == TGraphicPanel::bvLowered) std::swap(top, bottom);
    frame3D(p, r, top, bottom, width);
}

} // namespace

TGraphicPanel::TGraphicPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
}

void TGraphicPanel::SetAlignment(TAlignment value)
{
    alignment = value;
    update();
}

void TGraphicPanel::SetBevelInner(TBevelCut value)
{
    bevelInner = value;
    update();
}

void TGraphicPanel::SetBevelOuter(TBevelCut value)
{
    bevelOuter = value;
    update();
}

void TGraphicPanel::SetBevelWidth(int value)
{
    // A bevel is at least one pixel wide, but the border may be zero.
    bevelWidth = std::max(1, value);
    update();
}

void TGraphicPanel::SetBorderWidth(int value)
{
    borderWidth = std::max(0, value);
    update();
}

void TGraphicPanel::SetBorderStyle(TBorderStyle value)
{
    borderStyle = value;
    update();
}

void TGraphicPanel::SetColor(TColor value)
{
    color = value;
    update();
}

void TGraphicPanel::SetCaption(const QString& value)
{
    // An unchanged caption skips the repaint.
    if (caption == value) return;
    caption = value;
    update();
}

QRect TGraphicPanel::FaceRect() const
{
    QRect r = rect();
    // This has to follow paintEvent's order of insets, so a change to either must be made in both.
    // For example, on 185 x 41 with bsSingle, a raised outer bevel, no inner bevel, bevelWidth 1
    // and borderWidth 2, each side loses 1 + 1 + 2 pixels and the face is 177 x 33.
    if (borderStyle == bsSingle) r.adjust(1, 1, -1, -1);
    const int bevels = (bevelOuter != bvNone ? bevelWidth : 0) + (bevelInner != bvNone ? bevelWidth : 0);
    const int inset = bevels + borderWidth;
    return r.adjusted(inset, inset, -inset, -inset);
}

void TGraphicPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    const QColor face = sw::toQColor(color);
    if (borderStyle == bsSingle) {
        frame3D(p, r, Qt::black, Qt::black, 1);
    }
    bevel(p, r, bevelOuter, bevelWidth);
    frame3D(p, r, face, face, borderWidth);
    bevel(p, r, bevelInner, bevelWidth);
    // The frames used up the whole widget, so there is no face to fill.
    if (r.width() <= 0 || r.height() <= 0) return;
    p.fillRect(r, face);
    if (caption.isEmpty()) return;
    // Centred vertically on the height of a "W", as the caption line of a panel is.
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    // For example, with face rows 3 to 37 and a text height of 16, top is (3 + 37 + 1 - 16) / 2 =
    // 12, so the line covers rows 12 to 27.
    const int top = (r.top() + r.bottom() + 1 - textHeight) / 2;
    const QRect line(r.left(), top, r.width(), textHeight);
    // taCenter, and any value other than the two justifications, centres the text.
    const int horizontal = alignment == taLeftJustify    ? Qt::AlignLeft
                           : alignment == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(line, horizontal | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine, caption);
}

void TGraphicPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!loading) emit OnResize();
}
