/*
 * Implements a graphic control that draws its caption as one line of large letters. The letters
 * are filled with a colour, a tiled texture or a gradient, or left unfilled, and the control adds
 * an optional offset shadow, outline, background and border. The setters store values and mark
 * needsLayout or rebuild the gradient. Paint and PrintObject first run LayoutText, which sizes the
 * box to the font and the shadow and sets textRect and shadowTextRect. ShownCaption trims the text
 * to the width left. On screen the letters become a QPainterPath that is filled, shadowed and
 * stroked. Printing prints text and uses its path as a clip or a stroke.
 */
#include "TGZerizEror.h"

#include "BoxedTextMenu.h"
#include "SurfacePainter.h"
#include "SurfacePrinter.h"
#include "TZerizErorProperties.h"
#include "document/NestedFields.h"
#include "document/PenMapping.h"
#include "document/PropertyFactories.h"
#include "platform/Arithmetic.h"
#include "platform/ModalRunner.h"
#include "platform/SymbolFonts.h"
#include "report/TBaseReport.h"
#include "surface/CommonDialogs.h"
#include "surface/TGBasePanel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// Clears a flag however the block is left.
struct FlagGuard {
    // The flag is set on construction and cleared on destruction, so it is true only for the
    // guard's scope.
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

// This is the default shadow colour in the property table.
constexpr TColor Grey = 0x808080;
// Outline widths beyond this are drawn as this: wider than any letter, and a file's huge width
// stays quick to draw.
constexpr int MaxDrawnOutline = 1000;

} // namespace

TGZerizEror::TGZerizEror(QObject* owner) : TGGraphicControl(owner)
{
    font.Name = QStringLiteral("Arial");
    font.Color = sw::clBlack;
    font.Style = fsBold;
    // The defaults are Arial 48 point bold, in black, on a 142 x 33 box.
    font.setPointSize(48);
    setInitialSize(142, 33);
}

std::unique_ptr<StoredComponent> TGZerizEror::ForReading()
{
    auto object = std::make_unique<TGZerizEror>();
    object->caption.clear();
    return object;
}

const PropertyTable& TGZerizEror::properties()
{
    using C = TGZerizEror;
    using K = ScalarKind;
    // Only the shadow's depth (0), orientation (sdDownRight) and colour (Grey) have defaults here.
    // The outline style is stored by name through penStyleNames, and the texture is stored as
    // binary Image.Data.
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::integer("ShadowDepth", &C::ShadowDepth, &C::SetShadowDepth, 0),
        props::enumeration("ShadowOrientation", &C::ShadowOrientation, &C::SetShadowOrientation, sdDownRight),
        props::color("Shadowcolor", &C::Shadowcolor, &C::SetShadowcolor, Grey),
        props::enumeration("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
        props::boolean("ControlTransparent", &C::ControlTransparent, &C::SetControlTransparent),
        props::color("BGColor", &C::BGColor, &C::SetBGColor),
        props::text<C>("Caption", &C::Caption, &C::SetCaption),
        props::font<C>("Font", &C::Font, &C::SetFont),
        props::enumeration("FillDirection", &C::FillDirection, &C::SetFillDirection),
        props::color("GradientToColor", &C::GradientToColor, &C::SetGradientToColor),
        props::color("GradientFromColor", &C::GradientFromColor, &C::SetGradientFromColor),
        props::binary<C>("Image.Data", &C::ImageData, &C::SetImageData),
        props::color("OutlineColor", &C::OutlineColor, &C::SetOutlineColor),
        props::scalar<C>("OutlineStyle", K::Enumeration, &C::OutlineStyle, &C::SetOutlineStyle, std::nullopt,
                         penStyleNames()),
        props::integer("OutlineWidth", &C::OutlineWidth, &C::SetOutlineWidth),
        props::enumeration("SurfaceType", &C::SurfaceType, &C::SetSurfaceType),
        props::text<C>("LastBitmapFileNameandPath", &C::LastBitmapFileNameandPath,
                       &C::SetLastBitmapFileNameandPath),
    });
    return table;
}

// --- Setters: each returns at once when the value is unchanged.

void TGZerizEror::shadowChanged()
{
    // The shadow moves the text origin and the height needed, so the box must be laid out again.
    needsLayout = true;
    Invalidate();
}

