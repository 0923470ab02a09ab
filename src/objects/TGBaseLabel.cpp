/*
 * Draws a one-line caption with optional drop shadow and highlight copies, background, border and
 * quarter-turn rotation, and keeps the geometry for that drawing in cached fields. Each setter
 * checks and stores its value, then calls markDirty, which sets layoutDirty and asks the panel to
 * repaint. Layout runs only while layoutDirty is set. It measures the text, derives the padding,
 * refits the box in fitBox, then fills the rectangles and origins in placeRects. DrawLabel calls
 * Layout first and then paints from those cached results, so the screen, the recorded picture and
 * the printed page all share one path.
 */
#include "TGBaseLabel.h"

#include "AlignmentMenu.h"
#include "VisibleText.h"
#include "document/PropertyFactories.h"
#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"
#include "report/TBaseReport.h"
#include "surface/CommonDialogs.h"
#include "surface/TGBasePanel.h"
#include "surface/TGStickwellPanel32.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <algorithm>

// The default 142 x 33 box is set before updateOffsets. With both depths at 0, both offsets come
// out as (0, 0).
TGBaseLabel::TGBaseLabel(QObject* owner) : TGGraphicControl(owner)
{
    font.Name = QStringLiteral("Arial");
    font.Color = sw::clBlack;
    font.setPointSize(10);
    SetBounds(0, 0, 142, 33);
    updateOffsets();
}

const PropertyTable& TGBaseLabel::properties()
{
    using C = TGBaseLabel;
    // The table is built once, on first call, and adds these entries to the base control's
    // properties. The last argument of each entry is the default value, where one is given.
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::enumeration("Alignment", &C::Alignment, &C::SetAlignment, taLeftJustify),
        props::integer("DepthHighlight", &C::DepthHighlight, &C::SetDepthHighlight, 0),
        props::integer("DepthShadow", &C::DepthShadow, &C::SetDepthShadow, 0),
        props::enumeration("DirectionHighlight", &C::DirectionHighlight, &C::SetDirectionHighlight, hdUpLeft),
        props::enumeration("DirectionShadow", &C::DirectionShadow, &C::SetDirectionShadow, sdDownRight),
        props::color("colorHighlight", &C::colorHighlight, &C::SetcolorHighlight, sw::clAqua),
        props::color("colorShadow", &C::colorShadow, &C::SetcolorShadow, sw::clGray),
        props::integer("Angle", &C::Angle, &C::SetAngle, 0),
        props::text<C>("Caption", &C::Caption, &C::SetCaption),
        props::font<C>("Font", &C::Font, &C::SetFont),
        props::boolean("Transparent", &C::Transparent, &C::SetTransparent),
        props::color("BackColor", &C::BackColor, &C::SetBackColor),
        props::enumeration("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
    });
    return table;
}

void TGBaseLabel::markDirty()
{
    // The rectangle is grown by 3 pixels on every side. An area a little larger than the bounds is
    // repainted.
    layoutDirty = true;
    if (TGBasePanel* panel = Panel()) panel->update(BoundsRect().adjusted(-3, -3, 3, 3));
}

// Turns each direction and depth into a pixel offset. The unit tables are in the same order as the
// direction enums. For example, sdDownRight is index 3, giving (1, 1); with a depth of 2 the
// shadow offset is (2, 2). hdUpLeft with a depth of 3 gives (-3, -3).
void TGBaseLabel::updateOffsets()
{
    // A depth beyond any sheet would only overflow the arithmetic below.
    const int d = std::clamp(depthShadow, -MaxDrawnDepth, MaxDrawnDepth);
    const int e = std::clamp(depthHighlight, -MaxDrawnDepth, MaxDrawnDepth);
    static const QPoint shadowUnits[] = {{0, 0}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, 1}};
    static const QPoint highlightUnits[] = {{0, 0}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {0, -1}};
    // The direction is used as an array index. SetDirectionShadow and SetDirectionHighlight keep
    // it within 0 to 5.
    shadowOffset = shadowUnits[directionShadow] * d;
    highlightOffset = highlightUnits[directionHighlight] * e;
}

