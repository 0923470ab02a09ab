// The special-effect text as an object: shadow offsets and the layout's rules (margin, fitted
// height, a new object's width), when the layout runs, the shortened caption, the setters' side
// effects, painting (shadow, fills confined to the glyphs, outline, crossed box), the stored
// properties with their defaults, and printing through the report canvas's paths.
#include "../report/ReportTestSupport.h"
#include "ComponentKeeper.h"
#include "TestSupport.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/EffectKinds.h"
#include "effects/TGZerizEror.h"
#include "surface/TGBasePanel.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Z = TGZerizEror;

// painted gives the object's own size on a white ground, so every pixel that isn't white was
// painted by the object.
QImage painted(Z& z)
{
    QImage out(z.Width(), z.Height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    z.Paint(p);
    return out;
}

// countNear works like a tolerance match over the whole image: the red, green and blue differences
// added together must be no more than the tolerance, which defaults to 40.
int countNear(const QImage& image, QRgb colour, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)) <=
                tolerance)
                ++n;
        }
    return n;
}

// The tile is made of 8 x 8 quadrants: green where x < 8 and y < 8 agree, magenta elsewhere. So a
// texture fill shows both colours.
QImage checker16()
{
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tile.setPixel(x, y, (x < 8) == (y < 8) ? qRgb(0, 160, 0) : qRgb(255, 0, 255));
    return tile;
}

// A plain object for painting checks: no outline, no shadow, a box that holds the text.
void plain(Z& z, Z::TSurfaceType surface)
{
    z.SetOutlineStyle(psClear);
    z.SetSurfaceType(surface);
    // As a newly drawn object: as wide as its text.
    z.SetBounds(0, 0, 5, 90);
    z.LayoutText();
}

class ZerizErorTest : public ::testing::Test {
protected:
    void SetUp() override { registerEffectObjectKinds(); }
};

} // namespace

// TColor is in blue-green-red order: 0xFF0000 is blue and 0x00FFFF is yellow. NeedsLayout stays
// true until the first layout runs.
TEST_F(ZerizErorTest, ANewObjectIsTheBlueToYellowGradientText)
{
    Z z;
    EXPECT_EQ(z.Width(), 142);
    EXPECT_EQ(z.Height(), 33);
    EXPECT_EQ(z.Caption(), "Text");
    EXPECT_EQ(z.SurfaceType(), Z::stGradientFill);
    EXPECT_EQ(z.GradientFromColor(), TColor(0xFF0000));
    EXPECT_EQ(z.GradientToColor(), TColor(0x00FFFF));
    EXPECT_EQ(z.FillDirection(), Z::gdRight);
    EXPECT_EQ(z.ShadowOrientation(), Z::sdDownRight);
    EXPECT_EQ(z.ShadowDepth(), 0);
    EXPECT_EQ(z.Shadowcolor(), TColor(0x808080));
    EXPECT_TRUE(z.ControlTransparent());
    EXPECT_EQ(z.Font().Name, "Arial");
    EXPECT_EQ(z.Font().pointSize(), 48);
    EXPECT_EQ(z.Font().Style, uint32_t(fsBold));
    EXPECT_EQ(z.OutlineStyle(), psSolid);
    EXPECT_EQ(z.OutlineWidth(), 1);
    EXPECT_TRUE(z.NeedsLayout());
}

// The offset is the depth along the orientation. When the shadow points left, the text origin
// moves right by the depth so the shadow stays in the box. The text's left edge is a 5-pixel
// margin plus the origin's x. With sdDownLeft and depth 4, the origin is (4, 0), the text starts
// at 9, and the shadow sits at (9 - 4, 0 + 4) = (5, 4). The text always reaches the right edge.
TEST_F(ZerizErorTest, ShadowOffsetsAndTheLayoutsTextRectangles)
{
    const struct {
        Z::TShadowOrientation orientation;
        QPoint offset, origin;
        int textLeft;
        QPoint shadowPos;
    } cases[] = {
        {Z::sdNone, {0, 0}, {0, 0}, 5, {5, 0}},      {Z::sdRight, {4, 0}, {0, 0}, 5, {9, 0}},
        {Z::sdLeft, {-4, 0}, {4, 0}, 9, {5, 0}},     {Z::sdDownRight, {4, 4}, {0, 0}, 5, {9, 4}},
        {Z::sdDownLeft, {-4, 4}, {4, 0}, 9, {5, 4}}, {Z::sdDown, {0, 4}, {0, 0}, 5, {5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.orientation));
        Z z;
        z.SetBounds(0, 0, 300, 100);
        z.SetShadowDepth(4);
        z.SetShadowOrientation(c.orientation);
        EXPECT_EQ(z.ShadowOffset(), c.offset);
        z.LayoutText();
        EXPECT_EQ(z.TextOrigin(), c.origin);
        EXPECT_EQ(z.TextRect().left, c.textLeft);
        EXPECT_EQ(z.TextRect().right, z.Width());
        EXPECT_EQ(z.ShadowPos(), c.shadowPos);
    }
}

