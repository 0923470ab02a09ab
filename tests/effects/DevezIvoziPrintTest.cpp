// The multi-purpose shape on the report canvas: boxes in inches and polygons in dots of the
// printable area, the shadow's one-hundredth-inch black border, the gradient's bands at printer
// resolution laid out a quarter inch beyond the box, and the texture's tiles (one composed bitmap
// for a preview on a 256-colour screen, else overlapping tiles, only those on the sheet).
#include "ReportTestSupport.h"
#include "effects/ShapeFigure.h"
#include "effects/SurfacePrinter.h"
#include "effects/TDevezIvozi.h"
#include "platform/Arithmetic.h"
#include "surface/TGBasePanel.h"

#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <limits>

using namespace reporttest;

namespace {

using D = TDevezIvozi;

// Logs polygon points, fill rectangles and bitmap boxes too.
class DetailSpy : public SpyReport {
public:
    std::vector<QPolygon> polygons, regionPolygons;
    std::vector<QRect> fills;
    std::vector<QRectF> bitmaps;
    std::vector<QSize> bitmapSizes;
    std::vector<TColor> fillColors;
    std::vector<ReportPen> polygonPens;
    std::vector<int> polygonPenDots;
    std::vector<TColor> polygonBrushes;

protected:
    void drawPolygon(const QPolygon& pixels) override
    {
        SpyReport::drawPolygon(pixels);
        polygons.push_back(pixels);
        polygonPens.push_back(Pen());
        polygonPenDots.push_back(PenWidthPixels());
        polygonBrushes.push_back(Brush().color);
    }
    void regionCreatePolygon(const QPolygon& pixels) override
    {
        SpyReport::regionCreatePolygon(pixels);
        regionPolygons.push_back(pixels);
    }
    void drawFillRect(const QRect& pixels) override
    {
        SpyReport::drawFillRect(pixels);
        fills.push_back(pixels);
        fillColors.push_back(Brush().color);
    }
    void drawBitmapRect(const QRectF& box, const QImage& bitmap) override
    {
        SpyReport::drawBitmapRect(box, bitmap);
        bitmaps.push_back(box);
        bitmapSizes.push_back(bitmap.size());
    }
};

void print(TGGraphicControl& object, DetailSpy& report, int dpi = 600, double x = 1.0, double y = 2.0)
{
    report.useCaps(capsAt(dpi));
    report.OnPrint = [&](TBaseReport& r) { object.PrintObject(r, x, y); };
    report.Execute();
}

QImage checker16()
{
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(Qt::yellow);
    return tile;
}

} // namespace

TEST(DevezIvoziPrinting, ARectangleWithAShadowDrawsShadowClipSurfaceAndOutline)
{
    D s;
    s.SetShape(D::gstRectangle);
    s.SetBounds(96, 48, 25, 25);
    s.SetShadowOrient(D::soLowerRight);
    s.SetOutlineWidth(3);
    DetailSpy report;
    print(s, report);
    // h = 1, W' = H' = 23, S = 5: shape (1, 1, 18, 18), shadow (6, 6, 23, 23), both moved by the
    // object's corner (96, 48) and the label's (1, 2) inches.
    const auto box = [](int l, int t, int r, int b) {
        return QStringLiteral("shape 0 %1,%2-%3,%4 0x0")
            .arg((l + 96) / 96.0 + 1.0)
            .arg((t + 48) / 96.0 + 2.0)
            .arg((r + 96) / 96.0 + 1.0)
            .arg((b + 48) / 96.0 + 2.0);
    };
    const QStringList log = report.log.filter(QRegularExpression("^(shape|region|fill|polygon)"));
    ASSERT_EQ(log.size(), 1 + 2 + 256 + 2 + 1);
    EXPECT_EQ(log.first(), box(6, 6, 23, 23));
    EXPECT_EQ(log.at(1), "region 0");
    EXPECT_EQ(log.at(2), "region op 0");
    EXPECT_EQ(log.count("fill"), 256);
    EXPECT_EQ(log.last(), box(1, 1, 18, 18));
    EXPECT_EQ(report.Pen().width, -3);
    EXPECT_EQ(report.Brush().style, bsClear);
}

