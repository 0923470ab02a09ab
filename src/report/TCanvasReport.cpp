/*
 * Carries out the canvas's drawing hooks on a QPaintDevice with a QPainter. SetOutput names the
 * device, its capabilities and zoom while idle. deviceBeginJob copies these into the report and
 * begins a painter, deviceEndJob ends it, and each page start clears the region stack, any path
 * and the clip. Draw hooks map inch positions to pixels through Mapping. They then either add the
 * shape to an open path or set pen, brush and composition mode through preparePainter and paint.
 * Clip regions are QPainterPaths on a stack whose top is selected or popped.
 */
#include "TCanvasReport.h"

#include "document/PenMapping.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <algorithm>

namespace {

// Beyond this a font is a caller's mistake, and rasterising it would stall the program.
constexpr int maxFontPixels = 32767;

// A bitmap goes to the device without transparency; transparent parts show as white paper.
QImage opaqueCopy(const QImage& bitmap)
{
    // An image without alpha is returned as it is; one with alpha is painted over white, so
    // transparent pixels become paper.
    if (!bitmap.hasAlphaChannel()) return bitmap;
    QImage flat(bitmap.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, bitmap);
    return flat;
}

} // namespace

TCanvasReport::TCanvasReport() = default;

TCanvasReport::~TCanvasReport() = default;

void TCanvasReport::SetOutput(QPaintDevice* device, const ReportDeviceCaps& caps, double zoomPercent)
{
    // The output is read only when a job starts, so it cannot change under a running one.
    if (Printing()) throw ReportError::alreadyPrinting();
    output = device;
    outputCaps = caps;
    outputZoom = zoomPercent;
}

// --- Job

void TCanvasReport::deviceBeginJob()
{
    // Thrown before deviceOpen is set, so no deviceEndJob follows for this job.
    if (!output) throw ReportError(QStringLiteral("The report has no output to draw on."));
    setDeviceCaps(outputCaps);
    setZoomFactor(outputZoom);
    attachPainter(output);
}

void TCanvasReport::devicePageStarted()
{
    resetPageState();
}

void TCanvasReport::deviceEndJob(bool)
{
    detachPainter();
}

void TCanvasReport::attachPainter(QPaintDevice* device)
{
    auto started = std::make_unique<QPainter>();
    // The member is replaced only after begin succeeds, so a failed begin leaves no half-started
    // painter.
    if (!started->begin(device)) throw ReportError(QStringLiteral("The output could not start drawing."));
    painter = std::move(started);
    resetPageState();
}

bool TCanvasReport::detachPainter()
{
    regions.clear();
    path.reset();
    const bool ended = !painter || painter->end();
    painter.reset();
    return ended;
}

void TCanvasReport::resetPageState()
{
    regions.clear();
    path.reset();
    pathOpen = false;
    // A LineTo without a MoveTo on a new page starts at device point (0, 0).
    penPosition = QPoint();
    if (painter) painter->setClipping(false);
}

// --- Conversion and painter state

QPoint TCanvasReport::devicePoint(const QPointF& at) const
{
    const ReportMapping m = Mapping();
    return QPoint(m.toDeviceX(at.x()), m.toDeviceY(at.y()));
}