// th is the drawn font's line height. A transparent, borderless box shrinks to int(1.2 x th). A
// border or a background keeps the given height. A box lower than the text grows to th. A downward
// shadow adds its depth before the factor, giving int(1.2 x (th + 6)). In every case the text
// rectangle is exactly th high.
TEST_F(ZerizErorTest, ATransparentBorderlessBoxFitsItsHeightToTheText)
{
    Z z;
    const int th = QFontMetrics(z.DrawnFont()).height();
    const struct {
        const char* what;
        bool border, transparent;
        int shadowDown, height, expected;
    } cases[] = {
        {"shrinks to 1.2 text heights", false, true, 0, 200, int(1.2 * th)},
        {"a border keeps the height", true, true, 0, 200, 200},
        {"a background keeps the height", false, false, 0, 200, 200},
        {"a low box grows to the text", true, true, 0, 10, th},
        {"the shadow's drop counts", false, true, 6, 200, int(1.2 * (th + 6))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Z z;
        z.SetBorderStyle(c.border ? Z::bsSingle : Z::bsNone);
        z.SetControlTransparent(c.transparent);
        z.SetShadowOrientation(Z::sdDown);
        z.SetShadowDepth(c.shadowDown);
        z.SetBounds(0, 0, 300, c.height);
        z.LayoutText();
        EXPECT_EQ(z.Height(), c.expected);
        EXPECT_EQ(z.TextRect().bottom - z.TextRect().top, th);
    }
}

TEST_F(ZerizErorTest, AFortyPixelTextInATwoHundredPixelBoxShrinksToFortyEight)
{
    Z z;
    StoredFont f = z.Font();
    // Find a face and height whose line is 40 pixels high.
    const auto find = [&f] {
        for (const char* face : {"Arial", "DejaVu Sans", "Times New Roman", "Courier New"})
            for (int h = -60; h < 60; ++h) {
                f.Name = QLatin1String(face);
                f.Height = h;
                if (h != 0 && QFontMetrics(f.toQFont()).height() == 40) return true;
            }
        return false;
    };
    ASSERT_TRUE(find());
    z.SetFont(f);
    z.SetShadowDepth(3);
    z.SetShadowOrientation(Z::sdRight);
    z.SetBounds(0, 0, 300, 200);
    z.LayoutText();
    // A sideways shadow adds no height, so the 200-pixel box shrinks to int(1.2 x 40) = 48. The
    // bordered copy keeps its 200.
    EXPECT_EQ(z.Height(), 48);
    Z bordered;
    bordered.SetFont(f);
    bordered.SetBorderStyle(Z::bsSingle);
    bordered.SetBounds(0, 0, 300, 200);
    bordered.LayoutText();
    EXPECT_EQ(bordered.Height(), 200);
}

TEST_F(ZerizErorTest, ANewlyDrawnNarrowObjectTakesTheTextsWidth)
{
    // A box 5 wide takes the width of the caption plus one space, "Text ". A box 6 wide keeps its
    // own width.
    Z z;
    z.SetBounds(0, 0, 5, 100);
    z.LayoutText();
    const QFontMetrics m(z.DrawnFont());
    EXPECT_EQ(z.Width(), m.horizontalAdvance(QStringLiteral("Text ")));
    Z wide;
    wide.SetBounds(0, 0, 6, 100);
    wide.LayoutText();
    EXPECT_EQ(wide.Width(), 6);
}

// LayoutRuns counts the layouts that have run. The first paint lays the object out. Repaints, a
// new caption and new colours do not lay it out again. After each of the triggers, two paints add
// exactly one layout.
TEST_F(ZerizErorTest, TheLayoutRunsOnlyWhenAskedFor)
{
    TGBasePanel panel;
    auto* z = new Z;
    z->Loaded();
    panel.AddObject(z, QRect(10, 10, 300, 100));
    QImage image(400, 200, QImage::Format_RGB32);
    const auto paint = [&] {
        QPainter p(&image);
        z->Paint(p);
    };
    paint();
    const int first = z->LayoutRuns();
    EXPECT_GE(first, 1);
    EXPECT_FALSE(z->NeedsLayout());
    for (int i = 0; i < 5; ++i)
        paint();
    z->SetCaption(QStringLiteral("Other"));
    z->SetOutlineColor(sw::clRed);
    z->SetGradientToColor(sw::clGreen);
    paint();
    EXPECT_EQ(z->LayoutRuns(), first) << "repaints, caption and colours do not measure again";
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"shadow depth", [&] { z->SetShadowDepth(2); }},
        {"shadow orientation", [&] { z->SetShadowOrientation(Z::sdLeft); }},
        {"font", [&] { z->SetObjectFont(StoredFont{}); }},
        {"moved", [&] { z->SetLeft(z->Left() + 5); }},
        {"too small", [&] { z->SetBounds(z->Left(), z->Top(), 4, 4); }},
    };
    for (const auto& [what, trigger] : triggers) {
        SCOPED_TRACE(what);
        const int before = z->LayoutRuns();
        trigger();
        paint();
        paint();
        EXPECT_EQ(z->LayoutRuns(), before + 1);
    }
}

