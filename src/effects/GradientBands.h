#pragma once
// A two-colour gradient as 256 solid bands, the way the effect objects paint it on the screen and
// on paper: band 0 has exactly the start colour, band 255 exactly the end colour, and band i covers
// rows (or columns) MulDiv(i, size, 256) up to MulDiv(i + 1, size, 256). Colours that are system
// colours are resolved to RGB before the arithmetic.
#include "platform/TColor.h"

#include <QImage>
#include <QRect>
#include <array>

class GradientBands {
public:
    static constexpr int Count = 256;
    // The direction ordinals the effect objects store: up, down, left, right.
    enum Direction : int { Up, Down, Left, Right };

    // Up and left run from `to` to `from`, down and right from `from` to `to`.
    static GradientBands forDirection(int direction, TColor from, TColor to);
    GradientBands(TColor start, TColor end, bool vertical);

    bool vertical() const { return runsDown; }
    // Band i's colour as 0x00BBGGRR.
    TColor colorOf(int i) const { return colors[size_t(i)]; }
    // Band i on an area of `size` (rows for a vertical gradient, columns otherwise); may be empty.
    QRect band(int i, QSize size) const;

    // Fills the image's whole area with the bands.
    void render(QImage& image) const;

private:
    std::array<TColor, Count> colors{};
    bool runsDown = true;
};
