/*
 * Keeps one figure's stored properties, paints it on screen and prints it through a report. Each
 * setter ignores a repeated value, refuses values out of range, repaints, and marks the cached
 * gradient or solid bitmap stale when its colours, direction or shadow change; the cached bitmaps
 * are rendered again only when GradientBitmap or SolidBitmap is next called. The properties dialog
 * edits a copy of the shape, and on OK the copy's values come back through the same setters.
 * Painting and printing both build the figure from FigureParams and draw in the same order:
 * shadow, then surface inside the figure, then outline.
 */
#include "TDevezIvozi.h"

#include "GradientBands.h"
#include "ShapeFigure.h"
#include "SurfacePainter.h"
#include "SurfacePrinter.h"
#include "TDevezIvoziProperties.h"
#include "document/NestedFields.h"
#include "document/PenMapping.h"
#include "document/PropertyFactories.h"
#include "platform/Arithmetic.h"
#include "platform/ModalRunner.h"
#include "report/TBaseReport.h"
#include "surface/TGBasePanel.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>

TDevezIvozi::TDevezIvozi(QObject* owner) : TGGraphicControl(owner)
{
    setInitialSize(25, 25);
}

const PropertyTable& TDevezIvozi::properties()
{
    using C = TDevezIvozi;
    using K = ScalarKind;
    // Built once on first call, extending the base control's table; each entry pairs a stored name
    // with its getter and setter, and OutlineStyle and Pattern carry the name lists their
    // enumeration values are stored under.
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::color("BackColor", &C::BackColor, &C::SetBackColor),
        props::enumeration("FillDirection", &C::FillDirection, &C::SetFillDirection),
        props::color("ForeColor", &C::ForeColor, &C::SetForeColor),
        props::color("GradientToColor", &C::GradientToColor, &C::SetGradientToColor),
        props::binary<C>("Image.Data", &C::ImageData, &C::SetImageData),
        props::integer("InVectorPercent", &C::InVectorPercent, &C::SetInVectorPercent),
        props::color("OutlineColor", &C::OutlineColor, &C::SetOutlineColor),
        props::scalar<C>("OutlineStyle", K::Enumeration, &C::OutlineStyle, &C::SetOutlineStyle, std::nullopt,
                         penStyleNames()),
        props::integer("OutlineWidth", &C::OutlineWidth, &C::SetOutlineWidth),
        props::scalar<C>("Pattern", K::Enumeration, &C::Pattern, &C::SetPattern, std::nullopt,
                         brushStyleNames()),
        props::integer("RoundPerc", &C::RoundPerc, &C::SetRoundPerc),
        props::color("ShadowColor", &C::ShadowColor, &C::SetShadowColor),
        props::integer("ShadowDepth", &C::ShadowDepth, &C::SetShadowDepth),
        props::enumeration("ShadowOrient", &C::ShadowOrient, &C::SetShadowOrient),
        props::enumeration("Shape", &C::Shape, &C::SetShape),
        props::integer("StartingAngle", &C::StartingAngle, &C::SetStartingAngle),
        props::enumeration("SurfaceType", &C::SurfaceType, &C::SetSurfaceType),
        props::integer("Vectors", &C::Vectors, &C::SetVectors),
        props::text<C>("LastBitmapFileNameandPath", &C::LastBitmapFileNameandPath,
                       &C::SetLastBitmapFileNameandPath),
    });
    return table;
}

// --- Setters: each assigns and repaints; the triggers mark a screen bitmap for rendering again.

void TDevezIvozi::SetBackColor(TColor value)
{
    // Back colour feeds both cached bitmaps: it is the gradient's first colour and the solid
    // bitmap's only colour, so either trigger may fire.
    if (backColor == value) return;
    backColor = value;
    Invalidate();
    rebuildGradientIfGradient();
    // Only a pattern surface tiles the solid bitmap, so other surfaces leave it stale until
    // needed.
    if (surfaceType == stBrushPattern) RebuildSolid();
}

void TDevezIvozi::SetFillDirection(TFillDirection value)
{
    if (fillDirection == value) return;
    fillDirection = value;
    Invalidate();
    rebuildGradientIfGradient();
}

