#pragma once
// The screen pictures of an effect object's surface, kept between paints: the gradient and the
// solid colour rendered at the object's size (never beyond MaxSide pixels a side, so a damaged
// file cannot make the panel allocate gigabytes). The object calls the change notes on the
// triggers it has; a picture is rendered again at its next use only, so several triggers between
// two paints cost one rendering and a plain repaint none.
#include "platform/TColor.h"

#include <QImage>
#include <QSize>

class SurfaceBitmaps {
public:
    static constexpr int MaxSide = 2048;

    void gradientChanged() { gradientStale = true; }
    void solidChanged() { solidStale = true; }

    // Rendered again after a change note or when the box's size changed.
    const QImage& gradient(QSize box, int direction, TColor from, TColor to);
    // Rendered again after a change note or while empty; a later resize keeps it (it tiles).
    const QImage& solid(QSize box, TColor color);
    // How many times the gradient was rendered.
    int gradientBuilds() const { return builds; }

    // The size the pictures are rendered at for a box.
    static QSize renderedSize(QSize box);

private:
    QImage gradientImage, solidImage;
    bool gradientStale = true, solidStale = true;
    int builds = 0;
};
