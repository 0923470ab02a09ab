#include "CircleTextLayout.h"

#include "platform/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int CircleTextLayout::start() const
{
    return 90 * (startingVector + 1);
}

int CircleTextLayout::span() const
{
    if (degrees == 3 && count > 5) return 355;
    return 90 * (degrees + 1);
}

QPoint CircleTextLayout::centre() const
{
    const int w = width, hb = height, h = charHeight, a = averageWidth;
    int cx = w / 2, cy = hb / 2;
    // Quarter arcs put the centre in a corner, half arcs on an edge; the character height and
    // average width keep the outermost characters inside the box.
    const bool quarter = degrees == 0, half = degrees == 1;
    if (quarter || half) {
        switch (startingVector) {
        case 0: // from the top: the right-hand part of the circle
            cx = a;
            if (quarter) cy = hb - h;
            break;
        case 1: // from the left: the upper part
            if (quarter) cx = w - a;
            cy = hb - h;
            break;
        case 2: // from the bottom: the left-hand part
            cx = w - a;
            if (quarter) cy = h;
            break;
        default: // from the right: the lower part
            if (quarter) cx = a;
            cy = h;
            break;
        }
    }
    return {cx, cy};
}

QPoint CircleTextLayout::radii() const
{
    const int w = width, hb = height, h = charHeight, a = averageWidth;
    int rx = w / 2, ry = hb / 2;
    if (degrees == 0) {
        rx = w - a;
        ry = hb - h;
    } else if (degrees == 1) {
        if (startingVector == 0 || startingVector == 2) rx = w - a;
        if (startingVector == 1 || startingVector == 3) ry = hb - h;
    }
    return {rx, ry};
}

int CircleTextLayout::radius() const
{
    const QPoint r = radii();
    const int radius = std::min(r.x(), r.y()) - 4;
    return mirror ? radius : radius - charHeight;
}

float CircleTextLayout::step() const
{
    const float s = float(span());
    if (count < 2) return s;
    if (degrees == 3) return s / float(count);
    return s / float(count - 1);
}

CircleGlyph CircleTextLayout::glyph(int i) const
{
    const double st = step();
    const int from = start(), arc = span();
    CircleGlyph g;
    g.index = mirror ? count - 1 - i : i;

    // The escapement turns the character so that its foot faces the centre.
    g.escapement =
        lastOnArc(i) ? sw::rnd(10.0 * (from - 90) - 10.0 * arc) : sw::rnd(10.0 * (from - 90) - 10.0 * i * st);
    if (g.escapement < 0) g.escapement += 3600;
    if (mirror) g.escapement += g.escapement + 1800 <= 3600 ? 1800 : -1800;

    // Screen y grows downwards, so growing angles run clockwise; the last character of an arc
    // sits exactly at its end.
    const double degreesAt = lastOnArc(i) ? double(arc - from) : i * st - from;
    const double a = degreesAt * std::numbers::pi / 180.0;
    const double r = radius();
    const QPoint c = centre();
    g.point = QPoint(c.x() + sw::rnd(std::cos(a) * r), c.y() + sw::rnd(std::sin(a) * r));
    g.inside = g.point.x() >= 0 && g.point.y() >= 0 && g.point.x() < width && g.point.y() < height;
    return g;
}

std::vector<CircleGlyph> CircleTextLayout::glyphs() const
{
    std::vector<CircleGlyph> out;
    out.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        out.push_back(glyph(i));
    return out;
}