void TGBaseLabel::SetAlignment(TAlignment value)
{
    // Values outside the three known alignments are ignored, as are repeats.
    if (value == alignment || value < taLeftJustify || value > taCenter) return;
    alignment = value;
    markDirty();
    if (!isLoading()) NotifyChanged();
}

void TGBaseLabel::SetDepthHighlight(int32_t value)
{
    if (value == depthHighlight) return;
    depthHighlight = value;
    updateOffsets();
    markDirty();
}

void TGBaseLabel::SetDepthShadow(int32_t value)
{
    if (value == depthShadow) return;
    depthShadow = value;
    updateOffsets();
    markDirty();
}

void TGBaseLabel::SetDirectionHighlight(THighlightDirection value)
{
    if (value == directionHighlight || value < hdNone || value > hdUp) return;
    directionHighlight = value;
    updateOffsets();
    markDirty();
}

void TGBaseLabel::SetDirectionShadow(TShadowDirection value)
{
    if (value == directionShadow || value < sdNone || value > sdDown) return;
    directionShadow = value;
    updateOffsets();
    markDirty();
}

void TGBaseLabel::SetcolorHighlight(TColor value)
{
    if (value == highlightColor) return;
    highlightColor = value;
    markDirty();
}

void TGBaseLabel::SetcolorShadow(TColor value)
{
    if (value == shadowColor) return;
    shadowColor = value;
    markDirty();
}

void TGBaseLabel::SetAngle(int32_t value)
{
    // Only the four quarter turns are accepted.
    if ((value != 0 && value != 90 && value != 180 && value != 270) || value == angle) return;
    angle = value;
    layoutDirty = true;
    // Rotated text is always laid out from its start, so alignment is forced to left.
    if (value != 0) alignment = taLeftJustify;
    const bool upright = value == 0 || value == 180;
    // When the box's long side does not match the text direction, width and height are swapped.
    // For example, 142 x 33 turned to 90 becomes 33 x 142. Bounds read from a file are left as
    // stored.
    if (!isLoading() && ((upright && Width() < Height()) || (!upright && Height() < Width())))
        SetBounds(Left(), Top(), Height(), Width());
    markDirty();
}

void TGBaseLabel::SetCaption(const QString& value)
{
    if (value == caption) return;
    caption = value;
    markDirty();
    if (!isLoading()) NotifyChanged();
}

void TGBaseLabel::SetFont(const StoredFont& value)
{
    if (value == font) return;
    font = value;
    markDirty();
    if (!isLoading()) NotifyChanged();
}

void TGBaseLabel::SetTransparent(bool value)
{
    if (value == transparent) return;
    transparent = value;
    if (!isLoading()) NotifyChanged();
    markDirty();
}

void TGBaseLabel::SetBackColor(TColor value)
{
    if (value == backColor) return;
    backColor = value;
    if (!isLoading()) NotifyChanged();
    markDirty();
}

void TGBaseLabel::SetBorderStyle(TLabelBorderStyle value)
{
    if (value == borderStyle || value < bsNone || value > bsSingle) return;
    borderStyle = value;
    markDirty();
    if (!isLoading()) NotifyChanged();
}

sw::DrawnText TGBaseLabel::drawnText(const QString& text) const
{
    return sw::drawnText(font.toQFont(Zoom()), text);
}

int TGBaseLabel::lineHeight() const
{
    // Font height plus an estimate of internal leading (height minus pixel size, never negative)
    // plus the font's external leading, when that is positive.
    const QFont f = drawnText(visibleCaption()).font;
    const QFontMetrics fm(f);
    const int internalLeading = std::max(0, fm.height() - f.pixelSize());
    return fm.height() + internalLeading + std::max(0, fm.leading());
}

int TGBaseLabel::captionWidth(const QString& extra) const
{
    const sw::DrawnText drawn = drawnText(visibleCaption() + extra);
    return QFontMetrics(drawn.font).horizontalAdvance(drawn.text);
}

