/*
 * Builds a ramp of 256 colours between two colours and lays its bands out over an area.
 * forDirection turns a stored direction into a start and end order and an axis. The constructor
 * interpolates each channel, band gives band i's rectangle, and render fills an image with every
 * band in turn.
 */
#include "GradientBands.h"

#include "platform/Arithmetic.h"

#include <QPainter>

GradientBands GradientBands::forDirection(int direction, TColor from, TColor to)
{
    // Up and any ordinal outside the enum land here: the ramp runs from `to` to `from`,
    // vertically.
    switch (direction) {
    case Down:
        return GradientBands(from, to, true);
    case Left:
        return GradientBands(to, from, false);
    case Right:
        return GradientBands(from, to, false);
    default:
        return GradientBands(to, from, true);
    }
}

GradientBands::GradientBands(TColor start, TColor end, bool vertical) : runsDown(vertical)
{
    // Channel k sits at bit 8k, so k = 0, 1, 2 read red, green and blue from the resolved
    // 0x00BBGGRR values.
    const TColor a = sw::colorToRGB(start), b = sw::colorToRGB(end);
    const auto part = [](TColor c, int shift) { return int((uint32_t(c) >> shift) & 0xFF); };
    for (int i = 0; i < Count; ++i) {
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            const int s = part(a, 8 * k), d = part(b, 8 * k) - s;
            // Band i gets start plus i/255 of the difference, so band 0 is exactly the start and
            // band 255 exactly the end. For a channel going from 0 to 255, band 128 gets
            // MulDiv(128, 255, 255) = 128.
            rgb[k] = s + sw::MulDiv(i, d, 255);
        }
        colors[size_t(i)] = TColor(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
    }
}

QRect GradientBands::band(int i, QSize size) const
{
    if (runsDown) {
        // Band i ends where band i + 1 starts, so the bands meet without gaps or overlaps. On
        // fewer than 256 pixels some bands come out with no height.
        const int from = sw::MulDiv(i, size.height(), Count), to = sw::MulDiv(i + 1, size.height(), Count);
        return QRect(0, from, size.width(), to - from);
    }
    const int from = sw::MulDiv(i, size.width(), Count), to = sw::MulDiv(i + 1, size.width(), Count);
    return QRect(from, 0, to - from, size.height());
}

void GradientBands::render(QImage& image) const
{
    QPainter p(&image);
    for (int i = 0; i < Count; ++i) {
        const QRect r = band(i, image.size());
        // Bands of zero height are skipped rather than drawn.
        if (!r.isEmpty()) p.fillRect(r, sw::toQColor(colors[size_t(i)]));
    }
}
