// The multi-purpose shape as an object: its setters' range rules and side effects, the screen
// bitmaps (gradient bands, solid) and when they are rendered, painting with shadow, surface and
// outline, the stored properties (every ordinal and colour written, the texture as a BMP) and the
// refusal of damaged textures.
#include "ComponentKeeper.h"
#include "TestSupport.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/EffectKinds.h"
#include "effects/GradientBands.h"
#include "effects/ShapeFigure.h"
#include "effects/SurfacePainter.h"
#include "effects/TDevezIvozi.h"
#include "surface/TGBasePanel.h"

#include <QDir>
#include <QPainter>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using D = TDevezIvozi;

// Tests the multi-purpose shape as a standalone object and as one placed on a panel. The fixture
// registers the effect object kinds before every test, and its add() helper puts a loaded shape on
// the fixture's panel. The tests cover default values, setter ranges and side effects, the
// shadow-depth rule, the gradient bands and when they are rebuilt, bitmap size caps, painted
// pixels with and without zoom, the stored property stream and its refusal of damaged textures,
// the object menu, and whether each figure's surface stays inside its outline. painted() renders
// one shape on white at its own box size, so pixels that no layer touches stay white.
QImage checker16()
{
    // Builds 8-pixel squares: pixel (x, y) is black when x and y fall in the same half, as at (3,
    // 3) or (12, 12), and yellow otherwise, as at (12, 3); the zoom test reads pixels based on
    // this layout.
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tile.setPixel(x, y, (x < 8) == (y < 8) ? qRgb(0, 0, 0) : qRgb(255, 255, 0));
    return tile;
}

// The object painted alone on white at its box size.
QImage painted(D& shape)
{
    // The picture is exactly the box, so a layer drawn outside Width() x Height() cannot be seen
    // in it.
    QImage out(shape.Width(), shape.Height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    shape.Paint(p);
    return out;
}

class DevezIvoziTest : public ::testing::Test {
protected:
    // Runs before every test, so the kinds are registered before any object is added, encoded or
    // decoded.
    void SetUp() override { registerEffectObjectKinds(); }

    // Calls Loaded() on the new shape before AddObject places it in r; the tests that need a
    // panel, for build counting, zoom and the menu, create their shapes through this helper.
    D* add(QRect r)
    {
        auto* shape = new D;
        shape->Loaded();
        panel.AddObject(shape, r);
        return shape;
    }

    // Each test gets a fresh panel, which add() and the zoom and grab calls share.
    TGBasePanel panel;
};

} // namespace

TEST_F(DevezIvoziTest, ANewShapeIsTheRedToBlueGradientStar)
{
    D s;
    EXPECT_EQ(s.Width(), 25);
    EXPECT_EQ(s.Height(), 25);
    EXPECT_EQ(s.Shape(), D::gstStar);
    EXPECT_EQ(s.SurfaceType(), D::stGradientFill);
    EXPECT_EQ(s.BackColor(), sw::clRed);
    EXPECT_EQ(s.GradientToColor(), sw::clBlue);
    EXPECT_EQ(s.Vectors(), 10);
    EXPECT_EQ(s.InVectorPercent(), 50);
    EXPECT_EQ(s.StartingAngle(), 90);
    EXPECT_EQ(s.ShadowDepth(), 5);
    EXPECT_EQ(s.ShadowOrient(), D::soNone);
    EXPECT_EQ(s.Pattern(), bsClear);
    EXPECT_EQ(s.RoundPerc(), 25);
    EXPECT_EQ(s.OutlineWidth(), 1);
}