QString TGBaseLabel::visibleCaption() const
{
    using visibletext::Anchor;
    // Rotated text always keeps its start. Upright text keeps the end that its alignment anchors.
    // The limit is the box's longer side, whatever the angle.
    const Anchor anchor = angle != 0 || alignment == taLeftJustify ? Anchor::Start
                          : alignment == taRightJustify            ? Anchor::End
                                                                   : Anchor::Middle;
    return visibletext::part(ShownText(caption), std::max(Width(), Height()), anchor);
}

void TGBaseLabel::Layout()
{
    if (!layoutDirty) return;
    const int th = lineHeight();
    // The trailing blank in the measured width leaves a small margin after the text.
    textWidth = captionWidth(QStringLiteral(" "));
    const int sx = shadowOffset.x(), sy = shadowOffset.y(), hx = highlightOffset.x(),
              hy = highlightOffset.y();
    // A copy moved left or up by a negative offset would fall outside the box. The text is pushed
    // right and down by the largest such amount. For example, a highlight at (-2, -2) gives a pad
    // of (2, 2).
    textPad = QPoint(std::max({0, sx < 0 ? -sx : 0, hx < 0 ? -hx : 0}),
                     std::max({0, sy < 0 ? -sy : 0, hy < 0 ? -hy : 0}));
    fitBox(th, textWidth);
    placeRects(th);
    layoutDirty = false;
}

void TGBaseLabel::fitBox(int th, int tw)
{
    // l is the line height plus the vertical gap between the two copies, and m is 1.2 times that.
    // For example, th = 16 with shadow y = 2 and highlight y = 0 gives l = 18 and m = 21.6. In a
    // 142 x 33 box at 0 degrees, the height is cut to 21 and the width stays 142.
    const int l = th + shadowOffset.y() - highlightOffset.y();
    const double m = l * 1.2;
    int w = Width(), h = Height();
    if (angle == 90 || angle == 270) {
        // For vertical text the height follows the text width and the width follows the line. A
        // box under 5 pixels high takes the full text width.
        if (tw * 1.2 < h) h = sw::trunc(tw * 1.2);
        if (h < 5) h = tw;
        if (m < w) w = sw::trunc(m);
        if (w < l) w = l;
    } else {
        // For upright text, a side of 5 pixels or less is reset to the text width. The height
        // shrinks toward m but is never less than l.
        if (angle == 180 && 2 * tw < w) w = 2 * tw;
        if (w <= 5) w = tw;
        if (m < h) h = sw::trunc(m);
        if (h < l) h = l;
    }
    SetBounds(Left(), Top(), w, h);
}

