// Inches to device pixels: waste, scales, zoom, origin, offsets and ties-to-even rounding.
#include "ReportTestSupport.h"
#include "report/PrintPlacement.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// One case drives both axes: wastePixels is the unprintable border in device pixels, scale and
// zoom are percentages (100 leaves positions unchanged), origin is in inches and offset is in
// device pixels.
struct MappingCase {
    const char* name;
    int dpi;
    double wastePixels;
    double scale;
    double zoom;
    double origin;
    int offset;
    double inches;
    int expected;
};

// ReportMapping holds the border in inches, so the pixels are divided by dpi: 50 at 600 dpi is
// 1/12 inch.
ReportMapping mappingOf(const MappingCase& c)
{
    ReportMapping m;
    m.xdpi = m.ydpi = c.dpi;
    m.leftWaste = m.topWaste = c.wastePixels / c.dpi;
    m.scaleX = m.scaleY = c.scale;
    m.zoom = c.zoom;
    m.originX = m.originY = c.origin;
    m.offsetX = m.offsetY = c.offset;
    return m;
}

} // namespace

TEST(ReportMapping, PositionsBecomeDevicePixelsFromThePapersEdge)
{
    // Worked: 1 inch at 600 dpi minus a 50-pixel border is 550; at 2 dpi, 1.25 inches is 2.5,
    // which rounds to 2, and 1.75 is 3.5, which rounds to 4; (1 + 0.5) x 96 = 144, plus 10 is 154,
    // and at 200 % zoom 288 + 10 = 298.
    const MappingCase cases[] = {
        {"one inch past a 50-pixel border", 600, 50, 100, 100, 0, 0, 1.0, 550},
        {"no border", 600, 0, 100, 100, 0, 0, 1.0, 600},
        {"half rounds down to even", 2, 0, 100, 100, 0, 0, 1.25, 2},
        {"half rounds up to even", 2, 0, 100, 100, 0, 0, 1.75, 4},
        {"scale halves", 600, 0, 50, 100, 0, 0, 2.0, 600},
        {"preview zoom", 96, 0, 100, 50, 0, 0, 1.0, 48},
        {"scale and zoom together", 96, 0, 200, 50, 0, 0, 1.0, 96},
        {"origin in inches, offset in pixels", 96, 0, 100, 100, 0.5, 10, 1.0, 154},
        {"origin is scaled, offset is not", 96, 0, 100, 200, 0.5, 10, 1.0, 298},
        {"left of the printable area", 96, 0, 100, 100, 0, 0, -0.5, -48},
    };
    for (const MappingCase& c : cases) {
        const ReportMapping m = mappingOf(c);
        EXPECT_EQ(m.toDeviceX(c.inches), c.expected) << c.name;
        EXPECT_EQ(m.toDeviceY(c.inches), c.expected) << c.name;
        // Mapping back to inches must land within half a device pixel, measured in inches at the
        // case's dpi and factorX.
        EXPECT_NEAR(m.fromDeviceX(c.expected), c.inches, 0.5 / (c.dpi * m.factorX())) << c.name;
    }
}

TEST(ReportMapping, LengthsIgnoreBorderOriginAndOffset)
{
    // Lengths skip the 50-pixel border, the 0.5-inch origin and the 10-pixel offset: 1 inch is 600
    // dots and 0.25 inch is 150.
    const ReportMapping m = mappingOf({"", 600, 50, 100, 100, 0.5, 10, 0, 0});
    EXPECT_EQ(m.lengthToDeviceX(1.0), 600);
    EXPECT_EQ(m.lengthToDeviceY(0.25), 150);
}

TEST(ReportMapping, HorizontalAndVerticalKeepTheirOwnResolutionAndBorder)
{
    ReportMapping m;
    m.xdpi = 300;
    m.ydpi = 600;
    m.leftWaste = 30.0 / 300;
    m.topWaste = 100.0 / 600;
    // 2 x 300 - 30 = 570 across; 2 x 600 - 100 = 1100 down.
    EXPECT_EQ(m.toDeviceX(2.0), 570);
    EXPECT_EQ(m.toDeviceY(2.0), 1100);
}

