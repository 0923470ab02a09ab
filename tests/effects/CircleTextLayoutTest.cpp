// The places and turns of the characters of a circle text, as numbers: the arc of every length
// and start, the span and step rules, escapements with their ties and the mirror rule, and the
// skip rule for points outside the box. Font metrics are given (character height 16, average width
// 7), so no font is involved.
#include "effects/CircleTextLayout.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

enum { dg90, dg180, dg270, dg360 };

CircleTextLayout layout(int degrees, int start, int count, int width, int height, bool mirror = false)
{
    CircleTextLayout l;
    l.degrees = degrees;
    l.startingVector = start;
    l.count = count;
    l.width = width;
    l.height = height;
    l.charHeight = 16;
    l.averageWidth = 7;
    l.mirror = mirror;
    return l;
}

struct Expected {
    int index, escapement, x, y;
    bool inside = true;
};

void expectGlyphs(const CircleTextLayout& l, const std::vector<Expected>& expected)
{
    const auto glyphs = l.glyphs();
    ASSERT_EQ(glyphs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("character " + std::to_string(i));
        EXPECT_EQ(glyphs[i].index, expected[i].index);
        EXPECT_EQ(glyphs[i].escapement, expected[i].escapement);
        EXPECT_EQ(glyphs[i].point, QPoint(expected[i].x, expected[i].y));
        EXPECT_EQ(glyphs[i].inside, expected[i].inside);
    }
}

} // namespace

// The new object's arc: a full circle of 15 characters spans 355 degrees in steps of 355/15; the
// first character stands on the left turned a quarter counter-clockwise, and the text runs
// clockwise over the top, each character turned to face the centre.
TEST(CircleTextLayout, TheDefaultFullCircleRunsClockwiseFromTheLeft)
{
    const CircleTextLayout l = layout(dg360, dg180, 15, 200, 200);
    EXPECT_EQ(l.start(), 180);
    EXPECT_EQ(l.span(), 355);
    EXPECT_EQ(l.step(), 355.0f / 15.0f);
    EXPECT_EQ(l.centre(), QPoint(100, 100));
    EXPECT_EQ(l.radius(), 100 - 4 - 16);
    expectGlyphs(l, {{0, 900, 20, 100},
                     {1, 663, 27, 68},
                     {2, 427, 46, 41},
                     {3, 190, 74, 24},
                     {4, 3553, 107, 20},
                     {5, 3317, 138, 30},
                     {6, 3080, 163, 51},
                     {7, 2843, 178, 80},
                     {8, 2607, 179, 113},
                     {9, 2370, 167, 144},
                     {10, 2133, 144, 167},
                     {11, 1897, 113, 179},
                     {12, 1660, 81, 178},
                     {13, 1423, 51, 163},
                     {14, 1187, 30, 138}});
}

TEST(CircleTextLayout, AFullCircleOfMoreThanFiveCharactersLeavesAGapAtItsEnd)
{
    struct Case {
        int count, span;
        float step;
    };
    for (const Case& c : {Case{1, 360, 360.0f}, Case{5, 360, 72.0f}, Case{6, 355, 355.0f / 6.0f},
                          Case{40, 355, 355.0f / 40.0f}}) {
        SCOPED_TRACE(c.count);
        const CircleTextLayout l = layout(dg360, dg180, c.count, 200, 200);
        EXPECT_EQ(l.span(), c.span);
        EXPECT_EQ(l.step(), c.step);
    }
    expectGlyphs(
        layout(dg360, dg180, 5, 200, 200),
        {{0, 900, 20, 100}, {1, 180, 75, 24}, {2, 3060, 165, 53}, {3, 2340, 165, 147}, {4, 1620, 75, 176}});
    expectGlyphs(layout(dg360, dg180, 6, 200, 200), {{0, 900, 20, 100},
                                                     {1, 308, 59, 31},
                                                     {2, 3317, 138, 30},
                                                     {3, 2725, 180, 97},
                                                     {4, 2133, 144, 167},
                                                     {5, 1542, 65, 172}});
}

// Half circle from the left with three characters: left end, top, right end of the upper half.
TEST(CircleTextLayout, AHalfCircleFromTheLeftPutsThreeCharactersAtItsEndsAndTop)
{
    const CircleTextLayout l = layout(dg180, dg180, 3, 200, 120);
    EXPECT_EQ(l.step(), 90.0f);
    EXPECT_EQ(l.centre(), QPoint(100, 104));
    expectGlyphs(l, {{0, 900, 20, 104}, {1, 0, 100, 24}, {2, 2700, 180, 104}});
}

// Mirrored, the text runs backwards, every turn gains half a turn (within 0..3600) and the
// characters stand inside the line: the radius keeps the character height.
TEST(CircleTextLayout, MirroredTextRunsBackwardsTurnedHalfATurnInsideTheLine)
{
    const CircleTextLayout l = layout(dg180, dg180, 3, 200, 120, true);
    EXPECT_EQ(l.radius(), 100 - 4); // the smaller radius, without the character height
    expectGlyphs(l, {{2, 2700, 4, 104}, {1, 1800, 100, 8}, {0, 900, 196, 104}});
    // 1800 turned by half a turn stays within the full turn: 3600.
    expectGlyphs(layout(dg360, dg180, 4, 20, 20, true),
                 {{3, 2700, 4, 10}, {2, 1800, 10, 4}, {1, 900, 16, 10}, {0, 3600, 10, 16}});
}