void TGBaseLabel::placeRects(int th)
{
    const int px = textPad.x(), py = textPad.y();
    const int sx = shadowOffset.x(), sy = shadowOffset.y(), hx = highlightOffset.x(),
              hy = highlightOffset.y();
    if (angle == 90 || angle == 270)
        textRect = {py, px, th + py, Height() - py};
    else
        textRect = {px, py, Width(), th + py};
    // Rotated copies are shifted so that the text, turned around its origin corner, lands back
    // inside the box.
    if (angle == 90) textRect = textRect.moved(0, Height() + textRect.top + hx - textRect.bottom - 1);
    if (angle == 180) textRect = textRect.moved(Width() + textRect.left - textRect.right - sy - 1, 0);

    // Each copy moves with the text's own frame: right and down at 0 degrees, turned with the angle.
    const auto turned = [this](int x, int y) {
        switch (angle) {
        case 90:
            return QPoint(y, -x);
        case 180:
            return QPoint(-x, -y);
        case 270:
            return QPoint(-y, x);
        default:
            return QPoint(x, y);
        }
    };
    // Offsets are given in the text's own frame, so they are turned with it. At 90 degrees a
    // shadow of (2, 2) becomes (2, -2).
    const QPoint s = turned(sx, sy), h = turned(hx, hy);
    shadowRect = textRect.moved(s.x(), s.y());
    highlightRect = textRect.moved(h.x(), h.y());

    // This is the corner where the turned text starts. It is the bottom-left at 90 degrees,
    // because the text runs upward. It is the bottom-right at 180, because the text runs leftward
    // upside down. It is the top-right at 270, because the text runs downward.
    const auto origin = [this](const Edges& r) {
        switch (angle) {
        case 90:
            return QPoint(r.left, r.bottom);
        case 180:
            return QPoint(r.right, r.bottom);
        case 270:
            return QPoint(r.right, r.top);
        default:
            return QPoint(r.left, r.top);
        }
    };
    textOrigin = origin(textRect);
    shadowOrigin = origin(shadowRect);
    highlightOrigin = origin(highlightRect);
    // Only upright text is aligned horizontally. All three copies keep their relative offsets.
    if (angle != 0) return;
    int x = textRect.left;
    if (alignment == taRightJustify) x = textRect.right - textWidth;
    // Centering halves the rectangle's width and the text width. For example, a width of 142 and a
    // text width of 40 give x = 51.
    if (alignment == taCenter) x = (textRect.right - textRect.left) / 2 - textWidth / 2;
    textOrigin.setX(x);
    highlightOrigin.setX(x + hx);
    shadowOrigin.setX(x + sx);
}

void TGBaseLabel::drawCopy(QPainter& p, const QString& text, QPoint origin, const Edges& clip,
                           TColor color) const
{
    p.save();
    // Each copy is clipped to its own rectangle on top of any clip already set, so glyphs do not
    // spill into the box edges.
    p.setClipRect(clip.rect(), Qt::IntersectClip);
    p.translate(origin);
    p.rotate(-angle); // counter-clockwise, as an escapement turns text
    p.setPen(sw::toQColor(color));
    // The baseline is placed one ascent below the origin, so the origin marks the top of the text
    // line.
    p.drawText(QPointF(0, QFontMetrics(p.font()).ascent()), text);
    p.restore();
}

void TGBaseLabel::DrawLabel(QPainter& p)
{
    Layout();
    p.save();
    // An opaque label fills the whole box before any text is drawn.
    if (!transparent) p.fillRect(QRect(0, 0, Width(), Height()), sw::toQColor(backColor));
    const sw::DrawnText drawn = drawnText(visibleCaption());
    p.setFont(drawn.font);
    // Copies are drawn only for positive depths and real directions. Negative depths still move
    // the offsets but draw nothing. The shadow goes first, then the highlight, and the main text
    // last, on top.
    if (depthShadow > 0 && directionShadow != sdNone)
        drawCopy(p, drawn.text, shadowOrigin, shadowRect, shadowColor);
    if (depthHighlight > 0 && directionHighlight != hdNone)
        drawCopy(p, drawn.text, highlightOrigin, highlightRect, highlightColor);
    drawCopy(p, drawn.text, textOrigin, textRect, font.Color);
    // A pen of width 0 is a cosmetic one-pixel line. The rectangle is one pixel smaller so that
    // its right and bottom lines stay inside the box.
    if (borderStyle == bsSingle) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, Width() - 1, Height() - 1));
    }
    p.restore();
}

void TGBaseLabel::MergeRecordChanged()
{
    layoutDirty = true;
}

void TGBaseLabel::Paint(QPainter& painter)
{
    // A box under 5 pixels is laid out again, which lets fitBox widen it to the text.
    if (Width() < 5 || Height() < 5) layoutDirty = true;
    DrawLabel(painter);
}

void TGBaseLabel::CheckBounds()
{
    TGGraphicControl::CheckBounds();
    layoutDirty = true;
    // The box is kept at least 1 x 1 after the base class checks its bounds.
    if (Width() <= 0 || Height() <= 0) SetBounds(Left(), Top(), std::max(1, Width()), std::max(1, Height()));
}