void TGZerizEror::SetShadowDepth(int32_t value)
{
    if (shadowDepth == value) return;
    shadowDepth = value;
    shadowChanged();
}

void TGZerizEror::SetShadowOrientation(TShadowOrientation value)
{
    // Only sdNone to sdDown is accepted. Any other ordinal is ignored.
    if (shadowOrientation == value || value < sdNone || value > sdDown) return;
    shadowOrientation = value;
    shadowChanged();
}

void TGZerizEror::SetShadowcolor(TColor value)
{
    if (shadowColor == value) return;
    shadowColor = value;
    Invalidate();
}

void TGZerizEror::SetBorderStyle(TBorderStyle value)
{
    if (borderStyle == value || value < bsNone || value > bsSingle) return;
    borderStyle = value;
    Invalidate();
    if (!isLoading()) NotifyChanged();
}

void TGZerizEror::SetControlTransparent(bool value)
{
    if (controlTransparent == value) return;
    controlTransparent = value;
    Invalidate();
}

void TGZerizEror::SetBGColor(TColor value)
{
    if (bgColor == value) return;
    bgColor = value;
    Invalidate();
    if (!isLoading()) NotifyChanged();
}

void TGZerizEror::MergeRecordChanged()
{
    // A merge field can change the caption's width from record to record, so the text is laid out
    // again. A caption without one keeps its layout.
    if (caption.contains(QLatin1String("<<"))) needsLayout = true;
}

void TGZerizEror::SetCaption(const QString& value)
{
    if (caption == value) return;
    caption = value;
    Invalidate();
    if (!isLoading()) NotifyChanged();
}

void TGZerizEror::SetFont(const StoredFont& value)
{
    if (font == value) return;
    font = value;
    // A new font changes the text's height and width, so the box must be laid out again.
    needsLayout = true;
    Invalidate();
}

void TGZerizEror::SetObjectFont(const StoredFont& value)
{
    font = value;
    needsLayout = true;
    Invalidate();
}

void TGZerizEror::SetFillDirection(TFillDirection value)
{
    // Only gdUp to gdRight is accepted.
    if (fillDirection == value || value < gdUp || value > gdRight) return;
    fillDirection = value;
    rebuildGradientIfGradient();
    Invalidate();
}

void TGZerizEror::SetGradientToColor(TColor value)
{
    if (gradientToColor == value) return;
    gradientToColor = value;
    rebuildGradientIfGradient();
    Invalidate();
}

void TGZerizEror::SetGradientFromColor(TColor value)
{
    if (gradientFromColor == value) return;
    gradientFromColor = value;
    if (!isLoading()) NotifyChanged();
    rebuildGradientIfGradient();
    Invalidate();
}

void TGZerizEror::SetImage(const SurfaceTexture& value)
{
    image = value;
    Invalidate();
}

void TGZerizEror::SetImageData(const QByteArray& value)
{
    // Empty data clears the texture. Any other data is read as a bitmap property.
    SetImage(value.isEmpty() ? SurfaceTexture() : SurfaceTexture::fromBitmapProperty(value));
}

void TGZerizEror::SetOutlineColor(TColor value)
{
    if (outlineColor == value) return;
    outlineColor = value;
    Invalidate();
}

void TGZerizEror::SetOutlineStyle(TPenStyle value)
{
    if (outlineStyle == value) return;
    outlineStyle = value;
    Invalidate();
}

void TGZerizEror::SetOutlineWidth(int32_t value)
{
    if (outlineWidth == value) return;
    outlineWidth = value;
    Invalidate();
}

void TGZerizEror::SetSurfaceType(TSurfaceType value)
{
    // Out-of-range values are ignored. While loading, the value is taken and the object repaints,
    // but the texture and outline are left alone.
    if (surfaceType == value || value < stNormal || value > stGradientFill) return;
    surfaceType = value;
    Invalidate();
    // A file is taken as it was saved: its texture and outline stay what they were, or the next
    // save would lose them.
    if (isLoading()) return;
    // Any surface other than a texture drops the texture.
    if (value != stBrushImage) image = SurfaceTexture();
    rebuildGradientIfGradient();
    // Unfilled letters keep an outline, so that they stay visible.
    if (value == stBrushTransparent && outlineStyle == psClear) SetOutlineStyle(psSolid);
}

