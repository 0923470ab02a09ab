// TCanvasReport on an image: where shapes, lines, text, pictures, clips and paths land in pixels.
#include "ReportTestSupport.h"
#include "platform/Arithmetic.h"
#include "report/TCanvasReport.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Takes the image by value, runs body as OnPrint on a TCanvasReport that draws into that copy,
// checks the job was not aborted and returns the drawn copy.
QImage drawOn(QImage image, const ReportDeviceCaps& caps, const std::function<void(TBaseReport&)>& body)
{
    TCanvasReport report;
    report.SetOutput(&image, caps);
    report.OnPrint = body;
    report.Execute();
    EXPECT_FALSE(report.Aborted());
    return image;
}

QImage drawAt96(const std::function<void(TBaseReport&)>& body)
{
    // 3 x 2 inches at 96 dpi gives the 288 x 192 white sheet that the full-sheet fills below
    // cover.
    const ReportDeviceCaps caps = capsAt(96, 3, 2);
    return drawOn(whiteSheet(caps), caps, body);
}

// Adds each match result as 0 or 1, giving the number of matching pixels.
qsizetype countPixels(const QImage& image, const std::function<bool(QRgb)>& match)
{
    qsizetype n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixel(x, y));
    return n;
}

} // namespace

TEST(CanvasDrawing, ShapesLeaveOutTheirRightAndBottomEdge)
{
    using Draw = std::function<void(TBaseReport&)>;
    struct Case {
        const char* name;
        Draw draw;
        std::function<bool(QRgb)> ink;
        QRect bounds;
    };
    // outline uses a 1-pixel solid pen; filled uses a clear pen and a solid red brush.
    const auto outline = [](TBaseReport& r) { r.SetPen(sw::clBlack, psSolid, 1, pmCopy); };
    const auto filled = [](TBaseReport& r) {
        r.SetPen(sw::clBlack, psClear, 1, pmCopy);
        r.SetBrush(sw::clRed, bsSolid);
    };
    // Rectangle(1, 0.5, 2, 1.5) at 96 dpi spans 96..192 by 48..144: the outline stops at (191,
    // 143), the fill without a pen one pixel further in at (190, 142), and reversed corners give
    // the same box.
    const Case cases[] = {
        {"outlined rectangle",
         [&](TBaseReport& r) {
             outline(r);
             r.Rectangle(1, 0.5, 2, 1.5);
         },
         isDark, QRect(QPoint(96, 48), QPoint(191, 143))},
        {"reversed corners",
         [&](TBaseReport& r) {
             outline(r);
             r.Rectangle(2, 1.5, 1, 0.5);
         },
         isDark, QRect(QPoint(96, 48), QPoint(191, 143))},
        {"fill without a pen",
         [&](TBaseReport& r) {
             filled(r);
             r.Rectangle(1, 0.5, 2, 1.5);
         },
         isRed, QRect(QPoint(96, 48), QPoint(190, 142))},
        {"outlined ellipse",
         [&](TBaseReport& r) {
             outline(r);
             r.Ellipse(1, 0.5, 2, 1.5);
         },
         isDark, QRect(QPoint(96, 48), QPoint(191, 143))},
        {"filled rounded rectangle",
         [&](TBaseReport& r) {
             filled(r);
             r.RoundRect(1, 0.5, 2, 1.5, 0.25, 0.25);
         },
         isRed, QRect(QPoint(96, 48), QPoint(190, 142))},
        {"FillRect takes the rectangle as it is",
         [](TBaseReport& r) {
             r.SetBrush(sw::clRed, bsSolid);
             r.FillRect(QRect(10, 20, 30, 40));
         },
         isRed, QRect(10, 20, 30, 40)},
        {"polygon in pixels",
         [&](TBaseReport& r) {
             // Polygon takes device pixels; the triangle (10,10), (50,10), (50,30) fills only
             // (11,10)-(49,29), keeping out its right and bottom edges.
             filled(r);
             r.Polygon(QPolygon({QPoint(10, 10), QPoint(50, 10), QPoint(50, 30)}));
         },
         isRed, QRect(QPoint(11, 10), QPoint(49, 29))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boundsOf(drawAt96(c.draw), c.ink), c.bounds) << c.name;

    // With half-inch corners the pixel at the box's corner (96, 48) stays white, while (143, 48),
    // on the top edge between the corners, is inked.
    const QImage round = drawAt96([&](TBaseReport& r) {
        outline(r);
        r.RoundRect(1, 0.5, 2, 1.5, 0.5, 0.5);
    });
    EXPECT_FALSE(isDark(round.pixel(96, 48))) << "the corner is rounded off";
    EXPECT_TRUE(isDark(round.pixel(143, 48))) << "the edge between the corners is straight";
}

TEST(CanvasDrawing, AHundredthOfAnInchPenIsSixDotsAt600Dpi)
{
    const ReportDeviceCaps caps = capsAt(600, 1, 1);
    const QImage image = drawOn(whiteSheet(caps), caps, [](TBaseReport& r) {
        // A negative width is in hundredths of an inch: -1 becomes 6 dots at 600 dpi, centred on
        // 0.5 inch, which is dot 300.
        r.SetPen(sw::clBlack, psSolid, -1, pmCopy);
        r.MoveTo(0.25, 0.5);
        r.LineTo(0.75, 0.5);
    });
    const QRect line = boundsOf(image, isDark);
    EXPECT_EQ(line.height(), 6);
    EXPECT_NEAR(line.center().y(), 300, 1);
}

TEST(CanvasDrawing, PenModesThatDrawNothingOrInvert)
{
    // pmNop draws neither the outline nor the fill, even with a solid black brush.
    const QImage nop = drawAt96([](TBaseReport& r) {
        r.SetPen(sw::clBlack, psSolid, 3, pmNop);
        r.SetBrush(sw::clBlack, bsSolid);
        r.Rectangle(0, 0, 1, 1);
    });
    EXPECT_TRUE(boundsOf(nop, isDark).isEmpty());

    const QImage twice = drawAt96([](TBaseReport& r) {
        r.SetPen(sw::clWhite, psClear, 1, pmXor);
        r.SetBrush(sw::clWhite, bsSolid);
        r.Rectangle(0, 0, 1, 1);   // white xor white is black
        r.Rectangle(0, 0, 0.5, 1); // and back to white on the left half
    });
    // With a clear pen each fill stops a pixel short: the first covers 0..94 and the second 0..46,
    // so black remains on columns 47..94 and rows 0..94.
    EXPECT_EQ(boundsOf(twice, isDark), QRect(QPoint(47, 0), QPoint(94, 94)));
}

TEST(CanvasDrawing, ClipRegionsAreAStack)
{
    // Regions go on a stack: DeleteRegion pops the top (the ellipse) and SelectRegion clips to
    // what is then on top (the rectangle).
    const QImage image = drawAt96([](TBaseReport& r) {
        r.SetBrush(sw::clRed, bsSolid);
        r.CreateRectRegion(1, 0.5, 2, 1.5);
        r.CreateEllipticRegion(0, 0, 0.5, 0.5);
        r.DeleteRegion(); // the ellipse
        r.SelectRegion(); // the rectangle
        r.FillRect(QRect(0, 0, 288, 192));
        // ClearClip lifts the clip, so the black square at (250, 150) paints even though it lies
        // outside the rectangle.
        r.ClearClip();
        r.SetBrush(sw::clBlack, bsSolid);
        r.FillRect(QRect(250, 150, 10, 10));
        r.DeleteRegion();
        r.DeleteRegion(); // nothing left: nothing happens
        r.SelectRegion();
    });
    // 1..2 by 0.5..1.5 inches is 96..192 by 48..144, so 96 x 96 red pixels.
    EXPECT_EQ(boundsOf(image, isRed), QRect(96, 48, 96, 96));
    EXPECT_EQ(boundsOf(image, isDark), QRect(250, 150, 10, 10));
}

TEST(CanvasDrawing, TextBetweenBeginAndEndPathBecomesAClipOrAnOutline)
{
    const auto bigH = [](TBaseReport& r) {
        r.SetFont(QStringLiteral("Arial"), 72);
        r.GotoXY(0.5, 1.5);
        r.Print(QStringLiteral("H"));
    };
    // The glyph printed without a path gives the reference bounds for the path cases.
    const QRect glyph = boundsOf(drawAt96(bigH), isDark);
    ASSERT_FALSE(glyph.isEmpty());

    // The text becomes the path, and ClipPath limits the full-sheet red fill to the letter.
    const QImage clipped = drawAt96([&](TBaseReport& r) {
        r.BeginPath();
        bigH(r);
        r.EndPath();
        r.ClipPath();
        r.SetBrush(sw::clRed, bsSolid);
        r.FillRect(QRect(0, 0, 288, 192));
    });
    EXPECT_TRUE(boundsOf(clipped, isDark).isEmpty()) << "text inside a path is not painted";
    const QRect fill = boundsOf(clipped, isRed);
    EXPECT_NEAR(fill.left(), glyph.left(), 1);
    EXPECT_NEAR(fill.right(), glyph.right(), 1);
    EXPECT_NEAR(fill.top(), glyph.top(), 1);
    EXPECT_NEAR(fill.bottom(), glyph.bottom(), 1);
    // An H covers well under three quarters of its box, so a count below that shows the fill
    // followed the letter and not its bounding box.
    EXPECT_LT(countPixels(clipped, isRed), fill.width() * fill.height() * 3 / 4)
        << "only the letter is filled";

    // StrokePath outlines the path with the red pen and does not use the black brush.
    const QImage stroked = drawAt96([&](TBaseReport& r) {
        r.BeginPath();
        bigH(r);
        r.EndPath();
        r.SetPen(sw::clRed, psSolid, 1, pmCopy);
        r.SetBrush(sw::clBlack, bsSolid);
        r.StrokePath();
        r.StrokePath(); // the path was used up
    });
    EXPECT_TRUE(boundsOf(stroked, isDark).isEmpty()) << "stroking does not fill";
    EXPECT_NEAR(boundsOf(stroked, isRed).left(), glyph.left(), 1);
    // An outline has fewer pixels than the filled letter.
    EXPECT_LT(countPixels(stroked, isRed), countPixels(clipped, isRed));
}

TEST(CanvasDrawing, TextStandsOnTheCursorsBaseline)
{
    // GotoXY(1, 1) sets the baseline at y 96: the glyph's last row is about 95 and its left edge
    // within 0 to 8 pixels right of x 96.
    const QImage image = drawAt96([](TBaseReport& r) {
        r.SetFont(QStringLiteral("Arial"), 36);
        // With an opaque background the red brush fills the text cell, which reaches from at or
        // above the glyph's top to below the baseline.
        r.SetTextBKMode(bkOpaque);
        r.SetBrush(sw::clRed, bsSolid);
        r.GotoXY(1, 1);
        r.Print(QStringLiteral("H"));
    });
    const QRect glyph = boundsOf(image, isDark);
    EXPECT_NEAR(glyph.bottom(), 95, 1);
    EXPECT_NEAR(glyph.left(), 96 + 4, 4);
    const QRect background = boundsOf(image, isRed);
    EXPECT_LE(background.top(), glyph.top());
    EXPECT_GT(background.bottom(), glyph.bottom()) << "the cell reaches below the baseline";
}

TEST(CanvasDrawing, StretchDrawPutsThePicturesFrameOnTheRectangle)
{
    // frame is the picture's bounding rectangle in its own coordinates; target is the device
    // rectangle it must exactly fill.
    struct Case {
        const char* name;
        int deviceDpi;
        QRect frame;
        QRect target;
    };
    const Case cases[] = {
        {"screen resolution", 96, QRect(0, 0, 96, 48), QRect(10, 20, 200, 100)},
        {"printer resolution", 600, QRect(0, 0, 96, 48), QRect(600, 600, 1200, 600)},
        {"frame not at the origin", 600, QRect(10, 5, 96, 48), QRect(100, 200, 300, 150)},
    };
    for (const Case& c : cases) {
        QPicture picture;
        {
            QPainter p(&picture);
            p.fillRect(c.frame, Qt::red);
        }
        picture.setBoundingRect(c.frame);
        // The caps describe the same 2200 x 1300-pixel sheet in inches at each resolution.
        const ReportDeviceCaps caps = capsAt(c.deviceDpi, 2200.0 / c.deviceDpi, 1300.0 / c.deviceDpi);
        QImage sheet(2200, 1300, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        // Dots per metre are dpi / 0.0254, so the image's logical dpi matches the device's, which
        // the ASSERT confirms before drawing.
        sheet.setDotsPerMeterX(sw::rnd(c.deviceDpi / 0.0254));
        sheet.setDotsPerMeterY(sw::rnd(c.deviceDpi / 0.0254));
        ASSERT_EQ(sheet.logicalDpiX(), c.deviceDpi);
        const QImage image = drawOn(sheet, caps, [&](TBaseReport& r) { r.StretchDraw(c.target, picture); });
        // The red fill lands exactly on target at either resolution and whether or not the frame
        // starts at the origin.
        EXPECT_EQ(boundsOf(image, isRed), c.target) << c.name;
    }
}

TEST(CanvasDrawing, BitmapsAreStretchedAndCopiedWithoutTransparency)
{
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage image = drawAt96([&](TBaseReport& r) {
        r.SetBrush(sw::clBlack, bsSolid);
        r.FillRect(QRect(0, 0, 288, 192));
        r.PrintBitmapRect(1, 0.5, 2, 1.5, red);
        r.PrintBitmapRect(0, 0, 0.5, 0.5, clear);
    });
    // The 2 x 2 red image stretches to the 96 x 96 box at (96, 48).
    EXPECT_EQ(boundsOf(image, isRed), QRect(96, 48, 96, 96));
    // The fully transparent image does not let the black show through; its half-inch square comes
    // out white.
    EXPECT_EQ(boundsOf(image, [](QRgb p) { return p == qRgb(255, 255, 255); }), QRect(0, 0, 48, 48));
}
