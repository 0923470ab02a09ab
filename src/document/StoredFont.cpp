#include "StoredFont.h"

#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

int StoredFont::pointSize() const
{
    // The stored height stays as it was read; a size no font can have is limited here, where it is used.
    const int height = std::clamp(Height, -MaxPixelHeight, MaxPixelHeight);
    return sw::MulDiv(-height, 72, sw::pixelsPerInch());
}

void StoredFont::setPointSize(int points)
{
    Height = -sw::MulDiv(points, sw::pixelsPerInch(), 72);
}

QFont StoredFont::toQFont(float zoom) const
{
    QFont font(Name.left(MaxDrawnNameLength));
    int pixels;
    if (zoom == 1.0f) {
        // A negative height is the character height; a positive one the cell height, of which the
        // character takes roughly all but the internal leading.
        const int height = std::clamp(Height, -MaxPixelHeight, MaxPixelHeight);
        pixels = height < 0 ? -height : height * 7 / 8;
    } else {
        const int points = sw::trunc(std::clamp(pointSize() * double(zoom), 0.0, double(MaxPixelHeight)));
        pixels = sw::MulDiv(points, sw::pixelsPerInch(), 72);
    }
    font.setPixelSize(std::clamp(pixels, 1, MaxDrawnPixels));
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    if (Pitch == fpFixed) font.setFixedPitch(true);
    return font;
}