QRect TCanvasReport::deviceBox(const QRectF& box) const
{
    const QPoint a = devicePoint(box.topLeft()), b = devicePoint(box.bottomRight());
    const int left = std::min(a.x(), b.x()), top = std::min(a.y(), b.y());
    // Corners are rounded separately and then ordered: corners mapping to (300, 100) and (100,
    // 200) give QRect(100, 100, 200, 100).
    return QRect(left, top, std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

QPen TCanvasReport::devicePen() const
{
    if (Pen().style == psClear) return Qt::NoPen;
    QColor color = sw::toQColor(Pen().color);
    // pmBlack and pmWhite override the pen colour; the style and width still apply.
    if (Pen().mode == pmBlack) color = Qt::black;
    if (Pen().mode == pmWhite) color = Qt::white;
    QPen qpen(color, PenWidthPixels(), qtPenStyle(Pen().style), Qt::RoundCap, Qt::RoundJoin);
    return qpen;
}

QBrush TCanvasReport::deviceBrush() const
{
    const ReportBrush& b = Brush();
    if (b.style == bsClear) return Qt::NoBrush;
    // A pattern image takes precedence over colour and style.
    if (!b.pattern.isNull()) return QBrush(b.pattern);
    return QBrush(sw::toQColor(b.color), qtBrushStyle(b.style));
}

QFont TCanvasReport::deviceFont() const
{
    const ReportFont& f = Font();
    QFont qfont(f.name.left(ReportFont::MaxNameLength));
    // Tiny sizes round to at least 1 pixel; huge ones stop at maxFontPixels.
    qfont.setPixelSize(std::clamp(FontHeightPixels(), 1, maxFontPixels));
    qfont.setBold(f.bold);
    qfont.setItalic(f.italic);
    qfont.setUnderline(f.underline);
    qfont.setStrikeOut(f.strikeout);
    return qfont;
}

bool TCanvasReport::preparePainter()
{
    // pmNop draws nothing: callers skip painting when this returns false.
    if (Pen().mode == pmNop) return false;
    painter->setPen(devicePen());
    painter->setBrush(deviceBrush());
    auto mode = QPainter::CompositionMode_SourceOver;
    // Raster operations exist on bitmaps only; printers and PDF draw in copy mode.
    if (const auto op = penRasterOp(Pen().mode);
        op && painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        mode = *op;
    painter->setCompositionMode(mode);
    return true;
}

QPainterPath TCanvasReport::shapePath(ReportShape shape, const QRectF& box, const QSizeF& corner) const
{
    const QRectF area(deviceBox(box));
    QPainterPath out;
    switch (shape) {
    case ReportShape::Rectangle:
        out.addRect(area);
        break;
    case ReportShape::Ellipse:
        out.addEllipse(area);
        break;
    case ReportShape::RoundRect: {
        const ReportMapping m = Mapping();
        // The corner size is the full corner's width and height, halved into the radii
        // addRoundedRect takes.
        out.addRoundedRect(area, m.lengthToDeviceX(corner.width()) / 2.0,
                           m.lengthToDeviceY(corner.height()) / 2.0);
        break;
    }
    }
    return out;
}

// --- Drawing

void TCanvasReport::drawShape(ReportShape shape, const QRectF& box, const QSizeF& corner)
{
    // Inside a path the shape only adds to the outline; pen and brush are not applied.
    if (pathOpen) {
        path->addPath(shapePath(shape, box, corner));
        return;
    }
    if (!preparePainter()) return;
    // The right and bottom edges are outside the shape, so boxes that touch do not overlap: a
    // one-pixel outline covers left .. right - 1. An inside-frame pen is kept within the box.
    QRectF area(deviceBox(box).adjusted(0, 0, -1, -1));
    if (Pen().style == psInsideFrame && PenWidthPixels() > 1) {
        const double inset = PenWidthPixels() / 2.0;
        // A 100..200 pixel box becomes 100..199; an inside-frame pen of 6 pixels insets it by 3 to
        // 103..196.
        area.adjust(inset, inset, -inset, -inset);
    }
    switch (shape) {
    case ReportShape::Rectangle:
        painter->drawRect(area);
        break;
    case ReportShape::Ellipse:
        painter->drawEllipse(area);
        break;
    case ReportShape::RoundRect: {
        const ReportMapping m = Mapping();
        painter->drawRoundedRect(area, m.lengthToDeviceX(corner.width()) / 2.0,
                                 m.lengthToDeviceY(corner.height()) / 2.0);
        break;
    }
    }
}

void TCanvasReport::drawMoveTo(const QPointF& at)
{
    penPosition = devicePoint(at);
    // The position is kept outside a path too, for the next LineTo.
    if (pathOpen) path->moveTo(penPosition);
}

void TCanvasReport::drawLineTo(const QPointF& to)
{
    const QPoint end = devicePoint(to);
    if (pathOpen)
        path->lineTo(end);
    else if (preparePainter())
        painter->drawLine(penPosition, end);
    // Moves on even when pmNop suppressed the line.
    penPosition = end;
}

void TCanvasReport::drawPolygon(const QPolygon& pixels)
{
    if (pathOpen) {
        path->addPolygon(pixels);
        // Closed like a drawn polygon, so stroking it draws the closing edge.
        path->closeSubpath();
        return;
    }
    if (preparePainter()) painter->drawPolygon(pixels);
}

void TCanvasReport::drawBitmapRect(const QRectF& box, const QImage& bitmap)
{
    // Composition is reset to plain drawing because a shape may have left a raster operation set.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QRectF(deviceBox(box)), opaqueCopy(bitmap));
}

void TCanvasReport::drawStretched(const QRect& pixels, const QImage& bitmap)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Unlike PrintBitmapRect, the image keeps its transparency.
    painter->drawImage(QRectF(pixels), bitmap);
}

void TCanvasReport::drawStretched(const QRect& pixels, const QPicture& picture)
{
    const QRect frame = picture.boundingRect();
    if (frame.isEmpty() || pixels.isEmpty()) return;
    // A picture plays itself scaled by the device's resolution over its own; the painter's
    // scale takes that back out so that the frame lands exactly on the rectangle.
    const double kx = double(painter->device()->logicalDpiX()) / picture.logicalDpiX();
    // A 600 dpi device and a 96 dpi picture give kx 6.25; a 100-pixel frame on a 625-pixel
    // rectangle then gets scale 1.
    const double ky = double(painter->device()->logicalDpiY()) / picture.logicalDpiY();
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->translate(pixels.topLeft());
    painter->scale(pixels.width() / (frame.width() * kx), pixels.height() / (frame.height() * ky));
    painter->drawPicture(QPointF(-double(frame.x()) * kx, -double(frame.y()) * ky), picture);
    painter->restore();
}

void TCanvasReport::drawText(const QPointF& baseline, const QString& text)
{
    const QPoint at = devicePoint(baseline);
    const QFont qfont = deviceFont();
    if (pathOpen) {
        path->addText(at, qfont, text);
        return;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The background box runs from ascent above to descent below the baseline, filled with the
    // brush colour even when the brush is clear.
    if (TextBKMode() == bkOpaque) {
        const QFontMetricsF metrics(qfont, painter->device());
        painter->fillRect(QRectF(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                                 metrics.ascent() + metrics.descent()),
                          sw::toQColor(Brush().color));
    }
    painter->setFont(qfont);
    // The text pen is the font colour; the next shape sets its own pen through preparePainter.
    painter->setPen(sw::toQColor(Font().color));
    painter->drawText(at, text);
}

void TCanvasReport::drawFillRect(const QRect& pixels)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Uses the brush whatever the pen mode, so pmNop does not stop it.
    painter->fillRect(pixels, deviceBrush());
}

// --- Clip regions

void TCanvasReport::regionCreate(ReportShape shape, const QRectF& box, const QSizeF& corner)
{
    // Regions use the full box, without the one-pixel trim drawShape applies.
    regions.push_back(shapePath(shape, box, corner));
}

void TCanvasReport::regionCreatePolygon(const QPolygon& pixels)
{
    QPainterPath region;
    region.addPolygon(pixels);
    region.closeSubpath();
    regions.push_back(region);
}

void TCanvasReport::regionChange(RegionOp op)
{
    // With no region on the stack, selecting or deleting has nothing to act on.
    switch (op) {
    case RegionOp::Select:
        // Selecting leaves the region on the stack; deleting does not change a clip already set.
        if (!regions.empty()) painter->setClipPath(regions.back(), Qt::ReplaceClip);
        break;
    case RegionOp::ClearClip:
        // The stack is kept; only the clip goes.
        painter->setClipping(false);
        break;
    case RegionOp::Delete:
        if (!regions.empty()) regions.pop_back();
        break;
    }
}

// --- Paths

void TCanvasReport::drawPath(const QPainterPath& outline)
{
    if (preparePainter()) painter->drawPath(outline);
}

void TCanvasReport::pathChange(PathOp op)
{
    if (op == PathOp::Begin) {
        // Begin discards any finished path that was never used.
        path = QPainterPath();
        // Glyph outlines are drawn with the non-zero rule; odd-even would punch holes where
        // strokes of a letter overlap.
        path->setFillRule(Qt::WindingFill);
        pathOpen = true;
        return;
    }
    if (op == PathOp::End) {
        // End keeps the outline for one Clip, Stroke or StrokeAndFill.
        pathOpen = false;
        return;
    }
    // A finished path is used up by its first use, so a stale outline never reappears; without
    // one there is nothing to do.
    if (!path || pathOpen) return;
    const QPainterPath outline = *path;
    path.reset();
    switch (op) {
    case PathOp::Clip:
        // Clipping needs no pen, so it works even with pmNop.
        painter->setClipPath(outline, Qt::ReplaceClip);
        break;
    case PathOp::Stroke: {
        if (!preparePainter()) break;
        // Stroke only: the brush preparePainter set is removed.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(outline);
        break;
    }
    case PathOp::StrokeAndFill:
        // StrokeAndFill keeps the brush, so the outline is filled and stroked.
        drawPath(outline);
        break;
    default:
        break;
    }
}