TEST(DevezIvoziPrinting, TheShadowsBorderIsAHundredthOfAnInchAndAtLeastADot)
{
    D s;
    s.SetShape(D::gstDiamond);
    s.SetSurfaceType(D::stBrushPattern);
    s.SetShadowOrient(D::soLowerLeft);
    s.SetShadowColor(sw::clGreen);
    for (const auto& [dpi, dots] : {std::pair{600, 6}, std::pair{300, 3}, std::pair{72, 1}}) {
        SCOPED_TRACE(dpi);
        DetailSpy report;
        print(s, report, dpi);
        ASSERT_EQ(report.polygons.size(), 2u); // shadow, outline
        EXPECT_EQ(report.polygonPens[0].color, sw::clBlack);
        EXPECT_EQ(report.polygonPens[0].style, psSolid);
        EXPECT_EQ(report.polygonPenDots[0], dots);
        EXPECT_EQ(report.polygonBrushes[0], sw::clGreen);
    }
}

TEST(DevezIvoziPrinting, PolygonsAreInDotsOfThePrintableArea)
{
    D s;
    s.SetBounds(10, 20, 100, 100);
    DetailSpy report;
    ReportDeviceCaps caps = capsAt(600);
    caps.leftWaste = 0.25;
    caps.topWaste = 0.5;
    report.useCaps(caps);
    report.OnPrint = [&](TBaseReport& r) { s.PrintObject(r, 1.0, 2.0); };
    report.Execute();
    ASSERT_EQ(report.regionPolygons.size(), 1u);
    ASSERT_EQ(report.polygons.size(), 1u);
    const QPolygon& star = report.polygons[0];
    ASSERT_EQ(star.size(), 10);
    // First vertex (50, 4): trunc(60 x 6.25) + 600 - 150, trunc(24 x 6.25) + 1200 - 300.
    EXPECT_EQ(star[0], QPoint(375 + 600 - 150, 150 + 1200 - 300));
    EXPECT_EQ(report.regionPolygons[0], star);
}

TEST(DevezIvoziPrinting, GradientBandsAreFilledAtPrinterResolutionPastTheBox)
{
    D s;
    s.SetShape(D::gstRectangle);
    s.SetBounds(96, 96, 96, 48);
    s.SetFillDirection(D::gdDown);
    DetailSpy report;
    ReportDeviceCaps caps = capsAt(600);
    caps.leftWaste = 0.25;
    caps.topWaste = 0.25;
    report.useCaps(caps);
    report.OnPrint = [&](TBaseReport& r) { s.PrintObject(r, 1.0, 1.0); };
    report.Execute();
    ASSERT_EQ(report.fills.size(), 256u);
    // Box: left = 600 + 600, top 1200, right 1800, bottom 1500; Wd 601, Hd 301 + 150.
    EXPECT_EQ(report.fills.front(), QRect(1200 - 150, 1200 - 150, 601, sw::MulDiv(1, 451, 256)));
    EXPECT_EQ(report.fills.back().bottom() + 1, 1200 - 150 + 451);
    EXPECT_EQ(report.fillColors.front(), sw::clRed);
    EXPECT_EQ(report.fillColors.back(), sw::clBlue);
}

