/*
 * Implements a graphic control that draws its caption one character at a time along an arc, taking
 * glyph positions from CircleTextLayout. The setters check their values and call changed, which
 * repaints and tells the panel of some changes, never while the object is loading. drawn() caps
 * the caption by a character count and a height budget, then maps it through sw::drawnText.
 * DrawnCharacters, Layout and DrawCircleText are all built on drawn(). Paint and CopyCircleFrom
 * set paintBusy so that a nested paint returns at once, and printing records the same drawing.
 */
#include "TGPCircleText.h"

#include "BoxedTextMenu.h"
#include "TCircleTextProperties.h"
#include "document/PropertyFactories.h"
#include "platform/ModalRunner.h"
#include "platform/SymbolFonts.h"
#include "surface/CommonDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <algorithm>

TGPCircleText::TGPCircleText(QObject* owner) : TGGraphicControl(owner)
{
    // The defaults are Arial 10 point bold, in black, on a 142 x 33 box.
    font.Name = QStringLiteral("Arial");
    font.Color = sw::clBlack;
    font.Style = fsBold;
    font.setPointSize(10);
    setInitialSize(142, 33);
}

std::unique_ptr<StoredComponent> TGPCircleText::ForReading()
{
    auto object = std::make_unique<TGPCircleText>();
    object->caption.clear();
    return object;
}

const PropertyTable& TGPCircleText::properties()
{
    using C = TGPCircleText;
    // No value has a default: every ordinal and Boolean is always written.
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::enumeration("StartingVector", &C::StartingVector, &C::SetStartingVector),
        props::enumeration("Degrees", &C::Degrees, &C::SetDegrees),
        props::font<C>("Font", &C::Font, &C::SetFont),
        props::boolean("Mirror", &C::Mirror, &C::SetMirror),
        props::boolean("DrawLettersAngled", &C::DrawLettersAngled, &C::SetDrawLettersAngled),
        props::enumeration("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
        props::boolean("ControlTransparent", &C::ControlTransparent, &C::SetControlTransparent),
        props::color("BGColor", &C::BGColor, &C::SetBGColor),
        props::text<C>("Caption", &C::Caption, &C::SetCaption),
    });
    return table;
}

void TGPCircleText::changed(bool notify)
{
    // The object always repaints, but it notifies only when asked and never while loading.
    Invalidate();
    if (notify && !isLoading()) NotifyChanged();
}

void TGPCircleText::SetStartingVector(TDegrees value)
{
    // The value must lie between dg90 and dg360, so an out-of-range ordinal cast from a file is
    // ignored. The change repaints without notifying.
    if (value == startingVector || value < dg90 || value > dg360) return;
    startingVector = value;
    changed(false);
}

void TGPCircleText::SetDegrees(TDegrees value)
{
    if (value == degrees || value < dg90 || value > dg360) return;
    degrees = value;
    changed(false);
}

void TGPCircleText::SetFont(const StoredFont& value)
{
    if (value == font) return;
    font = value;
    changed(true);
}

void TGPCircleText::SetMirror(bool value)
{
    if (value == mirror) return;
    mirror = value;
    changed(false);
}

void TGPCircleText::SetDrawLettersAngled(bool value)
{
    drawLettersAngled = value;
    changed(true);
}

void TGPCircleText::SetBorderStyle(TBorderStyle value)
{
    // Only bsNone and bsSingle are accepted. Any other value is ignored.
    if (value < bsNone || value > bsSingle) return;
    borderStyle = value;
    changed(true);
}

void TGPCircleText::SetControlTransparent(bool value)
{
    controlTransparent = value;
    changed(false);
}

void TGPCircleText::SetBGColor(TColor value)
{
    bgColor = value;
    changed(true);
}

void TGPCircleText::SetCaption(const QString& value)
{
    if (value == caption) return;
    caption = value;
    changed(true);
}

namespace {
// The text in whole characters: a pair of surrogates is one character.
QStringList characters(const QString& text, int most)
{
    QStringList out;
    // The loop stops at most characters. For example, "A", a surrogate pair and then "B" with most
    // = 2 give "A" and the pair. A lone high surrogate with nothing after it stays one character.
    for (qsizetype i = 0; i < text.size() && out.size() < most; ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        out << text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
    }
    return out;
}
} // namespace

TGPCircleText::DrawnText TGPCircleText::drawn() const
{
    // Only the start of a huge caption is looked at, so the cost follows what can be drawn.
    const QFont zoomed = font.toQFont(Zoom());
    // For a 20-pixel font, 60000 / 20 = 3000, which is capped to 1000. For a 120-pixel font the
    // cap is 500. A font sized in points reports pixelSize -1; max(1, ...) turns that into 1, and
    // the cap becomes 1000.
    const int most = std::clamp(DrawnHeightBudget / std::max(1, zoomed.pixelSize()), 1, MaxDrawnCharacters);
    // The caption is capped before it is mapped, so a huge caption costs little. The mapped text
    // can differ in length, so it is split and capped again.
    const sw::DrawnText text = sw::drawnText(zoomed, characters(ShownText(caption), most).join(QString()));
    return {characters(text.text, most), text.font};
}