// Every arc length from every start: the circle's centre and radii as the quarter or half asks,
// and the first and last of four characters (the last exactly at the arc's end, except on a full
// circle).
TEST(CircleTextLayout, EachArcAndStartPlacesItsCircleAndItsEnds)
{
    struct Case {
        int degrees, start;
        QPoint centre, radii;
        int radius;
        Expected first, last;
    };
    const Case cases[] = {
        {dg90, dg90, {7, 104}, {193, 104}, 84, {0, 0, 7, 20}, {3, 2700, 91, 104}},          // upper right
        {dg90, dg180, {193, 104}, {193, 104}, 84, {0, 900, 109, 104}, {3, 0, 193, 20}},     // upper left
        {dg90, dg270, {193, 16}, {193, 104}, 84, {0, 1800, 193, 100}, {3, 900, 109, 16}},   // lower left
        {dg90, dg360, {7, 16}, {193, 104}, 84, {0, 2700, 91, 16}, {3, 1800, 7, 100}},       // lower right
        {dg180, dg90, {7, 60}, {193, 60}, 40, {0, 0, 7, 20}, {3, 1800, 7, 100}},            // right half
        {dg180, dg180, {100, 104}, {100, 104}, 80, {0, 900, 20, 104}, {3, 2700, 180, 104}}, // upper half
        {dg180, dg270, {193, 60}, {193, 60}, 40, {0, 1800, 193, 100}, {3, 0, 193, 20}},     // left half
        {dg180, dg360, {100, 16}, {100, 104}, 80, {0, 2700, 180, 16}, {3, 900, 20, 16}},    // lower half
        {dg270, dg90, {100, 60}, {100, 60}, 40, {0, 0, 100, 20}, {3, 900, 60, 60}},
        {dg270, dg270, {100, 60}, {100, 60}, 40, {0, 1800, 100, 100}, {3, 2700, 140, 60}},
        {dg360, dg90, {100, 60}, {100, 60}, 40, {0, 0, 100, 20}, {3, 900, 60, 60}},
        {dg360, dg180, {100, 60}, {100, 60}, 40, {0, 900, 60, 60}, {3, 1800, 100, 100}},
        {dg360, dg270, {100, 60}, {100, 60}, 40, {0, 1800, 100, 100}, {3, 2700, 140, 60}},
        {dg360, dg360, {100, 60}, {100, 60}, 40, {0, 2700, 140, 60}, {3, 0, 100, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("degrees %1, start %2").arg(c.degrees).arg(c.start).toStdString());
        const CircleTextLayout l = layout(c.degrees, c.start, 4, 200, 120);
        EXPECT_EQ(l.span(), 90 * (c.degrees + 1));
        EXPECT_EQ(l.centre(), c.centre);
        EXPECT_EQ(l.radii(), c.radii);
        EXPECT_EQ(l.radius(), c.radius);
        const auto glyphs = l.glyphs();
        for (const auto& [got, want] :
             {std::pair{glyphs.front(), c.first}, std::pair{glyphs.back(), c.last}}) {
            EXPECT_EQ(got.index, want.index);
            EXPECT_EQ(got.escapement, want.escapement);
            EXPECT_EQ(got.point, QPoint(want.x, want.y));
        }
    }
}

// One character on a quarter arc stands at the arc's end, turned as the end is.
TEST(CircleTextLayout, OneCharacterOnAnArcStandsAtItsEnd)
{
    expectGlyphs(layout(dg90, dg180, 1, 120, 120), {{0, 0, 113, 20}});
    expectGlyphs(layout(dg180, dg180, 1, 200, 120), {{0, 2700, 180, 104}});
    EXPECT_TRUE(layout(dg90, dg180, 0, 120, 120).glyphs().empty());
}

// Nine characters on a quarter: a step of 11.25 degrees gives escapements ending in .5 tenths,
// which go to the even neighbour, up and down alike.
TEST(CircleTextLayout, EscapementsRoundHalvesToEven)
{
    expectGlyphs(layout(dg90, dg180, 9, 120, 120), {{0, 900, 29, 104},
                                                    {1, 788, 31, 88},
                                                    {2, 675, 35, 72},
                                                    {3, 562, 43, 57},
                                                    {4, 450, 54, 45},
                                                    {5, 338, 66, 34},
                                                    {6, 225, 81, 26},
                                                    {7, 112, 97, 22},
                                                    {8, 0, 113, 20}});
}

// A font too tall for its box turns the radius negative: the points fall through the centre to
// the other side, on or past the box's edges. Left and top edges belong to the box, right and
// bottom ones do not.
TEST(CircleTextLayout, PointsOnOrPastTheRightOrBottomEdgeAreSkipped)
{
    const CircleTextLayout l = layout(dg360, dg180, 4, 20, 20);
    EXPECT_EQ(l.radius(), -10);
    expectGlyphs(l, {{0, 900, 20, 10, false}, {1, 0, 10, 20, false}, {2, 2700, 0, 10}, {3, 1800, 10, 0}});
}
