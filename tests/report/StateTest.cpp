// Pen width and font height rules, and what SetFont resets.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace reporttest;

// A negative width counts hundredths of an inch. pixels = round(-width/100 * dpi * scale/100 *
// zoom/100), ties to even, never below 1. For example, -1 at 250 dpi gives 2.5, which rounds to 2;
// at 350 dpi it gives 3.5, which rounds to 4; at 96 dpi and zoom 200 it gives 1.92, which rounds
// to 2. At 10 dpi it gives 0.1, which is raised to 1. Positive widths are device pixels that scale
// and zoom do not touch, and zero gives 1.
TEST(ReportPen, NegativeWidthIsHundredthsOfAnInchAndNeverBelowOnePixel)
{
    struct Case {
        const char* name;
        int dpi;
        double scale;
        double zoom;
        int width;
        int pixels;
    };
    const Case cases[] = {
        {"1/100 inch at 600 dpi", 600, 100, 100, -1, 6},    {"at 72 dpi round(0.72)", 72, 100, 100, -1, 1},
        {"tie rounds to even, down", 250, 100, 100, -1, 2}, {"tie rounds to even, up", 350, 100, 100, -1, 4},
        {"3/100 inch at 96 dpi", 96, 100, 100, -3, 3},      {"scaled to half", 600, 50, 100, -1, 3},
        {"preview at 200 percent", 96, 100, 200, -1, 2},    {"thinner than a pixel", 10, 100, 100, -1, 1},
        {"positive is pixels", 600, 100, 100, 5, 5},        {"positive is not scaled", 600, 50, 200, 5, 5},
        {"zero draws one pixel", 600, 100, 100, 0, 1},
    };
    // Each case uses a fresh report, so scale, zoom and pen settings cannot carry over between
    // cases.
    for (const Case& c : cases) {
        SpyReport report;
        report.useCaps(capsAt(c.dpi));
        report.SetScaleX(c.scale);
        report.setZoomFactor(c.zoom);
        report.SetPen(sw::clRed, psDash, c.width, pmXor);
        EXPECT_EQ(report.PenWidthPixels(), c.pixels) << c.name;
        EXPECT_EQ(report.Pen().width, c.width) << c.name; // kept as given, so a recording replays it
        EXPECT_EQ(report.Pen().style, psDash);
        EXPECT_EQ(report.Pen().mode, pmXor);
    }
}

// pixels = size/72 * dpi * scaleY/100 * zoom/100, ties to even. For example, 3 pt at 60 dpi is
// 2.5, which rounds to 2, and 9 pt is 7.5, which rounds to 8. 6 pt at 600 dpi and scale 200 is
// exactly 100.
TEST(ReportFont, HeightIsPointsAtTheOutputsResolutionScaledAndRoundedToEven)
{
    struct Case {
        int dpi;
        double scale;
        double zoom;
        double size;
        int pixels;
    };
    const Case cases[] = {
        {600, 100, 100, 8, 67}, // 66.67
        {96, 100, 100, 10, 13}, // 13.33
        {60, 100, 100, 3, 2},   // 2.5
        {60, 100, 100, 9, 8},   // 7.5
        {96, 100, 50, 10, 7},   // 6.67
        {600, 200, 100, 6, 100},
    };
    for (const Case& c : cases) {
        SpyReport report;
        report.useCaps(capsAt(c.dpi));
        report.SetScaleY(c.scale);
        report.setZoomFactor(c.zoom);
        report.SetFont(QStringLiteral("Arial"), c.size);
        EXPECT_EQ(report.FontHeightPixels(), c.pixels) << c.dpi << " dpi, " << c.size << " pt";
    }
}

TEST(ReportFont, SetFontResetsColourAndStylesButASizeOfZeroChangesNothing)
{
    SpyReport report;
    report.SetFont(QStringLiteral("Courier New"), 14);
    report.SetBold(true);
    report.SetItalic(true);
    report.SetUnderline(true);
    report.SetStrikeout(true);
    report.SetFontColor(sw::clRed);

    // Zero, negative and NaN sizes are all refused as a whole: the name, styles and colour stay as
    // they were, not only the size.
    for (double ignored : {0.0, -12.0, std::nan("")}) {
        report.SetFont(QStringLiteral("Times New Roman"), ignored);
        EXPECT_EQ(report.Font().name, QStringLiteral("Courier New"));
        EXPECT_EQ(report.Font().size, 14);
        EXPECT_TRUE(report.Font().bold && report.Font().italic && report.Font().underline &&
                    report.Font().strikeout);
        EXPECT_EQ(report.Font().color, sw::clRed);
    }

    // A valid size replaces the name, clears all four styles and resets the colour to black.
    report.SetFont(QStringLiteral("Times New Roman"), 12);
    EXPECT_EQ(report.Font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(report.Font().size, 12);
    EXPECT_FALSE(report.Font().bold || report.Font().italic || report.Font().underline ||
                 report.Font().strikeout);
    EXPECT_EQ(report.Font().color, sw::clBlack);
}

// 36 points is 36/72 = 0.5 of the default unit, inches. After switching to millimetres, the same
// height reads 0.5 * 25.4 = 12.7.
TEST(ReportFont, HeightInUnitsFollowsTheUnits)
{
    SpyReport report;
    report.SetFont(QStringLiteral("Arial"), 36);
    EXPECT_DOUBLE_EQ(report.FontHeight(), 0.5);
    report.SetUnits(unMM);
    EXPECT_DOUBLE_EQ(report.FontHeight(), 12.7);
}
