#pragma once
// The design panel's background, drawn once per change of size, outline, pictures or grid and
// copied to the screen in one piece: white, the stock-art pictures clipped to the label's outline,
// the outline itself, and the grid dots combined with all of it by a bitwise AND. Also the dotted
// exclusive-or outline the panel draws for rubber bands and drag feedback.
#include "TGBasePanel.h"

#include <QImage>
#include <QPainterPath>
#include <functional>

class QPainter;

struct LabelBackground {
    QSize size;                 // in the panel's pixels
    qreal devicePixelRatio = 1; // the image is size x ratio device pixels
    TLabelShapeType shape = lsRoundRect;
    bool drawOutline = true;
    bool showGrid = false;
    TGridSize gridSize = gs4x4;
    const QImage* picture = nullptr;
    // Draws the picture anew at a size in device pixels, when it can (see TGBasePanel::SetPicture).
    const std::function<QImage(QSize)>* pictureRenderer = nullptr;
    const QImage* colorPicture = nullptr;
    const std::function<void(QPainter&, const QRect&)>* colorPictureDrawing = nullptr;

    // The label's region for a panel of W x H pixels: the outline's box one pixel larger than the
    // panel, with 24 x 24 corner ellipses for the rounded rectangle.
    static QPainterPath labelRegion(TLabelShapeType shape, QSize size);
    // The 8 x 8 grid pattern: green dots where a grid point is, white elsewhere.
    static QImage gridPattern(TGridSize size);
    // A one-pixel dotted line along the edges of R (right and bottom excluded), inverting what is
    // under it where the painter supports raster operations.
    static void drawDottedOutline(QPainter& painter, const QRect& r);

    QImage render() const { return render(QRect(QPoint(0, 0), size)); }
    // Only the given part of the panel (in panel pixels): a panel too large to keep whole.
    QImage render(const QRect& area) const;
    // Panels up to this many pixels keep their background whole; larger ones draw what is exposed.
    static constexpr qint64 MaxKeptPixels = 4 * 1024 * 1024;
    // The part of `area` (panel pixels) that the painter's device can show: a window's backing
    // store or a small image never needs more of a huge panel than that.
    static QRect shownPart(const QPainter& painter, const QRect& area);
};
