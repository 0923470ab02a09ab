#pragma once
// Where each character of a text set along a circle or an arc stands, worked out from numbers
// alone so that painting, printing and the tests share one answer: the arc inside the box, the
// radius, the step between characters, and for every character its reference point (the bottom
// centre of its cell) and its escapement. Characters whose point falls outside the box are kept
// in the list, marked, and left out by the painter.
#include <QPoint>
#include <vector>

struct CircleGlyph {
    int index = 0;      // which character of the text (0-based); mirrored text runs backwards
    int escapement = 0; // turn of the character in tenths of a degree, counter-clockwise
    QPoint point;       // the bottom centre of the character cell, in box pixels
    bool inside = true; // false: the point lies outside the box and the character is skipped
};

struct CircleTextLayout {
    // Ordinals of the arc's length and of where the text starts: 0..3 for 90, 180, 270, 360 degrees
    // (starting: top, left, bottom, right).
    int degrees = 3;
    int startingVector = 1;
    int count = 0;             // characters in the text
    int width = 0, height = 0; // the box, in pixels
    int charHeight = 0;        // the font's character height
    int averageWidth = 0;      // the font's average character width
    // Mirrored characters (only with angled characters): reversed, turned half a turn, inside the line.
    bool mirror = false;

    // In degrees: where the text starts (90 x (ordinal + 1)) and how long the arc is; a full
    // circle of more than five characters spans 355 so that the last one keeps off the first.
    int start() const;
    int span() const;
    // The circle's centre and its two radii in the box, as the arc's quarter or half asks.
    QPoint centre() const;
    QPoint radii() const;
    // The radius the reference points lie on: upright characters stand outside the line.
    int radius() const;
    // The angle between neighbours, in degrees (single precision, as the text's arithmetic is).
    float step() const;

    CircleGlyph glyph(int i) const;
    // Every character in drawing order.
    std::vector<CircleGlyph> glyphs() const;

private:
    bool lastOnArc(int i) const { return degrees != 3 && i == count - 1; }
};
