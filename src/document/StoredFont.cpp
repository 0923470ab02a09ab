#include "StoredFont.h"

#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"

#include <cmath>

int StoredFont::pointSize() const
{
    return sw::MulDiv(-Height, 72, sw::pixelsPerInch());
}

void StoredFont::setPointSize(int points)
{
    Height = -sw::MulDiv(points, sw::pixelsPerInch(), 72);
}

QFont StoredFont::toQFont(double zoom) const
{
    QFont font(Name);
    // A negative height is the character height; a positive one the cell height, of which the
    // character takes roughly all but the internal leading.
    const int pixels = Height < 0 ? -Height : std::max(1, Height * 7 / 8);
    font.setPixelSize(std::max(1, int(std::lround(pixels * zoom))));
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    if (Pitch == fpFixed) font.setFixedPitch(true);
    return font;
}
