/*
 * Caches the gradient and solid-colour pictures of a surface. Each getter renders again only when
 * its stale flag is set, or for the gradient when the clamped size has changed, and the gradient
 * counts each time it is rendered.
 */
#include "SurfaceBitmaps.h"

#include "GradientBands.h"

#include <algorithm>

QSize SurfaceBitmaps::renderedSize(QSize box)
{
    // Each side is kept within 0..MaxSide, so a negative side becomes 0 and gives an empty
    // picture.
    return QSize(std::clamp(box.width(), 0, MaxSide), std::clamp(box.height(), 0, MaxSide));
}

const QImage& SurfaceBitmaps::gradient(QSize box, int direction, TColor from, TColor to)
{
    const QSize size = renderedSize(box);
    // The direction and colours are not compared here, so a change to them shows only after
    // gradientChanged().
    if (!gradientStale && gradientImage.size() == size) return gradientImage;
    gradientStale = false;
    ++builds;
    // An empty size still counts as a rendering and leaves a null image.
    if (size.isEmpty()) return gradientImage = QImage();
    gradientImage = QImage(size, QImage::Format_RGB32);
    gradientImage.fill(Qt::white);
    GradientBands::forDirection(direction, from, to).render(gradientImage);
    return gradientImage;
}

const QImage& SurfaceBitmaps::solid(QSize box, TColor color)
{
    // A solid picture that is not empty is reused at any box size until solidChanged().
    if (!solidStale && solidImage.width() > 0) return solidImage;
    solidStale = false;
    const QSize size = renderedSize(box);
    if (size.isEmpty()) return solidImage = QImage();
    solidImage = QImage(size, QImage::Format_RGB32);
    solidImage.fill(sw::toQColor(sw::colorToRGB(color)));
    return solidImage;
}