QStringList TGPCircleText::DrawnCharacters() const
{
    return drawn().characters;
}

CircleTextLayout TGPCircleText::Layout() const
{
    return layoutOf(drawn());
}

CircleTextLayout TGPCircleText::layoutOf(const DrawnText& text) const
{
    const QFontMetrics metrics(text.font);
    CircleTextLayout layout;
    layout.degrees = degrees;
    layout.startingVector = startingVector;
    layout.count = int(text.characters.size());
    layout.width = Width();
    layout.height = Height();
    layout.charHeight = metrics.height();
    layout.averageWidth = metrics.averageCharWidth();
    // Mirroring takes effect only when the letters are turned along the curve.
    layout.mirror = mirror && drawLettersAngled;
    return layout;
}

void TGPCircleText::DrawCircleText(QPainter& p) const
{
    p.save();
    // The background is drawn only when the control is opaque, and the border only when it is
    // single.
    if (!controlTransparent || borderStyle == bsSingle) {
        if (!controlTransparent) p.fillRect(QRect(0, 0, Width(), Height()), sw::toQColor(bgColor));
        if (borderStyle == bsSingle) {
            // One pixel wide at zoom 1, on the box's outermost pixels.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(0.5, 0.5, Width() - 1, Height() - 1));
        }
    }
    const DrawnText text = drawn();
    // A text that merging left empty draws nothing, as an empty caption does.
    if (text.characters.isEmpty()) {
        p.restore();
        return;
    }
    const QFontMetrics metrics(text.font);
    p.setFont(text.font);
    p.setPen(sw::toQColor(font.Color));
    // The object's transform is kept so that each glyph starts from the object's origin, not from
    // the previous glyph's turn.
    const QTransform box = p.transform();
    for (const CircleGlyph& g : layoutOf(text).glyphs()) {
        // Glyphs the layout marks as outside the box are skipped.
        if (!g.inside) continue;
        const QString& character = text.characters.at(g.index);
        // The reference point is the bottom centre of the character cell; the character turns
        // about it.
        QTransform at = QTransform(box).translate(g.point.x(), g.point.y());
        // The escapement counts tenths of a degree, so 900 turns the character by 90 degrees. It
        // is negated for QPainter's rotate.
        if (drawLettersAngled) at.rotate(-g.escapement / 10.0);
        p.setTransform(at);
        // Half the advance to the left centres the character on its point. Raising it by the
        // descent puts its cell's bottom on the point.
        p.drawText(QPoint(-metrics.horizontalAdvance(character) / 2, -metrics.descent()), character);
    }
    p.restore();
}

void TGPCircleText::Paint(QPainter& painter)
{
    // A paint that starts while another is running returns at once. Done clears the flag on any
    // exit from this function.
    if (paintBusy) return;
    paintBusy = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{paintBusy};
    DrawCircleText(painter);
}

void TGPCircleText::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // The screen's drawing at zoom 1 recorded as a picture and stretched over the object's box on
    // the page: the characters stay text.
    printRecorded(Report, XOffset, YOffset, [this](QPainter& painter) { DrawCircleText(painter); });
}

void TGPCircleText::CheckBounds()
{
    TGGraphicControl::CheckBounds();
    // The box is kept at least 1 x 1, so 0 x 20 becomes 1 x 20.
    if (Width() <= 0 || Height() <= 0) SetBounds(Left(), Top(), std::max(1, Width()), std::max(1, Height()));
}

void TGPCircleText::SetObjectFont(const StoredFont& value)
{
    // This takes the font without comparing and without notifying the panel.
    font = value;
    Invalidate();
}

void TGPCircleText::CopyCircleFrom(const TGPCircleText& other)
{
    // Painting is held off while the fields are copied. The copied size goes through SetBounds,
    // which may repaint.
    paintBusy = true;
    caption = other.caption;
    font = other.font;
    controlTransparent = other.controlTransparent;
    bgColor = other.bgColor;
    borderStyle = other.borderStyle;
    // The object keeps its own position and takes the other's size.
    SetBounds(Left(), Top(), other.Width(), other.Height());
    startingVector = other.startingVector;
    degrees = other.degrees;
    drawLettersAngled = other.drawLettersAngled;
    mirror = other.mirror;
    paintBusy = false;
    Invalidate();
}

void TGPCircleText::ChooseFont()
{
    // The chosen font goes through SetFont, which repaints and notifies only if the font differs.
    if (const auto chosen = sw::chooseFont(font)) SetFont(*chosen);
}

bool TGPCircleText::ShowPropertiesDialog()
{
    TCircleTextProperties dialog(QApplication::activeWindow());
    // The dialog is loaded from this object. If it is cancelled, nothing here changes.
    dialog.Load(*this);
    if (sw::runModal(dialog) != QDialog::Accepted) return false;
    // The preview's zoom stays in the dialog: the object takes its own size back.
    dialog.SetSampleZoom(100);
    // The copy runs after the dialog's zoom is back to 100, so the size taken is the object's own.
    CopyCircleFrom(dialog.Sample());
    Invalidate();
    NotifyChanged();
    return true;
}

void TGPCircleText::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    addBoxedTextEntries(*this, m);
}