// 150 pixels hold only part of the caption. The shown text is the longest start of the caption
// that fits in the room from the text's left edge to the width, so one more character would not
// fit. Caption() still returns the whole text.
TEST_F(ZerizErorTest, ACaptionWiderThanTheBoxLosesItsEndOnlyWhereDrawn)
{
    Z z;
    const QString caption = QStringLiteral("A rather long caption");
    z.SetCaption(caption);
    z.SetBounds(0, 0, 150, 90);
    z.LayoutText();
    const QString shown = z.ShownCaption();
    EXPECT_TRUE(caption.startsWith(shown));
    EXPECT_LT(shown.size(), caption.size());
    EXPECT_FALSE(shown.isEmpty());
    const QFontMetrics m(z.DrawnFont());
    const int room = z.Width() - z.TextRect().left;
    EXPECT_LE(m.horizontalAdvance(shown), room);
    EXPECT_GT(m.horizontalAdvance(caption.left(shown.size() + 1)), room);
    EXPECT_EQ(z.Caption(), caption);
    // Not one character fits: nothing is drawn but the crossed box.
    z.SetBounds(0, 0, 8, 90);
    EXPECT_EQ(z.ShownCaption(), QString());
}

TEST_F(ZerizErorTest, SurfaceChoicesKeepTheLettersVisibleAndDropAnUnusedTexture)
{
    // Choosing unfilled letters while the outline is clear turns the outline solid, so the letters
    // still show. Leaving the texture surface drops the texture. Values out of range are refused,
    // and the previous values stay.
    Z z;
    z.SetOutlineStyle(psClear);
    z.SetSurfaceType(Z::stBrushTransparent);
    EXPECT_EQ(z.OutlineStyle(), psSolid);
    z.SetSurfaceType(Z::stBrushImage);
    z.SetImage(SurfaceTexture::fromImage(checker16()));
    EXPECT_FALSE(z.Image().isEmpty());
    z.SetSurfaceType(Z::stNormal);
    EXPECT_TRUE(z.Image().isEmpty());
    // Out of range: refused.
    z.SetSurfaceType(Z::TSurfaceType(4));
    z.SetShadowOrientation(Z::TShadowOrientation(-1));
    EXPECT_EQ(z.SurfaceType(), Z::stNormal);
    EXPECT_EQ(z.ShadowOrientation(), Z::sdDownRight);
}

// A red shadow shows only when the depth is above 0 and there is an orientation. Any other
// combination paints no red at all.
TEST_F(ZerizErorTest, TheShadowIsDrawnOnlyWithADepth)
{
    for (const int depth : {0, 3}) {
        for (const auto orientation : {Z::sdNone, Z::sdDownRight}) {
            SCOPED_TRACE(QStringLiteral("depth %1 orientation %2").arg(depth).arg(orientation).toStdString());
            Z z;
            plain(z, Z::stNormal);
            z.SetShadowcolor(0x0000FF); // red
            z.SetShadowDepth(depth);
            z.SetShadowOrientation(orientation);
            const int red = countNear(painted(z), qRgb(255, 0, 0));
            if (depth > 0 && orientation != Z::sdNone)
                EXPECT_GT(red, 30);
            else
                EXPECT_EQ(red, 0);
        }
    }
}