TEST(ReportUnits, EveryIncomingPositionIsDividedByTheUnitsFactor)
{
    SpyReport report;
    ReportDeviceCaps caps = capsAt(600);
    // 50 dots of border at 600 dpi, so one inch lands on 550.
    caps.leftWaste = 50.0 / 600;
    report.useCaps(caps);
    EXPECT_EQ(report.unitsToDeviceX(1.0), 550);

    struct Case {
        TPrintUnits units;
        double perInch;
    };
    // UnitsFactor is units per inch and each position is divided by it, so 25.4 mm, 2.54 cm, 72
    // points and 1 inch all reach 550.
    for (const Case c : {Case{unMM, 25.4}, {unCM, 2.54}, {unPoint, 72.0}, {unInch, 1.0}}) {
        report.SetUnits(c.units);
        EXPECT_DOUBLE_EQ(report.UnitsFactor(), c.perInch);
        EXPECT_EQ(report.unitsToDeviceX(c.perInch), 550) << c.units;
        EXPECT_NEAR(report.deviceToUnitsX(550), c.perInch, 1e-9) << c.units;
    }

    // Setting a factor directly switches to user units; 2 units then make one inch.
    report.SetUnitsFactor(2.0);
    EXPECT_EQ(report.Units(), unUser);
    EXPECT_EQ(report.unitsToDeviceX(2.0), 550);
    report.SetUnits(unUser);
    EXPECT_DOUBLE_EQ(report.UnitsFactor(), 2.0); // user units keep their factor
}

TEST(ReportUnits, AFactorThatIsNotPositiveIsRefused)
{
    SpyReport report;
    report.SetUnitsFactor(4.0);
    // Zero, negative, NaN and infinite factors throw ReportError and leave the factor at 4.
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        EXPECT_THROW(report.SetUnitsFactor(bad), ReportError) << bad;
        EXPECT_DOUBLE_EQ(report.UnitsFactor(), 4.0);
    }
}

TEST(ReportUnits, CreateRectGivesTheDeviceBoxWithItsRightAndBottomOutside)
{
    SpyReport report;
    ReportDeviceCaps caps = capsAt(600);
    caps.topWaste = 0.25;
    report.useCaps(caps);
    // A 0.25-inch top border is 150 dots, so (1,1)-(2,2) inches becomes left 600, top 600 - 150 =
    // 450, 600 x 600; the last pixels inside are 1199 and 1049.
    EXPECT_EQ(report.CreateRect(1, 1, 2, 2), QRect(600, 450, 600, 600));
    // ScaleX 50 halves only the horizontal: x 300 and width 300.
    report.SetScaleX(50);
    EXPECT_EQ(report.CreateRect(1, 1, 2, 2), QRect(300, 450, 300, 600));
}

// One object's place on the page, worked out once for its PrintObject.
TEST(PrintPlacement, BoxInInchesAndDotsScalesAndOrigins)
{
    SpyReport report;
    ReportDeviceCaps caps;
    caps.xdpi = 600;
    caps.ydpi = 300;
    caps.leftWaste = 0.25;
    caps.topWaste = 0.125;
    // The two axes have different resolutions, 600 across and 300 down, so they get different
    // scales.
    report.useCaps(caps);
    // 96 pixels an inch: a 192 x 96 box one inch in and half an inch down, on a label at (0.5, 1).
    const PrintPlacement at = PrintPlacement::of(report, QRect(96, 48, 192, 96), 0.5, 1.0);
    // (96, 48) 192 x 96 pixels at 96 an inch is (1, 0.5) 2 x 1 inches, moved by the label's (0.5,
    // 1) to (1.5,1.5)-(3.5,2.5).
    EXPECT_EQ(at.inches, QRectF(QPointF(1.5, 1.5), QPointF(3.5, 2.5)));
    EXPECT_EQ(at.dots, report.CreateRect(1.5, 1.5, 3.5, 2.5));
    EXPECT_EQ(at.dots.width(), 1200);
    EXPECT_EQ(at.dots.height(), 300);
    // Device dots per screen pixel: 600 / 96 = 6.25 across and 300 / 96 = 3.125 down.
    EXPECT_DOUBLE_EQ(at.scaleX, 6.25);
    EXPECT_DOUBLE_EQ(at.scaleY, 3.125);
    EXPECT_EQ(at.labelDots, QPoint(report.unitsToDeviceX(0.5), report.unitsToDeviceY(1.0)));
    // The border in inches.
    EXPECT_EQ(at.printableOrigin, QPointF(0.25, 0.125));
    // Screen pixels at 96 an inch in hundredths: 96 gives 100, and 3 gives 3.125, which comes out
    // as 3.
    EXPECT_EQ(at.hundredths(3), 3); // 3 / 96 inch = 3.125 hundredths
    EXPECT_EQ(at.hundredths(96), 100);
}
