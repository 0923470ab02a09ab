#pragma once
// A rectangle of an effect object in its pixels as left, top, right, bottom: right and bottom are
// outside it, as for fills.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const Edges&) const = default;
};

inline Edges moved(const Edges& e, int dx, int dy)
{
    return {e.left + dx, e.top + dy, e.right + dx, e.bottom + dy};
}