TEST_F(ZerizErorTest, FillsStayInsideTheLettersAndTheOutlineFollowsThem)
{
    Z z;
    plain(z, Z::stNormal);
    StoredFont f = z.Font();
    f.Color = 0x00FF00; // green
    z.SetFont(f);
    const QImage normal = painted(z);
    const int letters = countNear(normal, qRgb(0, 255, 0));
    EXPECT_GT(letters, 500);
    // The letters' glyph area, and nothing outside it, is filled.
    const QPainterPath glyphs = z.TextPath(z.ShownCaption(), z.TextPos());
    int outside = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (normal.pixel(x, y) == qRgb(0, 255, 0) && !glyphs.contains(QPointF(x + 0.5, y + 0.5)))
                ++outside;
    EXPECT_EQ(outside, 0);

    // A texture shows both checker colours, while the corner pixel (2, 2) stays white, because the
    // fill is clipped to the letters.
    z.SetSurfaceType(Z::stBrushImage);
    z.SetImage(SurfaceTexture::fromImage(checker16()));
    const QImage textured = painted(z);
    EXPECT_GT(countNear(textured, qRgb(0, 160, 0)), 100);
    EXPECT_GT(countNear(textured, qRgb(255, 0, 255)), 100);
    EXPECT_EQ(textured.pixel(2, 2), qRgb(255, 255, 255)) << "the texture stays inside the letters";

    // The gradient's tolerances are wide because only the letters' ends come near pure blue and
    // pure yellow.
    z.SetSurfaceType(Z::stGradientFill);
    const QImage gradient = painted(z);
    EXPECT_GT(countNear(gradient, qRgb(0, 0, 255), 120), 20) << "blue at the left";
    EXPECT_GT(countNear(gradient, qRgb(255, 255, 0), 150), 20) << "yellow at the right";

    // Unfilled letters with a red outline: only the outline shows, and a width of 0 draws none.
    z.SetSurfaceType(Z::stBrushTransparent);
    z.SetOutlineColor(0x0000FF);
    z.SetOutlineStyle(psSolid);
    z.SetOutlineWidth(1);
    const QImage outlined = painted(z);
    EXPECT_GT(countNear(outlined, qRgb(255, 0, 0), 200), 100);
    z.SetOutlineWidth(0);
    EXPECT_EQ(countNear(painted(z), qRgb(255, 0, 0), 200), 0);
}

// With an empty caption and a border, the four corners and the points (15, 25) and (30, 50) are
// dark. Those two points lie on the line from the top-left to the bottom-right corner. The point
// (30, 5) is on neither diagonal and stays light.
TEST_F(ZerizErorTest, AnEmptyCaptionShowsACrossedBox)
{
    Z z;
    z.SetCaption(QString());
    z.SetBorderStyle(Z::bsSingle);
    z.SetBounds(0, 0, 60, 100);
    z.LayoutText();
    ASSERT_EQ(z.Height(), 100);
    const QImage image = painted(z);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(59, 0), QPoint(0, 99), QPoint(59, 99), QPoint(30, 50), QPoint(15, 25)})
        EXPECT_TRUE(reporttest::isDark(image.pixel(p))) << p.x() << "," << p.y();
    EXPECT_FALSE(reporttest::isDark(image.pixel(30, 5)));
}

