#include "StoredFont.h"

#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

int StoredFont::pointSize() const
{
    return sw::MulDiv(-Height, 72, sw::pixelsPerInch());
}

void StoredFont::setPointSize(int points)
{
    Height = -sw::MulDiv(points, sw::pixelsPerInch(), 72);
}

QFont StoredFont::toQFont(float zoom) const
{
    QFont font(Name);
    int pixels;
    if (zoom == 1.0f) {
        // A negative height is the character height; a positive one the cell height, of which the
        // character takes roughly all but the internal leading.
        pixels = Height < 0 ? -Height : Height * 7 / 8;
    } else {
        const int points = sw::trunc(pointSize() * double(zoom));
        pixels = sw::MulDiv(points, sw::pixelsPerInch(), 72);
    }
    font.setPixelSize(std::clamp(pixels, 1, 4000));
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    if (Pitch == fpFixed) font.setFixedPitch(true);
    return font;
}