// A refused value must leave the getter's current value unchanged; the values that are taken are
// the bounds of each range.
TEST_F(DevezIvoziTest, OutOfRangeValuesAreRefusedSilently)
{
    D s;
    s.SetShape(D::gstPolyGon);
    struct Case {
        const char* what;
        std::function<void(D&, int)> set;
        std::function<int(const D&)> get;
        std::vector<int> refused;
        std::vector<int> taken;
    };
    // Read from the data: Vectors is limited to 3..60, StartingAngle to 0..359, InVectorPercent to
    // 0..100 and ShadowOrient to 0..4; the values just past each bound are refused.
    const Case cases[] = {
        {"Vectors", &D::SetVectors, &D::Vectors, {2, 61, -1, 0}, {3, 60}},
        {"StartingAngle", &D::SetStartingAngle, &D::StartingAngle, {360, -1}, {0, 359}},
        {"InVectorPercent", &D::SetInVectorPercent, &D::InVectorPercent, {101, -1}, {0, 100}},
        {"ShadowOrient",
         [](D& d, int v) { d.SetShadowOrient(D::TShadowOrient(v)); },
         [](const D& d) { return int(d.ShadowOrient()); },
         {5, -1},
         {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int v : c.refused) {
            // The value is read again for each refused input, so every refused input is compared
            // with the state just before it.
            const int before = c.get(s);
            c.set(s, v);
            EXPECT_EQ(c.get(s), before) << v;
        }
        // The taken values run after the refused ones, so the last bound, such as 60 for Vectors,
        // becomes the starting state of nothing else, because each case has its own property.
        for (int v : c.taken) {
            c.set(s, v);
            EXPECT_EQ(c.get(s), v);
        }
    }
}

TEST_F(DevezIvoziTest, ChoosingTheStarGivesItWhatAStarNeeds)
{
    D s;
    s.SetShape(D::gstPolyGon);
    s.SetVectors(6);
    s.SetInVectorPercent(0);
    s.SetStartingAngle(0);
    // Switching to the star raises 6 vertices and 0 pull to the star's 10 and 50, and resets the
    // angle from 0 to 90.
    s.SetShape(D::gstStar);
    EXPECT_EQ(s.Vectors(), 10);
    EXPECT_EQ(s.InVectorPercent(), 50);
    EXPECT_EQ(s.StartingAngle(), 90);
    // More vertices and some pull are kept; the angle always returns to 90.
    s.SetShape(D::gstRectangle);
    s.SetVectors(14);
    s.SetInVectorPercent(30);
    s.SetStartingAngle(10);
    s.SetShape(D::gstStar);
    EXPECT_EQ(s.Vectors(), 14);
    EXPECT_EQ(s.InVectorPercent(), 30);
    EXPECT_EQ(s.StartingAngle(), 90);
    // A star without inward pull (set after it became a star) is copied as it is.
    s.SetInVectorPercent(0);
    s.SetStartingAngle(45);
    D rectangle;
    rectangle.SetShape(D::gstRectangle);
    // CopyShapeFrom does not apply the star adjustments: pull 0 and angle 45 arrive unchanged,
    // even though the target was a rectangle.
    rectangle.CopyShapeFrom(s);
    EXPECT_EQ(rectangle.Shape(), D::gstStar);
    EXPECT_EQ(rectangle.InVectorPercent(), 0);
    EXPECT_EQ(rectangle.StartingAngle(), 45);
    EXPECT_EQ(rectangle.Vectors(), 14);
}

TEST_F(DevezIvoziTest, ATransparentSurfaceKeepsAnOutlineAndDropsTheShadowAndTexture)
{
    D s;
    s.SetSurfaceType(D::stBrushImage);
    s.SetImage(SurfaceTexture::fromImage(checker16()));
    s.SetShadowOrient(D::soLowerRight);
    s.SetOutlineStyle(psClear);
    s.SetPattern(bsCross);
    // One switch to transparent resets four things: the shadow to none, the clear outline to
    // solid, the pattern to clear, and the texture to empty.
    s.SetSurfaceType(D::stBrushTransparent);
    EXPECT_EQ(s.ShadowOrient(), D::soNone);
    EXPECT_EQ(s.OutlineStyle(), psSolid);
    EXPECT_EQ(s.Pattern(), bsClear);
    EXPECT_TRUE(s.Image().isEmpty());
    // While transparent it takes no shadow and no clear outline, so that it is saved as it is read.
    s.SetShadowOrient(D::soUpperLeft);
    s.SetOutlineStyle(psClear);
    s.SetPattern(bsCross);
    EXPECT_EQ(s.ShadowOrient(), D::soNone);
    EXPECT_EQ(s.OutlineStyle(), psSolid);
    EXPECT_EQ(s.Pattern(), bsClear);
    // A copy from a shaded shape still gets its shadow once its surface is not transparent.
    D shaded;
    shaded.SetShadowOrient(D::soUpperLeft);
    shaded.SetOutlineStyle(psClear);
    // shaded keeps the default gradient surface, so after the copy s is no longer transparent and
    // keeps the shadow and the clear outline.
    s.CopyShapeFrom(shaded);
    EXPECT_EQ(s.ShadowOrient(), D::soUpperLeft);
    EXPECT_EQ(s.OutlineStyle(), psClear);
    s.SetSurfaceType(D::stBrushTransparent);
    // A dashed outline stays dashed.
    s.SetSurfaceType(D::stBrushPattern);
    s.SetOutlineStyle(psDash);
    s.SetSurfaceType(D::stBrushTransparent);
    EXPECT_EQ(s.OutlineStyle(), psDash);
    // Away from the texture and back: the texture is gone.
    s.SetSurfaceType(D::stBrushImage);
    s.SetImage(SurfaceTexture::fromImage(checker16()));
    s.SetSurfaceType(D::stGradientFill);
    s.SetSurfaceType(D::stBrushImage);
    EXPECT_TRUE(s.Image().isEmpty());
}

TEST_F(DevezIvoziTest, TheShadowDepthChangesOnlyWhileTheCurrentOneFitsHalfTheBox)
{
    D s;
    // The current depth is tested against half of each side, using integer halves: 14 gives 7, 15
    // gives 7 and 16 gives 8.
    s.SetBounds(0, 0, 14, 14);
    s.SetShadowDepth(8); // 5 <= 7: taken
    EXPECT_EQ(s.ShadowDepth(), 8);
    s.SetShadowDepth(3); // 8 > 7: refused
    EXPECT_EQ(s.ShadowDepth(), 8);
    s.SetBounds(0, 0, 16, 15); // 8 <= 8 and 8 > 7: still refused
    s.SetShadowDepth(3);
    EXPECT_EQ(s.ShadowDepth(), 8);
    s.SetBounds(0, 0, 16, 16);
    s.SetShadowDepth(300); // no range test on the new value
    EXPECT_EQ(s.ShadowDepth(), 300);

    // A small shape saved with a depth its box refuses to a new shape comes back with it.
    D small;
    small.SetBounds(0, 0, 12, 12);
    small.SetShadowOrient(D::soLowerRight);
    small.SetShadowDepth(3);
    // At 8 x 8 the halves are 4, so a new shape with its default depth of 5 would refuse
    // SetShadowDepth(3); the reader must still bring back 3.
    small.SetBounds(0, 0, 8, 8);
    swtest::ComponentKeeper host;
    const auto read =
        TGLabelObjectFiler::decodeObjects(TGLabelObjectFiler::encodeObjects({&small}), host, false);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(static_cast<D*>(read.at(0))->ShadowDepth(), 3);
}

TEST_F(DevezIvoziTest, GradientBandsRunFromEdgeToEdgeInExactColours)
{
    D s;
    s.SetShape(D::gstRectangle);
    // Boxes of 256 pixels or more along the gradient start and end with whole bands.
    s.SetBounds(0, 0, 300, 300);
    s.SetBackColor(0x204060);
    s.SetGradientToColor(sw::clBtnFace); // a system colour is resolved before the arithmetic
    // TColor keeps red in the low byte, so 0x204060 is red 0x60, green 0x40, blue 0x20; clBtnFace
    // is compared only after colorToRGB has resolved it.
    const QRgb back = qRgb(0x60, 0x40, 0x20), to = sw::toQColor(sw::colorToRGB(sw::clBtnFace)).rgb();
    struct Case {
        D::TFillDirection direction;
        QPoint first, last;
        QRgb atFirst, atLast;
    };
    const Case cases[] = {
        {D::gdDown, {5, 0}, {5, 299}, back, to},
        {D::gdUp, {5, 0}, {5, 299}, to, back},
        {D::gdRight, {0, 5}, {299, 5}, back, to},
        {D::gdLeft, {0, 5}, {299, 5}, to, back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        s.SetFillDirection(c.direction);
        const QImage& g = s.GradientBitmap();
        ASSERT_EQ(g.size(), QSize(300, 300));
        // Only the colour bits are compared; the 0xFFFFFF mask drops alpha.
        EXPECT_EQ(g.pixel(c.first) & 0xFFFFFF, c.atFirst & 0xFFFFFF);
        EXPECT_EQ(g.pixel(c.last) & 0xFFFFFF, c.atLast & 0xFFFFFF);
    }
    // Band 128 of red to blue: MulDiv(128, 255, 255) = 128 of each difference.
    const GradientBands bands(sw::clRed, sw::clBlue, true);
    // Red falls from 255 by 128 to 0x7F in the low byte, and blue rises from 0 by 128 to 0x80 in
    // the high byte, which gives 0x80007F.
    EXPECT_EQ(bands.colorOf(128), TColor(0x80007F));
    // A 10-pixel box still has 256 bands, most of them empty.
    int empty = 0;
    // Along a 10-pixel extent, ten bands each get one row and the other 246 get none; band 243
    // holds the last row, 9, and band 255 is empty.
    for (int i = 0; i < GradientBands::Count; ++i)
        empty += bands.band(i, QSize(20, 10)).isEmpty();
    EXPECT_EQ(empty, 246);
    EXPECT_TRUE(bands.band(255, QSize(20, 10)).isEmpty());
    EXPECT_EQ(bands.band(243, QSize(20, 10)), QRect(0, 9, 20, 1));
}

TEST_F(DevezIvoziTest, TheGradientIsRenderedOnlyWhenItCouldHaveChanged)
{
    D* s = add({10, 10, 60, 60});
    panel.resize(300, 300);
    // grab() forces the panel to paint, and GradientBuilds() then reports how many times the
    // shape's gradient bitmap has been rendered so far.
    const auto builds = [&] {
        panel.grab();
        return s->GradientBuilds();
    };
    const int first = builds();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(builds(), first); // a plain repaint
    s->SetBounds(40, 40, 60, 60);
    EXPECT_EQ(builds(), first); // a move
    s->SetOutlineColor(sw::clRed);
    s->SetRoundPerc(40);
    EXPECT_EQ(builds(), first); // nothing the gradient holds
    s->SetBounds(40, 40, 70, 60);
    EXPECT_EQ(builds(), first + 1); // a new size
    s->SetGradientToColor(sw::clLime);
    s->SetFillDirection(D::gdRight);
    // Two triggers between paints count as one build, so the render happens at paint time, not
    // inside each setter.
    EXPECT_EQ(builds(), first + 2); // triggers between two paints render once
    s->SetSurfaceType(D::stBrushPattern);
    s->SetBackColor(sw::clYellow);
    EXPECT_EQ(builds(), first + 2); // not a gradient
}

TEST_F(DevezIvoziTest, AHugeBoxNeverGetsAHugeBitmap)
{
    D s;
    s.SetBounds(0, 0, 100000, 100000);
    // Even a 100000-pixel box is capped at MaxBitmapSide on both sides, for the gradient and for
    // the solid bitmap.
    EXPECT_LE(s.GradientBitmap().width(), D::MaxBitmapSide);
    EXPECT_LE(s.GradientBitmap().height(), D::MaxBitmapSide);
    s.SetSurfaceType(D::stBrushPattern);
    EXPECT_LE(s.SolidBitmap().width(), D::MaxBitmapSide);
    // Painting a corner of it draws the gradient's start there.
    QImage corner(50, 50, QImage::Format_RGB32);
    corner.fill(Qt::white);
    s.SetSurfaceType(D::stGradientFill);
    s.SetShape(D::gstRectangle);
    // With the outline cleared, the pixel at (20, 20) shows the surface itself rather than a pen.
    s.SetOutlineStyle(psClear);
    QPainter p(&corner);
    s.Paint(p);
    p.end();
    EXPECT_EQ(corner.pixel(20, 20) & 0xFFFFFF, sw::toQColor(sw::clBlue).rgb() & 0xFFFFFF);
}

TEST_F(DevezIvoziTest, PaintingShowsShadowSurfaceAndOutlineInPlace)
{
    D s;
    s.SetShape(D::gstRectangle);
    s.SetBounds(0, 0, 25, 25);
    s.SetSurfaceType(D::stBrushPattern);
    s.SetBackColor(sw::clLime);
    s.SetShadowColor(sw::clBlue);
    s.SetShadowOrient(D::soLowerRight);
    s.SetOutlineColor(sw::clRed);
    const QImage img = painted(s);
    // Shape (0, 0, 20, 20): red outline around lime; shadow (5, 5, 25, 25): black border, blue fill.
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    // (19, 10) lies on the right edge of the 20-pixel shape, where the red outline is drawn over
    // the surface.
    EXPECT_EQ(img.pixel(19, 10), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(22, 22), qRgb(0, 0, 255));
    // (24, 12) and (12, 24) lie on the last column and last row of the shadow, where its black
    // border is drawn.
    EXPECT_EQ(img.pixel(24, 12), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(12, 24), qRgb(0, 0, 0));
    // (2, 23) is below the shape, which ends at 20, and left of the shadow, which starts at 5, so
    // it stays white.
    EXPECT_EQ(img.pixel(2, 23), qRgb(255, 255, 255));
}

TEST_F(DevezIvoziTest, AtZoomTwoTexturesTileTwiceAsLargeAndTheShadowGoesTwiceAsFar)
{
    EXPECT_EQ(surfacepaint::textureTile({16, 16}, 2.0f), QSize(32, 32));
    EXPECT_EQ(surfacepaint::textureTile({16, 16}, 1.0f), QSize(16, 16));
    // 15 x 1.5 is 22.5, and the tile comes out as 22, so the fraction is dropped.
    EXPECT_EQ(surfacepaint::textureTile({15, 15}, 1.5f), QSize(22, 22));
    D* s = add({0, 0, 50, 50});
    s->SetShape(D::gstRectangle);
    s->SetOutlineStyle(psClear);
    s->SetSurfaceType(D::stBrushImage);
    s->SetImage(SurfaceTexture::fromImage(checker16()));
    panel.SetZoom(2.0f);
    // At zoom 2 the 50-pixel box reports a width of 100, and the texture is tiled at the zoomed
    // size from the box's corner.
    ASSERT_EQ(s->Width(), 100);
    const QImage img = painted(*s);
    // 8-pixel squares become 16-pixel squares, from the object's corner.
    EXPECT_EQ(img.pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(16, 15), qRgb(255, 255, 0));
    EXPECT_EQ(img.pixel(33, 2), qRgb(0, 0, 0));
    s->SetShadowOrient(D::soLowerRight);
    // The default depth of 5 is doubled to 10 by the zoom.
    EXPECT_EQ(FigureParams::of(*s).shadowDepth, 10);
}

TEST_F(DevezIvoziTest, EveryOrdinalAndColourIsWrittenAndTheTextureAsABitmap)
{
    D s;
    const QByteArray plain = TGLabelObjectFiler::encodeObjects({&s});
    for (const char* name :
         {"BackColor", "FillDirection", "ForeColor", "GradientToColor", "InVectorPercent", "OutlineColor",
          "OutlineStyle", "OutlineWidth", "Pattern", "RoundPerc", "ShadowColor", "ShadowDepth",
          "ShadowOrient", "Shape", "StartingAngle", "SurfaceType", "Vectors"})
        EXPECT_TRUE(plain.contains(name)) << name;
    // A gradient shape with no texture writes neither the image data nor the file name.
    EXPECT_FALSE(plain.contains("Image.Data"));
    EXPECT_FALSE(plain.contains("LastBitmapFileNameandPath"));
    // These orderings, together with Image.Data falling between GradientToColor and
    // InVectorPercent, match the alphabetical order of the names.
    EXPECT_LT(plain.indexOf("BackColor"), plain.indexOf("FillDirection"));
    EXPECT_LT(plain.indexOf("SurfaceType"), plain.indexOf("Vectors"));

    s.SetSurfaceType(D::stBrushImage);
    s.SetImage(SurfaceTexture::fromImage(checker16()));
    s.SetLastBitmapFileNameandPath(QStringLiteral("/textures/checker.bmp"));
    const QByteArray textured = TGLabelObjectFiler::encodeObjects({&s});
    const qsizetype at = textured.indexOf("Image.Data");
    ASSERT_GT(at, textured.indexOf("GradientToColor"));
    ASSERT_LT(at, textured.indexOf("InVectorPercent"));
    // Tag 0x0A, its length, then the count and a BMP file of that many bytes.
    const qsizetype value = at + 10;
    EXPECT_EQ(uint8_t(textured[value]), 0x0A);
    const QByteArray bmp = s.ImageData().mid(4);
    EXPECT_TRUE(bmp.startsWith("BM"));
    // The first four bytes of ImageData are a little-endian count that equals the size of the BMP
    // that follows them.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(s.ImageData().constData()), uint32_t(bmp.size()));

    swtest::ComponentKeeper host;
    const auto read = TGLabelObjectFiler::decodeObjects(textured, host, false);
    ASSERT_EQ(read.size(), 1);
    auto* back = static_cast<D*>(read.at(0));
    EXPECT_EQ(back->SurfaceType(), D::stBrushImage);
    EXPECT_EQ(back->Image().size(), QSize(16, 16));
    EXPECT_EQ(back->LastBitmapFileNameandPath(), QStringLiteral("/textures/checker.bmp"));
    // From the box on: the object read gets a fresh name.
    const auto fromName = [](const QByteArray& b) { return b.mid(b.indexOf("Left")); };
    EXPECT_EQ(swtest::hex(fromName(TGLabelObjectFiler::encodeObjects(read))),
              swtest::hex(fromName(textured)));
}

TEST_F(DevezIvoziTest, ADamagedOrOversizedTextureRefusesTheFile)
{
    D s;
    s.SetSurfaceType(D::stBrushImage);
    s.SetImage(SurfaceTexture::fromImage(checker16()));
    const QByteArray good = TGLabelObjectFiler::encodeObjects({&s});
    // After the 10-character name come 1 tag byte and a 4-byte length, so the count starts 15
    // bytes past the name's start.
    const qsizetype count = good.indexOf("Image.Data") + 10 + 5; // tag, length, then the count
    const qsizetype bmp = count + 4;
    ASSERT_EQ(good.mid(bmp, 2), QByteArray("BM"));
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const char* message;
    } cases[] = {
        {"count beyond the data",
         [=](QByteArray& b) { b.replace(count, 4, QByteArray("\xff\xff\xff\x7f", 4)); }, "Stream read error"},
        {"not a bitmap", [=](QByteArray& b) { b[bmp] = 'X'; }, nullptr},
        {"100000 x 100000 pixels claimed",
         [=](QByteArray& b) { b.replace(bmp + 18, 8, QByteArray("\xa0\x86\x01\0\xa0\x86\x01\0", 8)); },
         "Bitmap image is not valid"},
        {"7 bits per pixel", [=](QByteArray& b) { b[bmp + 28] = 7; }, "Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bad = good;
        c.damage(bad);
        swtest::ComponentKeeper host;
        // Only StreamError is caught here; a decode that returns normally counts as a failure, and
        // so does any other exception.
        try {
            TGLabelObjectFiler::decodeObjects(bad, host, false);
            ADD_FAILURE() << "read";
        } catch (const StreamError& e) {
            // A null message means any StreamError will do, as for the damaged "BM" signature.
            if (c.message) {
                EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
            }
        }
    }
}

TEST_F(DevezIvoziTest, TheMenuOffersProperties)
{
    D* s = add({0, 0, 40, 40});
    const QStringList captions = swtest::menuCaptions(s->ObjectMenu());
    ASSERT_GE(captions.size(), 2);
    EXPECT_EQ(captions.last(), QStringLiteral("Properties"));
    // The menu must end with a "-" separator followed by Properties, whatever items come before
    // them.
    EXPECT_EQ(captions.at(captions.size() - 2), QStringLiteral("-"));
}

TEST_F(DevezIvoziTest, EveryFigureKeepsItsSurfaceInsideItsOutline)
{
    QImage sheet(10 * 70, 70, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int shape = D::gstRectangle; shape <= D::gstPolyGon; ++shape) {
        SCOPED_TRACE(shape);
        D s;
        s.SetBounds(0, 0, 60, 60);
        s.SetShape(D::TGPShapeType(shape));
        s.SetSurfaceType(D::stBrushPattern);
        s.SetBackColor(sw::clLime);
        s.SetOutlineColor(sw::clRed);
        s.SetShadowOrient(D::soLowerRight);
        s.SetShadowColor(sw::clBlue);
        const QImage img = painted(s);
        // Nothing lime can be reached from the picture's edge without crossing the red outline.
        std::vector<QPoint> todo;
        std::vector<bool> seen(60 * 60, false);
        // Every pixel on the picture's edge is a starting point, so the fill reaches everything
        // outside the outline from each side.
        for (int i = 0; i < 60; ++i)
            for (const QPoint at : {QPoint(i, 0), QPoint(i, 59), QPoint(0, i), QPoint(59, i)})
                todo.push_back(at);
        int leaks = 0;
        while (!todo.empty()) {
            const QPoint at = todo.back();
            todo.pop_back();
            // Points stepped off the picture or already visited are dropped, which bounds the
            // search to 60 x 60 pixels.
            if (!img.rect().contains(at) || seen[size_t(at.y() * 60 + at.x())]) continue;
            seen[size_t(at.y() * 60 + at.x())] = true;
            const QRgb c = img.pixel(at);
            // Red pixels stop the fill, so lime is counted only if a path around or through a gap
            // in the outline reaches it.
            if (c == qRgb(255, 0, 0)) continue;
            leaks += c == qRgb(0, 255, 0);
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                todo.push_back(at + step);
        }
        EXPECT_EQ(leaks, 0);
        // The centre must be lime, so a figure that painted no surface at all cannot pass the leak
        // check by default.
        EXPECT_EQ(img.pixel(27, 27), qRgb(0, 255, 0));
        QPainter p(&sheet);
        p.drawImage(shape * 70 + 5, 5, img);
    }
    // The sheet showing each figure is written to the temp directory only when this environment
    // variable is set.
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES"))
        sheet.save(QDir::temp().filePath("figures.png"));
}