void TGBaseLabel::AutoGrow()
{
    if (angle != 0) return;
    // The grown box starts from the furthest-in copy and adds the caption's width plus five
    // blanks. It only ever grows. The full caption is measured here, not just its visible part.
    const int x = std::max({textRect.left, shadowRect.left, highlightRect.left});
    const int y = std::max({textRect.top, shadowRect.top, highlightRect.top});
    const sw::DrawnText drawn = drawnText(caption + QStringLiteral("     "));
    const QFontMetrics fm(drawn.font);
    const int w = x + fm.horizontalAdvance(drawn.text);
    const int h = y + fm.height();
    SetBounds(Left(), Top(), std::max(Width(), w), std::max(Height(), h));
    markDirty();
}

void TGBaseLabel::SetObjectFont(const StoredFont& value)
{
    // The font is assigned directly, skipping SetFont's equality check and its change notice.
    // Callers such as ChooseFont send the notice themselves.
    font = value;
    markDirty();
    // A larger font must not hide the end of the text: the box grows as after editing.
    AutoGrow();
}

void TGBaseLabel::ChooseFont()
{
    // Nothing changes when the font dialog gives no font.
    if (const auto chosen = sw::chooseFont(font)) {
        SetObjectFont(*chosen);
        NotifyChanged();
    }
}

void TGBaseLabel::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Font"), this, &TGBaseLabel::ChooseFont);
    // Offered where the kind has the dialog.
    QAction* effects = m.addAction(QStringLiteral("3D Effects"), this, [this] {
        const auto* kind = TGStickwellPanel32::kindOf(*this);
        // Nothing changes unless the label's kind has a dialog and that dialog reports that the
        // label was changed.
        if (!kind || !kind->effectsDialog || !kind->effectsDialog(*this)) return;
        // New offsets move the copies now, and a box that fits its text (a symbol's) follows them.
        Layout();
        CheckBounds();
        NotifyChanged();
    });
    const auto* kind = TGStickwellPanel32::kindOf(*this);
    // The action is always added, but it is visible only for kinds that supply the dialog.
    effects->setVisible(kind && kind->effectsDialog);
    addAlignmentMenu(
        m, *this, [this](int value) { SetAlignment(TAlignment(value)); }, [this] { return int(alignment); });
    addTicked(
        m, QStringLiteral("Transparent"), [this] { SetTransparent(!transparent); },
        [this] { return transparent; });
    m.addAction(QStringLiteral("Background Color"), this, [this] {
        if (const auto color = sw::chooseColor(backColor)) {
            // A chosen colour also turns transparency off. DrawLabel fills the background only for
            // opaque labels, so the colour would not show otherwise.
            SetBackColor(*color);
            SetTransparent(false);
        }
    });
    addTicked(
        m, QStringLiteral("Border"), [this] { SetBorderStyle(borderStyle == bsSingle ? bsNone : bsSingle); },
        [this] { return borderStyle == bsSingle; });
}

void TGBaseLabel::AddRotationMenu(QMenu& m)
{
    m.addSeparator();
    QMenu* rotation = m.addMenu(QStringLiteral("Rotation"));
    const std::pair<const char*, int> angles[] = {
        {"No Rotation", 0}, {"90 Degrees", 90}, {"180 Degrees", 180}, {"270 Degrees", 270}};
    // Each lambda copies the angle into its own capture. Structured bindings cannot be captured by
    // name before C++20.
    for (const auto& [caption, a] : angles)
        addTicked(
            *rotation, QLatin1String(caption),
            [this, a = a] {
                SetAngle(a);
                NotifyChanged();
            },
            [this, a = a] { return angle == a; });
}

QPicture TGBaseLabel::MakeMetafile()
{
    // The picture is recorded from the same DrawLabel used on screen.
    return recordPicture([this](QPainter& painter) { DrawLabel(painter); });
}

void TGBaseLabel::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // The same picture as the screen at zoom 1, stretched over the object's box on the page.
    printRecorded(Report, XOffset, YOffset, [this](QPainter& painter) { DrawLabel(painter); });
}
