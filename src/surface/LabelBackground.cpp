/*
 * The static helpers provide the label's clip region, the 8 x 8 grid tile, and the dotted feedback
 * outline. render paints onto a white RGB32 image in this order: picture, colour picture, outline,
 * grid. Both pictures and the grid are clipped to the label region. The grid is drawn last because
 * it is combined by a bitwise AND with everything beneath it. shownPart narrows an area to what
 * the painter's device can display.
 */
#include "LabelBackground.h"

#include <QPaintEngine>
#include <QPainter>

QPainterPath LabelBackground::labelRegion(TLabelShapeType shape, QSize size)
{
    // For a 100 x 50 panel the box is 101 x 51.
    const QRectF box(0, 0, size.width() + 1, size.height() + 1);
    QPainterPath path;
    switch (shape) {
    case lsRectangle:
        path.addRect(box);
        break;
    case lsRoundRect:
        // Radii of 12 give the 24 x 24 corner ellipses. The outline in render uses the same value.
        path.addRoundedRect(box, 12, 12);
        break;
    case lsEllipse:
        path.addEllipse(box);
        break;
    }
    return path;
}

QImage LabelBackground::gridPattern(TGridSize size)
{
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(Qt::white);
    const QRgb green = qRgb(0, 128, 0);
    if (size == gs8x8) {
        // gs8x8 gives one dot per tile, so dots sit every 8 pixels. Any other size gives four dots
        // at 2 and 6, so dots sit every 4 pixels.
        pattern.setPixel(2, 2, green);
    } else {
        for (const int y : {2, 6})
            for (const int x : {2, 6})
                pattern.setPixel(x, y, green);
    }
    return pattern;
}

void LabelBackground::drawDottedOutline(QPainter& painter, const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.save();
    QPen pen(Qt::white, 0);
    pen.setDashPattern({1.0, 1.0});
    // Without raster operations the dots are drawn plain black instead of inverted.
    if (painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else
        pen.setColor(Qt::black);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A stroked rectangle covers its size plus the pen width. Shrinking by one keeps the line
    // within r's own width x height pixels.
    painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
    painter.restore();
}

QRect LabelBackground::shownPart(const QPainter& painter, const QRect& area)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device) return area;
    bool invertible = false;
    // deviceTransform maps panel coordinates to the device. Its inverse maps the device's whole
    // rectangle back into panel coordinates for the intersection.
    const QTransform toPanel = painter.deviceTransform().inverted(&invertible);
    if (!invertible) return area;
    return area & toPanel.mapRect(QRect(0, 0, device->width(), device->height()));
}

QImage LabelBackground::render(const QRect& area) const
{
    // For example, a 100 x 50 area at ratio 2 gives a 200 x 100 image.
    const QSize devicePixels = (QSizeF(area.size()) * devicePixelRatio).toSize();
    QImage image(devicePixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    // An empty label or area yields a plain white image.
    if (size.isEmpty() || area.isEmpty()) return image;
    QPainter p(&image);
    // Panel coordinates throughout, so the grid pattern and pictures line up at any part.
    p.translate(-area.topLeft());
    const QRect all(QPoint(0, 0), size);
    const QPainterPath region = labelRegion(shape, size);

    if (picture && !picture->isNull()) {
        p.save();
        p.setClipPath(region);
        // Stretching a picture made for zoom 1 would make it blocky; one drawn at the device size
        // is copied pixel for pixel.
        // (Only for a label whose whole picture is affordable; a giant one is stretched.)
        const QSize whole = (QSizeF(size) * devicePixelRatio).toSize();
        QImage sharp;
        // The renderer is tried only when the stored picture is not already at device size and the
        // whole label is at most MaxKeptPixels * 4 = 16,777,216 device pixels.
        if (pictureRenderer && *pictureRenderer && picture->size() != whole &&
            qint64(whole.width()) * whole.height() <= MaxKeptPixels * 4)
            sharp = (*pictureRenderer)(whole);
        // A size mismatch covers both a renderer that was not tried and one that returned an empty
        // or different image. In both cases the stored picture is stretched instead.
        if (sharp.size() == whole) {
            // The ratio makes drawImage treat the device-sized image as the label's logical size.
            sharp.setDevicePixelRatio(devicePixelRatio);
            p.drawImage(QPointF(0, 0), sharp);
        } else {
            p.drawImage(all, *picture);
        }
        p.restore();
    }
    const bool drawing = colorPictureDrawing && *colorPictureDrawing;
    if ((colorPicture && !colorPicture->isNull()) || drawing) {
        p.save();
        p.setClipPath(region);
        // A bitmap colour picture takes precedence over the drawing function.
        if (colorPicture && !colorPicture->isNull())
            p.drawImage(all, *colorPicture);
        else
            (*colorPictureDrawing)(p, all);
        p.restore();
    }
    if (drawOutline) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // The outline's corner ellipses stay 24 pixels whatever the zoom.
        const QRect box(0, 0, size.width() - 1, size.height() - 1);
        switch (shape) {
        case lsRectangle:
            p.drawRect(box);
            break;
        case lsRoundRect:
            p.drawRoundedRect(box, 12, 12);
            break;
        case lsEllipse:
            p.drawEllipse(box);
            break;
        }
    }
    if (showGrid) {
        // White leaves the drawing as it is; the green dots darken whatever lies under them.
        p.setClipPath(region);
        // White has every bit set, so AND leaves what is under it unchanged, while green clears
        // the red and blue bits beneath each dot.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.fillRect(all, QBrush(gridPattern(gridSize)));
    }
    return image;
}