void TGZerizEror::rebuildGradientIfGradient()
{
    // The gradient is rebuilt only while the surface is a gradient. The other surfaces don't use
    // it.
    if (surfaceType == stGradientFill) bitmaps.gradientChanged();
}

QPoint TGZerizEror::ShadowOffset() const
{
    // A file's depth beyond any sheet is taken as the limit, so the arithmetic stays inside int.
    const int d = std::clamp(shadowDepth, -MaxCoordinate, MaxCoordinate);
    switch (shadowOrientation) {
    case sdNone:
        break;
    case sdRight:
        return {d, 0};
    case sdLeft:
        return {-d, 0};
    case sdDownRight:
        return {d, d};
    case sdDownLeft:
        return {-d, d};
    case sdDown:
        return {0, d};
    }
    // sdNone, and any ordinal outside the enum, gives no offset.
    return {0, 0};
}

const QImage& TGZerizEror::GradientBitmap() const
{
    // The gradient is sized to the box and uses the stored direction and both colours.
    return bitmaps.gradient(QSize(Width(), Height()), fillDirection, gradientFromColor, gradientToColor);
}

// --- Text

QString TGZerizEror::drawnCaption() const
{
    // The caption is merged, capped at MaxDrawnCharacters code units and mapped for the zoomed
    // font. DrawnFont uses the same mapping for the font.
    return sw::drawnText(font.toQFont(Zoom()), ShownText(caption).left(MaxDrawnCharacters)).text;
}

QFont TGZerizEror::DrawnFont() const
{
    return sw::drawnText(font.toQFont(Zoom()), ShownText(caption).left(MaxDrawnCharacters)).font;
}

QPainterPath TGZerizEror::TextPath(const QString& text, QPoint topLeft) const
{
    const QFont f = DrawnFont();
    QPainterPath path;
    // With winding fill, the overlapping contours of one glyph fill solid.
    path.setFillRule(Qt::WindingFill);
    // The path's top sits at topLeft: the baseline is one ascent below it.
    path.addText(QPointF(topLeft.x(), topLeft.y() + QFontMetrics(f).ascent()), f, text);
    return path;
}

void TGZerizEror::LayoutText()
{
    // Nothing runs unless a layout is due. layoutBusy stops the SetBounds below from starting a
    // nested layout.
    if (!needsLayout || layoutBusy) return;
    // Done clears both flags on every exit, so the next change can ask for a layout again.
    struct Done {
        TGZerizEror& o;
        ~Done()
        {
            o.needsLayout = false;
            o.layoutBusy = false;
        }
    } done{*this};
    layoutBusy = true;
    ++layoutRuns;
    QPoint shadow = ShadowOffset();
    // The shadow scales with the zoom and is truncated: depth 5 at zoom 1.5 gives 7.
    if (Zoom() != 1.0f)
        shadow = QPoint(sw::trunc(shadow.x() * double(Zoom())), sw::trunc(shadow.y() * double(Zoom())));
    const QFontMetrics metrics(DrawnFont());
    const int th = metrics.height();
    // The measured width includes one trailing space.
    const int tw = metrics.horizontalAdvance(drawnCaption() + QLatin1Char(' '));
    // A shadow toward the left or top shifts the text the other way, so the shadow stays inside
    // the box. A shadow of (-4, 4) puts the text origin at (4, 0).
    textOrigin = QPoint(shadow.x() < 0 ? -shadow.x() : 0, shadow.y() < 0 ? -shadow.y() : 0);
    int width = Width(), height = Height();
    // A box 5 pixels wide or less takes the text's width.
    if (width <= 5) width = tw;
    const int need = std::abs(shadow.y()) + th;
    // A transparent box without a border shrinks to 1.2 times what the text needs. For example, a
    // height of 30 with a shadow of 4 needs 34, so a box 100 high becomes 40. No box is ever left
    // below the need.
    if (controlTransparent && borderStyle == bsNone && 1.2 * need < height) height = sw::trunc(1.2 * need);
    if (height < need) height = need;
    SetBounds(Left(), Top(), std::clamp(width, 1, MaxCoordinate), std::clamp(height, 1, MaxCoordinate));
    // The text rectangle starts TextMargin to the right of the origin and is one line high. The
    // shadow's rectangle is the same rectangle moved by the shadow.
    textRect = {textOrigin.x() + TextMargin, textOrigin.y(), Width(), textOrigin.y() + th};
    shadowTextRect = moved(textRect, shadow.x(), shadow.y());
}