void TDevezIvozi::SetForeColor(TColor value)
{
    if (foreColor == value) return;
    foreColor = value;
    Invalidate();
    if (surfaceType == stBrushPattern) RebuildSolid();
}

void TDevezIvozi::SetGradientToColor(TColor value)
{
    if (gradientToColor == value) return;
    gradientToColor = value;
    Invalidate();
    rebuildGradientIfGradient();
}

void TDevezIvozi::SetImage(const SurfaceTexture& value)
{
    image = value;
    Invalidate();
}

void TDevezIvozi::SetImageData(const QByteArray& value)
{
    // An empty byte array gives an empty texture; anything else is decoded from the stored form.
    SetImage(value.isEmpty() ? SurfaceTexture() : SurfaceTexture::fromBitmapProperty(value));
}

void TDevezIvozi::SetInVectorPercent(int32_t value)
{
    // A value outside 0..100 is dropped silently: setting 120 keeps the old percentage.
    if (inVectorPercent == value || value < 0 || value > 100) return;
    inVectorPercent = value;
    Invalidate();
}

void TDevezIvozi::SetOutlineColor(TColor value)
{
    if (outlineColor == value) return;
    outlineColor = value;
    Invalidate();
}

void TDevezIvozi::SetOutlineStyle(TPenStyle value)
{
    // Under a transparent surface a clear outline is refused, so the shape keeps a visible edge.
    if (outlineStyle == value || (surfaceType == stBrushTransparent && value == psClear)) return;
    outlineStyle = value;
    Invalidate();
}

void TDevezIvozi::SetOutlineWidth(int32_t value)
{
    if (outlineWidth == value) return;
    outlineWidth = value;
    Invalidate();
}

void TDevezIvozi::SetPattern(TBrushStyle value)
{
    // Under a transparent surface only bsClear is accepted. The solid bitmap is marked stale
    // whatever the surface.
    if (pattern == value || (surfaceType == stBrushTransparent && value != bsClear)) return;
    pattern = value;
    Invalidate();
    RebuildSolid();
}

void TDevezIvozi::SetRoundPerc(int32_t value)
{
    if (roundPerc == value) return;
    roundPerc = value;
    Invalidate();
}

void TDevezIvozi::SetShadowColor(TColor value)
{
    if (shadowColor == value) return;
    shadowColor = value;
    Invalidate();
    rebuildGradientIfGradient();
}

void TDevezIvozi::SetShadowDepth(int32_t value)
{
    if (shadowDepth == value) return;
    // The depth in force must fit half the box for a change to be taken; a file's depth is taken
    // as it was saved, or a small shape would come back with another shadow than it had.
    if (!isLoading() && (shadowDepth > Width() / 2 || shadowDepth > Height() / 2)) return;
    shadowDepth = value;
    Invalidate();
    rebuildGradientIfGradient();
}

void TDevezIvozi::SetShadowOrient(TShadowOrient value)
{
    // Values outside the enumeration, such as a cast 7, are ignored.
    if (shadowOrient == value || value < soNone || value > soLowerLeft) return;
    if (surfaceType == stBrushTransparent && value != soNone) return;
    shadowOrient = value;
    Invalidate();
    rebuildGradientIfGradient();
}

void TDevezIvozi::SetShape(TGPShapeType value)
{
    if (shape == value) return;
    shape = value;
    // The star values are written directly, skipping the setters' checks: a shape with 6 vectors
    // becomes a 10-vector star, and the starting angle is reset to 90 even if it was set before.
    if (shape == gstStar) {
        if (inVectorPercent == 0) inVectorPercent = 50;
        if (vectors < 10) vectors = 10;
        startingAngle = 90;
    }
    Invalidate();
}

void TDevezIvozi::SetStartingAngle(int32_t value)
{
    if (startingAngle == value || value < 0 || value > 359) return;
    startingAngle = value;
    Invalidate();
}