// The caption has 100000 characters. The shadow depth goes to both 32-bit extremes, the outline
// width is the largest int, and the font height is the most negative allowed. Painting, and
// printing at 600 dpi on every surface, must end within 20 seconds without aborting, and the size
// must stay within MaxCoordinate.
TEST_F(ZerizErorTest, HostileNumbersFromAFilePaintQuickly)
{
    Z z;
    z.SetCaption(QString(100000, QLatin1Char('W')));
    z.SetShadowDepth(std::numeric_limits<int32_t>::min());
    z.SetShadowOrientation(Z::sdDownLeft);
    z.SetOutlineWidth(std::numeric_limits<int32_t>::max());
    StoredFont f = z.Font();
    f.Height = -StoredFont::MaxPixelHeight;
    z.SetFont(f);
    z.SetBounds(0, 0, 300, 100);
    QElapsedTimer clock;
    clock.start();
    painted(z);
    z.SetShadowDepth(std::numeric_limits<int32_t>::max());
    painted(z);
    EXPECT_LE(z.Width(), TGGraphicControl::MaxCoordinate);
    EXPECT_LE(z.Height(), TGGraphicControl::MaxCoordinate);
    // And on paper, with every surface.
    for (const auto surface : {Z::stNormal, Z::stBrushImage, Z::stGradientFill}) {
        z.SetSurfaceType(surface);
        if (surface == Z::stBrushImage) z.SetImage(SurfaceTexture::fromImage(checker16()));
        reporttest::SpyReport report;
        report.useCaps(reporttest::capsAt(600));
        report.OnPrint = [&](TBaseReport& r) { z.PrintObject(r, 1.0, 1.0); };
        report.Execute();
        EXPECT_FALSE(report.Aborted());
    }
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST_F(ZerizErorTest, DeclaredDefaultsAreNotWrittenAndEachSurfaceReadsBackByteForByte)
{
    Z z;
    // A new object writes the listed properties and leaves out the shadow's defaults and any
    // texture. BorderStyle comes before Caption, and GradientFromColor comes before OutlineColor.
    const QByteArray plainBytes = TGLabelObjectFiler::encodeObjects({&z});
    for (const char* name : {"BorderStyle", "ControlTransparent", "BGColor", "Caption", "Font.Name",
                             "FillDirection", "GradientToColor", "GradientFromColor", "OutlineColor",
                             "OutlineStyle", "OutlineWidth", "SurfaceType"})
        EXPECT_TRUE(plainBytes.contains(name)) << name;
    for (const char* name : {"ShadowDepth", "ShadowOrientation", "Shadowcolor", "Image.Data", "LastBitmap"})
        EXPECT_FALSE(plainBytes.contains(name)) << name;
    EXPECT_LT(plainBytes.indexOf("BorderStyle"), plainBytes.indexOf("Caption"));
    EXPECT_LT(plainBytes.indexOf("GradientFromColor"), plainBytes.indexOf("OutlineColor"));

    // Only the bytes from the first "Left" onward are compared, so whatever is written before that
    // name does not count.
    const auto fromName = [](const QByteArray& b) { return b.mid(b.indexOf("Left")); };
    for (const auto surface : {Z::stNormal, Z::stBrushTransparent, Z::stBrushImage, Z::stGradientFill}) {
        SCOPED_TRACE(int(surface));
        Z s;
        s.SetSurfaceType(surface);
        s.SetShadowDepth(3);
        s.SetShadowOrientation(Z::sdLeft);
        s.SetShadowcolor(sw::clRed);
        if (surface == Z::stBrushImage) {
            s.SetImage(SurfaceTexture::fromImage(checker16()));
            s.SetLastBitmapFileNameandPath(QStringLiteral("/textures/checker.bmp"));
        }
        // For each surface, encoding, decoding and encoding again must give the same bytes.
        // Image.Data appears only for the texture.
        const QByteArray bytes = TGLabelObjectFiler::encodeObjects({&s});
        EXPECT_EQ(bytes.contains("Image.Data"), surface == Z::stBrushImage);
        swtest::ComponentKeeper host;
        const auto read = TGLabelObjectFiler::decodeObjects(bytes, host, false);
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(swtest::hex(fromName(TGLabelObjectFiler::encodeObjects(read))),
                  swtest::hex(fromName(bytes)));
    }
}

TEST_F(ZerizErorTest, AFileIsTakenAsItWasSaved)
{
    // Unfilled letters saved without an outline, an empty caption: read back as they were.
    Z z;
    // The surface is set before the outline is cleared, so the clear outline is stored. Reading
    // the file back keeps psClear and the empty caption rather than applying the setter's rule.
    z.SetSurfaceType(Z::stBrushTransparent);
    z.SetOutlineStyle(psClear);
    z.SetCaption(QString());
    const QByteArray bytes = TGLabelObjectFiler::encodeObjects({&z});
    swtest::ComponentKeeper host;
    const auto read = TGLabelObjectFiler::decodeObjects(bytes, host, false);
    ASSERT_EQ(read.size(), 1);
    auto* back = static_cast<Z*>(read.at(0));
    EXPECT_EQ(back->OutlineStyle(), psClear);
    EXPECT_EQ(back->Caption(), QString());
}

TEST_F(ZerizErorTest, TheMenuOffersFontTransparencyBackgroundBorderAndProperties)
{
    Z z;
    QStringList captions;
    for (QAction* a : z.ObjectMenu()->actions())
        if (!a->isSeparator()) captions << a->text();
    // The last five entries that are not separators must be these captions, in this order.
    const QStringList tail = captions.mid(captions.size() - 5);
    EXPECT_EQ(tail, QStringList({"Font", "Transparent", "Background Color", "Border", "Properties"}));
    // Transparent is on by default. After the border is set, UpdatePopupChecks checks both the
    // Border and the Transparent entries.
    z.SetBorderStyle(Z::bsSingle);
    z.UpdatePopupChecks();
    for (QAction* a : z.ObjectMenu()->actions()) {
        if (a->text() == "Border" || a->text() == "Transparent") {
            EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
        }
    }
}

TEST_F(ZerizErorTest, PrintingClipsFillsToTheTextPathAndStrokesIt)
{
    using namespace reporttest;
    // Each case names the order of canvas calls after they are mapped to short tokens. The
    // shadow's text always comes first. Fill and bitmap surfaces add a p2, the bitmaps and a
    // region operation before the text is drawn again.
    const struct {
        Z::TSurfaceType surface;
        const char* expected; // the order of the canvas's calls: t text, p path op, f fill, b bitmap
    } cases[] = {
        {Z::stNormal, "t(shadow) t p0 t p1 p3"},
        {Z::stBrushTransparent, "t(shadow) p0 t p1 p3"},
        {Z::stGradientFill, "t(shadow) p0 t p1 p2 b* r p0 t p1 p3"},
        {Z::stBrushImage, "t(shadow) p0 t p1 p2 b* r p0 t p1 p3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Z z;
        z.SetBounds(96, 48, 300, 90);
        z.SetSurfaceType(c.surface);
        if (c.surface == Z::stBrushImage) z.SetImage(SurfaceTexture::fromImage(checker16()));
        z.SetShadowDepth(2);
        SpyReport report;
        report.useCaps(capsAt(300));
        report.OnPrint = [&](TBaseReport& r) { z.PrintObject(r, 1.0, 2.0); };
        report.Execute();
        QStringList calls;
        bool shadowDone = false;
        // The first text call in the log is marked as the shadow, and every later one as plain
        // text. Lines of any kind not listed here are skipped.
        for (const QString& line : report.log) {
            QString call;
            if (line.startsWith("text")) {
                call = shadowDone ? "t" : "t(shadow)";
                shadowDone = true;
            } else if (line.startsWith("path op "))
                call = "p" + line.mid(8);
            else if (line.startsWith("fill"))
                call = "f*";
            else if (line.startsWith("bitmap"))
                call = "b*";
            else if (line == "region op 1")
                call = "r";
            else
                continue;
            // A texture can draw many tiles in a row, so a run of identical starred calls is
            // reduced to a single token.
            if (!calls.isEmpty() && calls.last() == call && call.endsWith('*')) continue;
            calls << call;
        }
        EXPECT_EQ(calls.join(' '), QString::fromLatin1(c.expected));
        // The letters' text: "Text", its baseline 0.88 font heights below the text's top.
        const QStringList texts = report.log.filter(QRegularExpression("^text "));
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.last().endsWith(" Text"));
        // Top is in inches: the y of 2.0, plus the object's top (48 pixels) and the text position,
        // divided by 96. The 48-point font is 48/72 inch high, so the baseline is 0.88 of that
        // below the top.
        const double top = 2.0 + (48 + z.TextPos().y()) / 96.0;
        const double baseline = texts.last().section(' ', 1, 1).section(',', 1, 1).toDouble();
        EXPECT_NEAR(baseline, top + 0.88 * 48 / 72.0, 1e-4);
    }
}

namespace {

// Logs the fill boxes and bitmap boxes of a print.
class BoxSpy : public reporttest::SpyReport {
public:
    // Each record is added after the base class has logged the call, so the log used by the other
    // tests stays complete.
    std::vector<QRect> fills;
    std::vector<QRectF> bitmaps;
    std::vector<QSize> bitmapSizes;
    std::vector<qint64> bitmapKeys;

protected:
    void drawFillRect(const QRect& pixels) override
    {
        SpyReport::drawFillRect(pixels);
        fills.push_back(pixels);
    }
    void drawBitmapRect(const QRectF& box, const QImage& bitmap) override
    {
        SpyReport::drawBitmapRect(box, bitmap);
        bitmaps.push_back(box);
        bitmapSizes.push_back(bitmap.size());
        bitmapKeys.push_back(bitmap.cacheKey());
    }
};

} // namespace

TEST_F(ZerizErorTest, OnAPrinterWithMarginsTheFillsStartAtTheFillBox)
{
    // The fill box reaches 0.03 inch left of and above the object; it is in dots of the printable
    // area, so the inches of the texture's tiles and of the gradient's picture add the margins
    // back; the gradient is laid out over a box a quarter inch larger each way.
    const int dpi = 300;
    const double leftWaste = 0.25, topWaste = 0.2, x = 1.0, y = 2.0;
    Z z;
    z.SetBounds(96, 48, 300, 90);
    z.SetOutlineStyle(psClear);
    z.SetBorderStyle(Z::bsSingle); // keeps its height
    // Here boxLeft = 1 + 1 - 0.03 = 1.97 and boxTop = 2 + 0.5 - 0.03 = 2.47. The right and bottom
    // edges are 1 + 396/96 = 5.125 and 2 + 138/96 = 3.4375.
    const double boxLeft = x + 96 / 96.0 - 0.03, boxTop = y + 48 / 96.0 - 0.03;
    const double boxRight = x + (96 + 300) / 96.0, boxBottom = y + (48 + 90) / 96.0;
    const auto print = [&](BoxSpy& report) {
        ReportDeviceCaps caps = reporttest::capsAt(dpi);
        caps.leftWaste = leftWaste;
        caps.topWaste = topWaste;
        report.useCaps(caps);
        report.OnPrint = [&](TBaseReport& r) { z.PrintObject(r, x, y); };
        report.Execute();
    };

    BoxSpy gradient;
    print(gradient);
    ASSERT_EQ(gradient.bitmaps.size(), 1u);
    ASSERT_EQ(gradient.bitmapSizes.size(), 1u);
    const QRect fillBox = gradient.CreateRect(boxLeft, boxTop, boxRight, boxBottom);
    const QRectF bands = gradient.bitmaps.front();
    EXPECT_NEAR(bands.left(), leftWaste + fillBox.left() / double(dpi), 1e-9);
    EXPECT_NEAR(bands.top(), topWaste + fillBox.top() / double(dpi), 1e-9);
    // At 300 dpi, the quarter inch is dpi / 4 = 75 dots. The band's size is the fill box's size in
    // dots, plus 1, plus those 75 dots.
    EXPECT_NEAR(bands.width(), (fillBox.width() + 1 + dpi / 4) / double(dpi), 1e-9);
    EXPECT_NEAR(bands.height(), (fillBox.height() + 1 + dpi / 4) / double(dpi), 1e-9);
    // Left to right: one dot high, a dot for each dot across.
    EXPECT_EQ(gradient.bitmapSizes.front(), QSize(fillBox.width() + 1 + dpi / 4, 1));
    // The next label draws the same picture, so a sheet holds it once.
    BoxSpy again;
    print(again);
    ASSERT_EQ(again.bitmapKeys.size(), 1u);
    // Equal cache keys mean the second print drew the very same picture.
    EXPECT_EQ(again.bitmapKeys.front(), gradient.bitmapKeys.front());

    z.SetSurfaceType(Z::stBrushImage);
    z.SetImage(SurfaceTexture::fromImage(checker16()));
    BoxSpy texture;
    print(texture);
    ASSERT_FALSE(texture.bitmaps.empty());
    QRectF tiles;
    // The union of the tile rectangles must start at the fill box, within one dot, and reach at
    // least the object's right edge.
    for (const QRectF& tile : texture.bitmaps)
        tiles |= tile;
    EXPECT_NEAR(tiles.left(), leftWaste + fillBox.left() / double(dpi), 1e-9);
    EXPECT_NEAR(tiles.top(), topWaste + fillBox.top() / double(dpi), 1e-9);
    EXPECT_NEAR(tiles.left(), boxLeft, 1.0 / dpi);
    EXPECT_NEAR(tiles.top(), boxTop, 1.0 / dpi);
    EXPECT_GE(tiles.right(), boxRight);
}