QString TGZerizEror::ShownCaption() const
{
    const QString text = drawnCaption();
    // The room left is measured from whichever of the text and the shadow starts further right.
    const int room = Width() - std::max(textRect.left, shadowTextRect.left);
    const QFontMetrics metrics(DrawnFont());
    const auto fits = [&](qsizetype n) { return metrics.horizontalAdvance(text.left(n)) <= room; };
    // A caption that fits whole skips the search.
    if (fits(text.size())) return text;
    // The longest start that fits (widths grow with the length), then never half a pair.
    qsizetype low = 0, high = text.size();
    while (low < high) {
        // Rounding mid up lets low move up when low = high - 1, so the loop ends.
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    // This steps back until the start fits and doesn't end on the first half of a surrogate pair.
    while (low > 0 && (!fits(low) || text.at(low - 1).isHighSurrogate()))
        --low;
    return text.left(low);
}

bool TGZerizEror::FitToText()
{
    // The caption is measured in the font at zoom 1, the object's own size.
    const QFontMetrics own(sw::drawnText(font.toQFont(1.0f), caption.left(MaxDrawnCharacters)).font);
    const int cx = own.horizontalAdvance(drawnCaption()), cy = own.height();
    LayoutText();
    const int c = std::max(textRect.left, shadowTextRect.left);
    const int d = std::max(textRect.top, shadowTextRect.top);
    // With a start of 3, a text width of 100 and a height of 40 at top 0, the box becomes 123 x
    // 48, clamped to 1 to MaxCoordinate.
    SetBounds(Left(), Top(), std::clamp(sw::trunc(c + cx * 1.2), 1, MaxCoordinate),
              std::clamp(sw::trunc((cy + d) * 1.2), 1, MaxCoordinate));
    // If the box is still smaller than the text, it grows to 1.5 times the text in that direction.
    if (Height() < cy) SetHeight(std::min(sw::trunc(cy * 1.5), MaxCoordinate));
    if (Width() < cx) SetWidth(std::min(sw::trunc(cx * 1.5), MaxCoordinate));
    Invalidate();
    // The result is true only when the box now holds the text's own size.
    return Width() >= cx && Height() >= cy;
}

// --- Copies and dialogs

void TGZerizEror::CopyTextFrom(const TGZerizEror& o)
{
    // The caption and font are assigned directly, so the SetCaption call below finds them equal
    // and returns.
    caption = o.caption;
    font = o.font;
    needsLayout = true;
    SetControlTransparent(o.ControlTransparent());
    SetBGColor(o.BGColor());
    SetBorderStyle(o.BorderStyle());
    SetCaption(o.Caption());
    SetGradientFromColor(o.GradientFromColor());
    SetFillDirection(o.FillDirection());
    SetGradientToColor(o.GradientToColor());
    SetImage(o.Image());
    SetOutlineColor(o.OutlineColor());
    SetOutlineStyle(o.OutlineStyle());
    SetOutlineWidth(o.OutlineWidth());
    SetShadowcolor(o.Shadowcolor());
    SetShadowDepth(o.ShadowDepth());
    SetShadowOrientation(o.ShadowOrientation());
    // The surface is set after the texture and outline style, so its clearing of the texture and
    // its outline rule act on the copied values.
    SetSurfaceType(o.SurfaceType());
    // The size comes last, so it overrides any sizing done by the steps before it.
    SetWidth(o.Width());
    SetHeight(o.Height());
}

bool TGZerizEror::ShowPropertiesDialog()
{
    TZerizErorProperties dialog(QApplication::activeWindow());
    // The sample starts as a copy of this object, and the picker starts at this object's last
    // texture file.
    dialog.Sample->CopyTextFrom(*this);
    dialog.LastTextureFile = lastBitmapFile;
    if (sw::runModal(dialog) != QDialog::Accepted) return false;
    const TGZerizEror& s = *dialog.Sample;
    // The values come back in the same order as CopyTextFrom uses, with the surface after the
    // texture and outline.
    SetGradientFromColor(s.GradientFromColor());
    SetFillDirection(s.FillDirection());
    SetGradientToColor(s.GradientToColor());
    SetImage(s.Image());
    SetOutlineColor(s.OutlineColor());
    SetOutlineStyle(s.OutlineStyle());
    SetOutlineWidth(s.OutlineWidth());
    SetShadowcolor(s.Shadowcolor());
    SetShadowDepth(s.ShadowDepth());
    SetShadowOrientation(s.ShadowOrientation());
    SetSurfaceType(s.SurfaceType());
    lastBitmapFile = dialog.LastTextureFile;
    // SetObjectFont takes the font unconditionally and marks a layout due. LayoutText below then
    // sizes the box for it.
    SetObjectFont(s.Font());
    SetCaption(s.Caption());
    rebuildGradientIfGradient();
    LayoutText();
    Invalidate();
    NotifyChanged();
    return true;
}

void TGZerizEror::ChooseFont()
{
    if (const auto chosen = sw::chooseFont(font, true)) {
        font = *chosen;
        needsLayout = true;
        Invalidate();
        NotifyChanged();
    }
}

void TGZerizEror::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    addBoxedTextEntries(*this, m);
}