void TDevezIvozi::SetSurfaceType(TSurfaceType value)
{
    if (surfaceType == value) return;
    surfaceType = value;
    Invalidate();
    // Any surface other than image drops the texture, so returning to image needs a new one.
    if (value != stBrushImage) discardTexture();
    if (value == stGradientFill) RebuildGradient();
    if (value == stBrushPattern) {
        discardTexture();
        RebuildSolid();
    }
    // The surface type is already assigned, so the three setters below run under the transparent
    // rules; SetPattern(bsClear) is the one pattern they accept.
    if (value == stBrushTransparent) {
        // A transparent shape keeps a visible outline and never has a shadow; the setters keep it
        // so, or a shape saved with a shadow would lose it when read back.
        SetShadowOrient(soNone);
        SetPattern(bsClear);
        if (outlineStyle == psClear) SetOutlineStyle(psSolid);
    }
}

void TDevezIvozi::SetVectors(int32_t value)
{
    // Fewer than 3 or more than 60 vertices are refused.
    if (vectors == value || value < 3 || value > 60) return;
    vectors = value;
    Invalidate();
}

void TDevezIvozi::discardTexture()
{
    image = SurfaceTexture();
}

void TDevezIvozi::rebuildGradientIfGradient()
{
    if (surfaceType == stGradientFill) RebuildGradient();
}

void TDevezIvozi::RebuildGradient()
{
    // Only marks the bitmap; it is rendered on the next GradientBitmap call.
    bitmaps.gradientChanged();
    Invalidate();
}

void TDevezIvozi::RebuildSolid()
{
    bitmaps.solidChanged();
    Invalidate();
}

// --- Copies

void TDevezIvozi::CopyPropertiesFrom(const TDevezIvozi& o)
{
    SetBackColor(o.BackColor());
    SetFillDirection(o.FillDirection());
    SetForeColor(o.ForeColor());
    SetGradientToColor(o.GradientToColor());
    SetImage(o.Image());
    SetInVectorPercent(o.InVectorPercent());
    SetOutlineColor(o.OutlineColor());
    SetOutlineStyle(o.OutlineStyle());
    SetOutlineWidth(o.OutlineWidth());
    SetPattern(o.Pattern());
    SetRoundPerc(o.RoundPerc());
    SetShadowColor(o.ShadowColor());
    // The depth is tested against this shape's current size, not the other's.
    SetShadowDepth(o.ShadowDepth());
    SetShadowOrient(o.ShadowOrient());
    // Set before the starting angle and vectors, so their copies overwrite what SetShape forces on
    // a new star.
    SetShape(o.Shape());
    SetStartingAngle(o.StartingAngle());
    SetSurfaceType(o.SurfaceType());
    SetVectors(o.Vectors());
    // What a transparent shape refused before its surface changed, and the inward pull a new star
    // took for its own: the copy ends with the other shape's values.
    SetInVectorPercent(o.InVectorPercent());
    SetShadowOrient(o.ShadowOrient());
    SetOutlineStyle(o.OutlineStyle());
    SetPattern(o.Pattern());
}

void TDevezIvozi::CopyShapeFrom(const TDevezIvozi& other)
{
    CopyPropertiesFrom(other);
    // The size comes after the properties, so the depth test above used the old size.
    SetWidth(other.Width());
    SetHeight(other.Height());
}

bool TDevezIvozi::ShowPropertiesDialog()
{
    // The sample is a full copy including the size, so the preview matches this shape; nothing
    // changes here unless the dialog returns Accepted.
    TDevezIvoziProperties dialog(QApplication::activeWindow());
    dialog.Sample->CopyShapeFrom(*this);
    dialog.LastTextureFile = lastBitmapFile;
    if (sw::runModal(dialog) != QDialog::Accepted) return false;
    CopyPropertiesFrom(*dialog.Sample);
    lastBitmapFile = dialog.LastTextureFile;
    // Change notification goes out only after OK; the size is never copied back.
    NotifyChanged();
    return true;
}

void TDevezIvozi::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    // The action holds this object's pointer; the dialog's result is not used.
    m.addAction(QStringLiteral("Properties"), this, [this] { ShowPropertiesDialog(); });
}

// --- Screen bitmaps

const QImage& TDevezIvozi::GradientBitmap() const
{
    // Size comes from the current box, so a resized shape gets its bitmap rendered again on next
    // use.
    return bitmaps.gradient(QSize(Width(), Height()), fillDirection, backColor, gradientToColor);
}