TEST(DevezIvoziPrinting, TexturesTileWithOverlapOrComposeForAPoorPreviewScreen)
{
    D s;
    s.SetShape(D::gstEllipse);
    s.SetBounds(0, 0, 40, 20);
    s.SetSurfaceType(D::stBrushImage);
    s.SetImage(SurfaceTexture::fromImage(checker16()));
    {
        DetailSpy report;
        print(s, report, 96, 1.0, 1.0);
        // Tiles 16 x 16 dots: x 0, 16, 32, 48 (< 40 + 16) and y 0, 16, 32 (< 20 + 16).
        ASSERT_EQ(report.bitmaps.size(), 12u);
        EXPECT_DOUBLE_EQ(report.bitmaps[0].left(), 1.0);
        EXPECT_NEAR(report.bitmaps[0].width(), 16 / 96.0 + 0.01, 1e-12);
        EXPECT_NEAR(report.bitmaps[1].left(), 1.0 + 16 / 96.0, 1e-12);
    }
    {
        // On a panel that runs a preview, with a screen of 256 colours: one composed bitmap of
        // the box's dots (right and bottom included).
        TGBasePanel panel;
        auto* onPanel = new D;
        panel.AddObject(onPanel, {0, 0, 40, 20});
        onPanel->CopyShapeFrom(s);
        panel.SetPreviewRun(true);
        for (const qint64 colours : {qint64(256), qint64(1) << 24}) {
            surfaceprint::setScreenColorCountForTests(colours);
            DetailSpy report;
            print(*onPanel, report, 96, 1.0, 1.0);
            EXPECT_EQ(report.bitmaps.size(), colours == 256 ? 1u : 12u);
            if (colours == 256) {
                EXPECT_EQ(report.bitmapSizes[0], QSize(41, 21));
            }
        }
        surfaceprint::setScreenColorCountForTests(0);
    }
}

TEST(DevezIvoziPrinting, AHugeTexturedBoxPrintsOnlyTheTilesOnTheSheet)
{
    D s;
    s.SetShape(D::gstRectangle);
    s.SetBounds(0, 0, 100000, 100000);
    s.SetSurfaceType(D::stBrushImage);
    s.SetImage(SurfaceTexture::fromImage(checker16()));
    DetailSpy report;
    print(s, report, 96, 0.0, 0.0);
    // An 8.5 x 11 inch sheet at 96 dpi holds 51 x 66 tiles of 16 dots; one more each way at most.
    EXPECT_LE(report.bitmaps.size(), size_t(53 * 68));
    EXPECT_GE(report.bitmaps.size(), size_t(51 * 66));

    // A tiny texture at 600 dpi: copies of it share tiles, a few thousand drawings at most, and
    // the sheet is still covered.
    s.SetImage(SurfaceTexture::fromImage(checker16().scaled(2, 2)));
    DetailSpy fine;
    print(s, fine, 600, 0.0, 0.0);
    EXPECT_LE(fine.bitmaps.size(), 4096u);
    QRectF covered;
    for (const QRectF& r : fine.bitmaps)
        covered |= r;
    EXPECT_LE(covered.left(), 0.0);
    EXPECT_LE(covered.top(), 0.0);
    EXPECT_GE(covered.right(), 8.5);
    EXPECT_GE(covered.bottom(), 11.0);
}

TEST(DevezIvoziPrinting, ValuesAtTheEndsOfTheirTypesPaintAndPrintWithinLimits)
{
    const int32_t big = std::numeric_limits<int32_t>::max(), small = std::numeric_limits<int32_t>::min();
    for (int shape = D::gstRectangle; shape <= D::gstPolyGon; ++shape) {
        SCOPED_TRACE(shape);
        D s;
        s.SetShape(D::TGPShapeType(shape));
        s.SetBounds(0, 0, 300, 200);
        s.SetShadowOrient(D::soUpperLeft);
        s.SetShadowDepth(small);
        s.SetOutlineWidth(big);
        s.SetRoundPerc(big);
        EXPECT_LE(FigureParams::of(s).outlineWidth, D::MaxDrawnWidth);
        QImage screen(300, 200, QImage::Format_RGB32);
        QPainter p(&screen);
        s.Paint(p);
        p.end();
        DetailSpy report;
        print(s, report);
        EXPECT_EQ(report.Pen().width, -D::MaxDrawnWidth);
        s.SetRoundPerc(small);
        s.SetOutlineWidth(small);
        QPainter again(&screen);
        s.Paint(again);
    }
}
