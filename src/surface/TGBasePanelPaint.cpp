// The design panel's painting: the label's background (kept whole unless the label is huge), the
// objects back to front, and the dotted outlines.
#include "TGBasePanel.h"

#include "LabelBackground.h"
#include "TGGraphicControl.h"

#include <QPaintEvent>
#include <QPainter>

void TGBasePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    background = QImage();
}

void TGBasePanel::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const bool keepWhole = qint64(width()) * height() <= LabelBackground::MaxKeptPixels;
    if (!keepWhole) background = QImage();
    if (!keepWhole || background.deviceIndependentSize().toSize() != size() ||
        background.devicePixelRatio() != ratio) {
        LabelBackground b;
        b.size = size();
        b.devicePixelRatio = ratio;
        b.pictureRenderer = &pictureRenderer;
        b.shape = shape;
        b.drawOutline = drawOutline;
        b.showGrid = showGrid;
        b.gridSize = gridSize;
        b.picture = &picture;
        b.colorPicture = &colorPicture;
        b.colorPictureDrawing = &colorPictureDrawing;
        // A huge label (its size comes from the file) costs only what the screen shows of it.
        if (keepWhole)
            background = b.render();
        else if (const QRect part = LabelBackground::shownPart(painter, area & rect()); !part.isEmpty())
            painter.drawImage(part.topLeft(), b.render(part));
    }
    if (keepWhole)
        painter.drawImage(QRectF(area), background,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    // Back to front; objects outside the damaged area need not draw.
    for (TGGraphicControl* o : QList<TGGraphicControl*>(objects))
        if (o->Visible() && paintedArea(o).intersects(area)) o->paintOn(painter);
    drawOutlines(painter, area);
}

void TGBasePanel::drawOutlines(QPainter& painter, const QRect& area) const
{
    for (const auto& outline : outlines)
        if (outline && outline->adjusted(-1, -1, 1, 1).intersects(area))
            LabelBackground::drawDottedOutline(painter, *outline);
}