const QImage& TDevezIvozi::SolidBitmap() const
{
    return bitmaps.solid(QSize(Width(), Height()), backColor);
}

const QImage* TDevezIvozi::surfacePicture() const
{
    switch (surfaceType) {
    case stBrushPattern:
        return &SolidBitmap();
    case stBrushImage:
        return &image.image();
    case stGradientFill:
        return &GradientBitmap();
    case stBrushTransparent:
        break;
    }
    // Transparent gives null, and Paint then draws no surface.
    return nullptr;
}

// --- Drawing

void TDevezIvozi::Paint(QPainter& painter)
{
    const FigureParams p = FigureParams::of(*this);
    const ShapeFigure::Rects rects = ShapeFigure::shapeRects(p);
    const ShapeFigure figure = ShapeFigure::on(p, rects.shape);
    // Antialiasing is switched off for the whole paint, shadow and outline alike.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (shadowOrient != soNone) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(sw::toQColor(shadowColor));
        // The shadow is the same figure moved to the shadow rectangle, drawn first so the shape
        // covers it, with a 1-pixel black pen.
        painter.drawPath(figure.movedTo(rects.shadow).outline());
    }
    if (const QImage* picture = surfacePicture()) {
        const QSize box(Width(), Height());
        // The gradient always covers the box, also when it was rendered smaller than a huge box.
        const QSize tileSize = surfaceType == stBrushImage
                                   ? surfacepaint::textureTile(picture->size(), Zoom())
                               : surfaceType == stGradientFill ? box
                                                               : picture->size();
        surfacepaint::tile(painter, figure.area(), *picture, tileSize, box);
    }
    // Drawn last and with no brush, so the outline lies on top of the surface without filling it.
    if (outlineStyle != psClear) {
        painter.setPen(QPen(sw::toQColor(outlineColor), p.outlineWidth, qtPenStyle(outlineStyle),
                            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(figure.outline());
    }
}

namespace {

// Where the shape's numbers land on the page: inches for boxes, dots of the printable area for
// polygons, dots of the sheet for the surface's box.
struct PrintFrame {
    // ppi is the screen's pixels per inch taken from the print placement.
    double ppi = 96, xOffset = 0, yOffset = 0;
    QPoint object; // the object's corner in screen pixels at zoom 1
    float scaleX = 1, scaleY = 1;
    QPoint labelDots, printable;

    // Example: ppi 96, object at x 48, point x 48 gives (48 + 48) / 96 = 1 inch, plus xOffset.
    double inchX(int x) const { return (x + object.x()) / ppi + xOffset; }
    double inchY(int y) const { return (y + object.y()) / ppi + yOffset; }
    // Converts screen points to printer dots relative to the printable area. Example: ppi 96, XDPI
    // 600 gives scale 6.25; object x 10 and point x 6 give trunc(16 * 6.25) = 100 dots, plus the
    // label's dots, minus the left margin's dots.
    QPolygon dots(const QPolygon& points) const
    {
        QPolygon out;
        for (const QPoint& pt : points)
            out << QPoint(sw::trunc((object.x() + pt.x()) * scaleX) + labelDots.x() - printable.x(),
                          sw::trunc((object.y() + pt.y()) * scaleY) + labelDots.y() - printable.y());
        return out;
    }
};

void drawFigure(TBaseReport& report, const PrintFrame& at, const ShapeFigure& f)
{
    const Edges& r = f.box();
    const double x1 = at.inchX(r.left), y1 = at.inchY(r.top), x2 = at.inchX(r.right), y2 = at.inchY(r.bottom);
    switch (f.kind()) {
    case ShapeFigure::Kind::Rectangle:
        return report.Rectangle(x1, y1, x2, y2);
    case ShapeFigure::Kind::RoundRect:
        // The corner size is converted from screen pixels to inches like the box edges.
        return report.RoundRect(x1, y1, x2, y2, f.corner() / at.ppi, f.corner() / at.ppi);
    case ShapeFigure::Kind::Ellipse:
        return report.Ellipse(x1, y1, x2, y2);
    case ShapeFigure::Kind::Polygon:
        // Polygons take dots, not inches, so they go through dots().
        return report.Polygon(at.dots(f.points()));
    }
}

// Mirrors drawFigure case by case but makes a clip region from the same figure.
void createRegion(TBaseReport& report, const PrintFrame& at, const ShapeFigure& f)
{
    const Edges& r = f.box();
    const double x1 = at.inchX(r.left), y1 = at.inchY(r.top), x2 = at.inchX(r.right), y2 = at.inchY(r.bottom);
    switch (f.kind()) {
    case ShapeFigure::Kind::Rectangle:
        return report.CreateRectRegion(x1, y1, x2, y2);
    case ShapeFigure::Kind::RoundRect:
        return report.CreateRoundRectRegion(x1, y1, x2, y2, f.corner() / at.ppi, f.corner() / at.ppi);
    case ShapeFigure::Kind::Ellipse:
        return report.CreateEllipticRegion(x1, y1, x2, y2);
    case ShapeFigure::Kind::Polygon:
        return report.CreatePolygonRegion(at.dots(f.points()));
    }
}

} // namespace

void TDevezIvozi::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // The screen's colour count is passed to printBitmap with the bitmap.
    const qint64 colorCount = surfaceprint::screenColorCount();
    const PrintPlacement placement = printPlacement(Report, XOffset, YOffset);
    PrintFrame at;
    at.ppi = placement.pixelsPerInch;
    at.xOffset = XOffset;
    at.yOffset = YOffset;
    at.object = QPoint(Left(), Top());
    at.scaleX = float(Report.XDPI() / at.ppi);
    // Printer dots per screen pixel on each axis, e.g. 600 / 96 = 6.25.
    at.scaleY = float(Report.YDPI() / at.ppi);
    at.printable =
        QPoint(sw::trunc(Report.LeftWaste() * Report.XDPI()), sw::trunc(Report.TopWaste() * Report.YDPI()));
    at.labelDots = QPoint(sw::trunc(XOffset * Report.XDPI()), sw::trunc(YOffset * Report.YDPI()));

    const FigureParams p = FigureParams::of(*this);
    const ShapeFigure::Rects rects = ShapeFigure::shapeRects(p);
    const ShapeFigure figure = ShapeFigure::on(p, rects.shape);
    // Shadow first, as on screen, so the surface and outline print over it.
    if (shadowOrient != soNone) {
        Report.SetBrush(shadowColor, bsSolid);
        Report.SetPen(sw::clBlack, psSolid, -1, pmCopy);
        drawFigure(Report, at, figure.movedTo(rects.shadow));
    }
    // The surface is clipped to the figure: the region is selected, the whole object box is filled
    // with gradient or bitmap, then clip and region are cleared.
    if (surfaceType != stBrushTransparent) {
        Report.SetBrush(foreColor, bsSolid);
        createRegion(Report, at, figure);
        Report.SelectRegion();
        PrinterBox box;
        box.left = sw::trunc(Left() * at.scaleX) + at.labelDots.x();
        box.top = sw::trunc(Top() * at.scaleY) + at.labelDots.y();
        // Left and top are truncated while width and height are rounded.
        box.right = box.left + sw::rnd(Width() * at.scaleX);
        box.bottom = box.top + sw::rnd(Height() * at.scaleY);
        if (surfaceType == stGradientFill) {
            surfaceprint::printGradient(
                Report, box, GradientBands::forDirection(fillDirection, backColor, gradientToColor),
                at.printable);
        } else {
            const TGBasePanel* panel = Panel();
            // No panel means not a preview.
            const bool preview = panel && panel->PreviewRun();
            // A pattern surface prints the solid bitmap; an image surface prints the texture.
            const QImage& picture = surfaceType == stBrushPattern ? SolidBitmap() : image.image();
            surfaceprint::printBitmap(Report, box, picture, at.scaleX, at.scaleY, preview, colorCount);
        }
        Report.ClearClip();
        Report.DeleteRegion();
    }
    // Always drawn: a clear pen leaves no trace.
    Report.SetBrush(foreColor, bsClear);
    Report.SetPen(outlineColor, outlineStyle, -p.outlineWidth, pmCopy);
    drawFigure(Report, at, figure);
}