void TGZerizEror::CheckBounds()
{
    // After the base check, a size change marks a layout due and rebuilds a gradient for the new
    // box.
    TGGraphicControl::CheckBounds();
    // The layout's own fitting does not ask for another layout.
    if (layoutBusy) return;
    needsLayout = true;
    // The box is kept at least 1 x 1.
    if (Width() <= 0 || Height() <= 0) SetBounds(Left(), Top(), std::max(1, Width()), std::max(1, Height()));
    rebuildGradientIfGradient();
}

// --- Drawing on the screen

void TGZerizEror::paintBackground(QPainter& p) const
{
    if (!hasBackground()) return;
    p.setPen(borderStyle == bsSingle ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    p.setBrush(controlTransparent ? QBrush(Qt::NoBrush) : QBrush(sw::toQColor(bgColor)));
    // With a border, the rectangle is outlined and filled with the brush set above. Without one,
    // the box is filled with bgColor directly.
    if (borderStyle == bsSingle)
        p.drawRect(QRect(0, 0, Width() - 1, Height() - 1));
    else
        p.fillRect(QRect(0, 0, Width(), Height()), sw::toQColor(bgColor));
}

void TGZerizEror::paintFill(QPainter& p, const QPainterPath& letters) const
{
    const QSize box(Width(), Height());
    switch (surfaceType) {
    case stNormal:
        p.fillPath(letters, sw::toQColor(font.Color));
        break;
    case stBrushImage:
        // The texture is tiled over the letters at a tile size that follows the zoom.
        surfacepaint::tile(p, letters, image.image(), surfacepaint::textureTile(image.size(), Zoom()), box);
        break;
    case stGradientFill:
        // The gradient always covers the box, also when it was rendered smaller than a huge box.
        surfacepaint::tile(p, letters, GradientBitmap(), box, box);
        break;
    case stBrushTransparent:
        break;
    }
}

void TGZerizEror::Paint(QPainter& painter)
{
    if (paintBusy) return;
    const FlagGuard busy(paintBusy);
    // A box under 5 pixels in either direction always gets a fresh layout, which can widen it to
    // the text.
    if (Width() < 5 || Height() < 5) needsLayout = true;
    LayoutText();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintBackground(painter);
    const QString text = ShownCaption();
    // An empty caption, or one with no room left, leaves no text to draw.
    if (text.isEmpty()) {
        // An empty object shows as a crossed box.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, Width() - 1, Height() - 1));
        painter.drawLine(0, 0, Width(), Height());
        painter.drawLine(Width(), 0, 0, Height());
        painter.restore();
        return;
    }
    // The shadow is filled first, so the letters cover it where the two overlap.
    if (hasShadow()) painter.fillPath(TextPath(text, ShadowPos()), sw::toQColor(shadowColor));
    const QPainterPath letters = TextPath(text, TextPos());
    // Unfilled letters draw only their outline.
    if (surfaceType != stBrushTransparent) paintFill(painter, letters);
    if (hasOutline()) {
        // The outline keeps its width at every zoom.
        painter.setPen(QPen(sw::toQColor(outlineColor), std::min(outlineWidth, MaxDrawnOutline),
                            qtPenStyle(outlineStyle)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(letters);
    }
    painter.restore();
}

// --- Printing

void TGZerizEror::printText(TBaseReport& report, const QString& text, QPoint at, double x, double y) const
{
    const double ppi = printPlacement(report, x, y).pixelsPerInch;
    // The object's pixel position and the text's offset are turned into inches from the print
    // offsets.
    const double left = x + (Left() + at.x()) / ppi, top = y + (Top() + at.y()) / ppi;
    report.SetTextBKMode(bkTransparent);
    // The baseline 0.88 font heights below the text's top.
    report.GotoXY(left, top + 0.88 * report.FontHeight());
    report.Print(text);
}

void TGZerizEror::printFill(TBaseReport& report, const QString& text, double x, double y) const
{
    const PrintPlacement at = printPlacement(report, x, y);
    const double ppi = at.pixelsPerInch;
    // The fill box reaches 0.03 inch beyond the object's left and top edges.
    const QRect fillBox = report.CreateRect(x + Left() / ppi - 0.03, y + Top() / ppi - 0.03,
                                            x + (Left() + Width()) / ppi, y + (Top() + Height()) / ppi);
    // The text's outline becomes the clip, so the bitmap or gradient printed next shows only
    // inside the letters.
    report.BeginPath();
    printText(report, text, TextPos(), x, y);
    report.EndPath();
    report.ClipPath();
    const PrinterBox box{fillBox.left(), fillBox.top(), fillBox.left() + fillBox.width(),
                         fillBox.top() + fillBox.height()};
    if (surfaceType == stBrushImage) {
        const TGBasePanel* panel = Panel();
        // The texture is printed with the placement's scale and with the panel's preview flag when
        // there is a panel.
        surfaceprint::printBitmap(report, box, image.image(), at.scaleX, at.scaleY,
                                  panel && panel->PreviewRun(), surfaceprint::screenColorCount(),
                                  at.printableOrigin);
    } else {
        surfaceprint::printGradientPicture(report, box, printedGradient, fillDirection, gradientFromColor,
                                           gradientToColor, at.printableOrigin);
    }
    report.ClearClip();
}

void TGZerizEror::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // A layout is forced, so the rectangles match the box and the caption at the time of printing.
    needsLayout = true;
    LayoutText();
    const PrintPlacement at = printPlacement(Report, XOffset, YOffset);
    const QFont drawn = DrawnFont();
    // The family comes from the mapped drawn font, but the size is the stored point size, not the
    // zoomed one.
    Report.SetFont(drawn.family(), font.pointSize());
    Report.SetBold(font.Style & fsBold);
    Report.SetItalic(font.Style & fsItalic);
    Report.SetUnderline(font.Style & fsUnderline);
    if (hasBackground()) {
        if (controlTransparent)
            Report.SetBrush(sw::clWhite, bsClear);
        else
            Report.SetBrush(bgColor, bsSolid);
        Report.SetPen(sw::clBlack, borderStyle == bsSingle ? psSolid : psClear, 1, pmCopy);
        Report.Rectangle(at.inches.left(), at.inches.top(), at.inches.right(), at.inches.bottom());
    }
    // A clear brush stops the printed text from getting a filled cell behind it.
    Report.SetBrush(sw::clWhite, bsClear);
    const QString text = ShownCaption();
    // An empty caption prints only the background, with no crossed box as on screen.
    if (text.isEmpty()) return;
    // The shadow prints first, in the shadow colour, so the letters print over it.
    if (hasShadow()) {
        Report.SetFontColor(shadowColor);
        printText(Report, text, ShadowPos(), XOffset, YOffset);
    }
    Report.SetFontColor(font.Color);
    // Letters of one colour print as text: the same area as their outlines filled, and the page
    // keeps the words.
    if (surfaceType == stNormal) printText(Report, text, TextPos(), XOffset, YOffset);
    if (surfaceType == stBrushImage || surfaceType == stGradientFill)
        printFill(Report, text, XOffset, YOffset);
    if (hasOutline()) {
        Report.SetBrush(font.Color, bsClear);
        // The outline width is capped as on screen.
        Report.SetPen(outlineColor, outlineStyle, -std::min(outlineWidth, MaxDrawnOutline), pmCopy);
        // The text is recorded as a path and then stroked, so only the letters' outlines print.
        Report.BeginPath();
        printText(Report, text, TextPos(), XOffset, YOffset);
        Report.EndPath();
        Report.StrokePath();
    }
}
