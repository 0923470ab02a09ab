#include "SurfacePainter.h"

#include "platform/Arithmetic.h"

#include <QPainter>

namespace surfacepaint {

QSize textureTile(QSize picture, float zoom)
{
    if (picture.width() < 1 || picture.height() < 1) return {};
    if (zoom == 1.0f) return picture;
    return QSize(sw::trunc(picture.width() * double(zoom)), sw::trunc(picture.height() * double(zoom)));
}

void tile(QPainter& painter, const QPainterPath& clip, const QImage& picture, QSize tileSize, QSize area)
{
    if (picture.isNull() || tileSize.width() < 1 || tileSize.height() < 1 || area.isEmpty()) return;
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    if (tileSize.width() >= area.width() && tileSize.height() >= area.height()) {
        // One tile covers the box (the solid and gradient pictures): drawn once.
        painter.drawImage(QRect(QPoint(0, 0), tileSize), picture);
    } else {
        // A textured brush repeats the tile over what is visible only, however large the box.
        const QImage one = tileSize == picture.size() ? picture : picture.scaled(tileSize);
        painter.setBrushOrigin(0, 0);
        painter.fillRect(QRect(QPoint(0, 0), area), QBrush(one));
    }
    painter.restore();
}

} // namespace surfacepaint
