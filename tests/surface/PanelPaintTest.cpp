// What the panel shows: the background (outline, stock art, grid dots combined by AND), the
// objects, the selection squares and the dotted outlines, read back from pictures of the panel.
// With STICKWELL_SNAPSHOTS set the pictures are also saved there as PNG files.
#include "PanelFixture.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "surface/LabelBackground.h"
#include "surface/TGHandle.h"
#include "surface/TGraphicPanel.h"

#include <QPainter>

namespace {

class PanelPaint : public PanelFixture {};

const QColor white(255, 255, 255), black(0, 0, 0), green(0, 128, 0), grey(128, 128, 128);

bool isDot(int x, int y, TGridSize size)
{
    return size == gs8x8 ? (x % 8 == 2 && y % 8 == 2) : (x % 4 == 2 && y % 4 == 2);
}

} // namespace

TEST_F(PanelPaint, GridDotsAreAndedWithTheDrawingInsideTheOutline)
{
    panel->resize(99, 61);
    panel->SetShape(lsRectangle);
    panel->SetShowGrid(true);
    TGLabelShapes* box = addShape({40, 20, 20, 20}); // white fill over some dots
    for (const TGridSize size : {gs4x4, gs8x8}) {
        panel->SetGridSize(size);
        const QImage image = snapshot(size == gs4x4 ? "grid-4x4" : "grid-8x8");
        for (int y = 1; y < 60; ++y)
            for (int x = 1; x < 97; ++x) {
                if (box->BoundsRect().contains(x, y)) continue;
                ASSERT_EQ(image.pixelColor(x, y), isDot(x, y, size) ? green : white) << x << "," << y;
            }
        // The outline's column 98 holds dots: black AND green stays black.
        EXPECT_EQ(image.pixelColor(98, 2), black);
        EXPECT_EQ(image.pixelColor(50, 30), white); // under the object, no dot
    }
    panel->SetShowGrid(false);
    EXPECT_EQ(snapshot().pixelColor(2, 2), white);
}

TEST_F(PanelPaint, AHugePanelDrawsOnlyWhatTheDeviceCanShow)
{
    // Far beyond any sheet (over 10,000 inches wide); its background whole would be gigabytes.
    panel->resize(1 << 20, 20000);
    panel->SetShape(lsRectangle);
    panel->SetShowGrid(true);
    QImage corner(64, 48, QImage::Format_RGB32);
    corner.fill(grey);
    panel->render(&corner);
    EXPECT_EQ(corner.pixelColor(0, 0), black); // the outline
    EXPECT_EQ(corner.pixelColor(2, 2), green); // a grid dot
    EXPECT_EQ(corner.pixelColor(3, 3), white);
    QImage elsewhere(64, 48, QImage::Format_RGB32);
    elsewhere.fill(grey);
    panel->render(&elsewhere, QPoint(), QRegion(500000, 10000, 64, 48));
    EXPECT_EQ(elsewhere.pixelColor(2, 2), green); // 500002 and 10002 lie on the 4 x 4 grid
    EXPECT_EQ(elsewhere.pixelColor(1, 1), white);
}

TEST_F(PanelPaint, EachOutlineShapeAndItsClipping)
{
    panel->resize(200, 100);
    panel->SetShowGrid(true);
    QImage art(10, 10, QImage::Format_RGB32);
    art.fill(QColor(255, 0, 0));
    panel->SetPicture(art);
    struct Case {
        TLabelShapeType shape;
        const char* name;
        QColor corner, edgeMiddle;
    };
    const Case cases[] = {
        {lsRectangle, "outline-rectangle", black, black},
        {lsRoundRect, "outline-roundrect", white, black},
        {lsEllipse, "outline-ellipse", white, black},
    };
    for (const Case& c : cases) {
        panel->SetShape(c.shape);
        const QImage image = snapshot(c.name);
        EXPECT_EQ(image.pixelColor(0, 0), c.corner) << c.name;
        EXPECT_EQ(image.pixelColor(199, 99), c.corner) << c.name;
        EXPECT_EQ(image.pixelColor(100, 0), c.edgeMiddle) << c.name;
        EXPECT_EQ(image.pixelColor(199, 50), c.edgeMiddle) << c.name;
        // The picture and the dots stay inside the outline.
        EXPECT_EQ(image.pixelColor(3, 3), c.shape == lsRectangle ? QColor(255, 0, 0) : white) << c.name;
        EXPECT_EQ(image.pixelColor(2, 2), c.shape == lsRectangle ? QColor(0, 0, 0) : white) << c.name;
        EXPECT_EQ(image.pixelColor(101, 50), QColor(255, 0, 0)) << c.name;
        EXPECT_EQ(image.pixelColor(102, 50), QColor(0, 0, 0)) << c.name; // red AND green
    }
    panel->SetDrawOutline(false);
    panel->SetPicture({});
    panel->SetShowGrid(false);
    EXPECT_EQ(snapshot().pixelColor(100, 0), white);
}

TEST_F(PanelPaint, SelectionSquaresSingleAndMultiple)
{
    panel->SetShape(lsRectangle);
    TGLabelShapes* a = addShape({40, 40, 60, 40});
    TGLabelShapes* b = addShape({150, 100, 50, 30});
    TGLabelShapes* c = addShape({60, 60, 60, 40}); // lies over a's bottom-right corner
    Q_UNUSED(c);
    handle()->AddToSelection(a);
    QImage one = snapshot("selection-single");
    // R = (38, 38, 102, 82): eight black squares, drawn over the object in front.
    for (const QPoint p : {QPoint(38, 38), QPoint(101, 38), QPoint(101, 81), QPoint(38, 81), QPoint(68, 38),
                           QPoint(68, 81), QPoint(38, 58), QPoint(101, 58)})
        EXPECT_EQ(one.pixelColor(p), black) << p.x() << "," << p.y();
    EXPECT_EQ(one.pixelColor(80, 38), white);

    handle()->AddToSelection(b);
    QImage two = snapshot("selection-multiple");
    for (const QPoint p : {QPoint(38, 38), QPoint(101, 81), QPoint(148, 98), QPoint(201, 131)})
        EXPECT_EQ(two.pixelColor(p), grey) << p.x() << "," << p.y();
    EXPECT_EQ(two.pixelColor(68, 38), white); // no edge squares now
}

TEST_F(PanelPaint, DottedOutlinesInvertWhatIsUnderThem)
{
    panel->SetShape(lsRectangle);
    addShape({40, 40, 100, 40})->SetBrush({sw::clBlack, bsSolid});
    press({20, 20});
    moveTo({70, 60});
    moveTo({120, 90});
    const QImage band = snapshot("rubber-band-over-object");
    // Every other pixel of the band's edge is inverted: white turns black, black turns white.
    int inverted = 0;
    for (int x = 20; x < 40; ++x)
        inverted += band.pixelColor(x, 20) == black;
    EXPECT_EQ(inverted, 10);
    int onBlack = 0;
    for (int y = 42; y < 78; ++y)
        onBlack += band.pixelColor(119, y) == white;
    EXPECT_GE(onBlack, 17);
    release({120, 90});
    const QImage after = snapshot();
    for (int x = 20; x < 40; ++x)
        EXPECT_EQ(after.pixelColor(x, 20), white);
}

TEST_F(PanelPaint, ShapesAndLinesOnTheLabel)
{
    panel->resize(320, 160);
    panel->SetShape(lsRoundRect);
    panel->SetShowGrid(true);
    TGLabelShapes* r = addShape({10, 10, 80, 50});
    r->SetPen({sw::clNavy, pmCopy, psSolid, 4});
    r->SetBrush({sw::clYellow, bsSolid});
    TGLabelShapes* e = addShape({100, 10, 80, 50});
    e->SetShape(TGLabelShapes::stEllipse);
    e->SetBrush({sw::clRed, bsDiagCross});
    TGLabelShapes* rr = addShape({190, 10, 100, 50});
    rr->SetShape(TGLabelShapes::stRoundRect);
    rr->SetTransparent(true);
    rr->SetPen({sw::clGreen, pmCopy, psSolid, 3});
    TGLineShape* h = addLine({10, 80, 140, 20});
    h->SetPen({sw::clBlue, pmCopy, psSolid, 5});
    TGLineShape* v = addLine({160, 75, 20, 70});
    v->SetLineStyle(TGLineShape::stVertical);
    v->SetPen({sw::clBlack, pmCopy, psDash, 1});
    TGLineShape* up = addLine({190, 75, 50, 70});
    up->SetLineStyle(TGLineShape::stAngleSlopingUp);
    TGLineShape* down = addLine({250, 75, 50, 70});
    down->SetLineStyle(TGLineShape::stAngleSlopingDown);
    down->SetPen({sw::clMaroon, pmCopy, psSolid, 3});
    const QImage image = snapshot("shapes-and-lines");
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 128)); // the 4-pixel pen starts at the box
    EXPECT_EQ(image.pixelColor(13, 30), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(14, 30), QColor(255, 255, 0)); // and is 4 pixels wide
    EXPECT_EQ(image.pixelColor(89, 59), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(50, 84), QColor(0, 0, 255)); // 5-pixel horizontal line along the top
    EXPECT_EQ(image.pixelColor(50, 85), white);
    EXPECT_EQ(image.pixelColor(160, 100), black);            // vertical line on the left edge
    EXPECT_EQ(image.pixelColor(192, 31), QColor(0, 128, 0)); // transparent round rectangle: its outline
    EXPECT_EQ(image.pixelColor(193, 31), white);             // and the label through it
}

// Stock art is drawn anew at the size it shows in device pixels (zoomed, or on a HiDPI screen),
// never a zoom-1 picture stretched into blocks.
TEST(LabelBackgroundArt, DrawnAtTheDevicePixelSize)
{
    const QImage atZoomOne(100, 50, QImage::Format_RGB32);
    QList<QSize> asked;
    const std::function<QImage(QSize)> renderer = [&](QSize s) {
        asked << s;
        QImage sharp(s, QImage::Format_RGB32);
        sharp.fill(Qt::red);
        return sharp;
    };
    struct Case {
        QSize panel;
        qreal ratio;
        QList<QSize> asked; // nothing: the zoom-1 picture itself is used
    };
    const Case cases[] = {
        {{100, 50}, 1.0, {}},
        {{150, 75}, 1.0, {QSize(150, 75)}},
        {{100, 50}, 2.0, {QSize(200, 100)}},
        {{150, 75}, 1.5, {QSize(225, 113)}},
    };
    for (const Case& c : cases) {
        asked.clear();
        LabelBackground b;
        b.size = c.panel;
        b.devicePixelRatio = c.ratio;
        b.shape = lsRectangle;
        b.drawOutline = false;
        b.picture = &atZoomOne;
        b.pictureRenderer = &renderer;
        const QImage image = b.render();
        EXPECT_EQ(asked, c.asked) << c.panel.width() << " x" << c.ratio;
        EXPECT_EQ(image.size(), (QSizeF(c.panel) * c.ratio).toSize());
        EXPECT_EQ(image.deviceIndependentSize().toSize(), c.panel);
        if (!c.asked.isEmpty()) {
            EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgb(255, 0, 0));
        }
    }
}

TEST(GraphicPanel, BevelsFrameAndCaption)
{
    TGraphicPanel bar;
    EXPECT_EQ(bar.size(), QSize(185, 41));
    bar.show(); // a hidden widget is told of its size only when shown
    EXPECT_EQ(bar.Alignment(), TGraphicPanel::taCenter);
    EXPECT_EQ(bar.BevelOuter(), TGraphicPanel::bvRaised);
    int resized = 0;
    QObject::connect(&bar, &TGraphicPanel::OnResize, [&resized] { ++resized; });
    bar.resize(100, 9);
    EXPECT_EQ(resized, 1);
    bar.SetLoading(true);
    bar.resize(100, 10);
    EXPECT_EQ(resized, 1);
    bar.SetLoading(false);

    bar.SetColor(sw::clWhite);
    bar.SetBorderWidth(2);
    bar.SetBevelInner(TGraphicPanel::bvLowered);
    bar.SetBorderStyle(TGraphicPanel::bsSingle);
    bar.resize(40, 20);
    EXPECT_EQ(bar.FaceRect(), QRect(5, 5, 30, 10));
    const QImage image = bar.grab().toImage();
    const QColor light = sw::toQColor(sw::clBtnHighlight), dark = sw::toQColor(sw::clBtnShadow);
    EXPECT_EQ(image.pixelColor(0, 0), black);
    EXPECT_EQ(image.pixelColor(1, 5), light); // raised outer bevel: light on the top left
    EXPECT_EQ(image.pixelColor(38, 5), dark);
    EXPECT_EQ(image.pixelColor(2, 5), white); // the frame in the bar's colour
    EXPECT_EQ(image.pixelColor(4, 5), dark);  // lowered inner bevel: dark on the top left
    EXPECT_EQ(image.pixelColor(35, 5), light);

    bar.resize(185, 41);
    bar.SetCaption(QStringLiteral("Zoom 100 %"));
    const QImage captioned = bar.grab().toImage();
    const QByteArray dir = qgetenv("STICKWELL_SNAPSHOTS");
    if (!dir.isEmpty()) captioned.save(QString::fromLocal8Bit(dir) + QStringLiteral("/graphic-panel.png"));
    int ink = 0;
    for (int x = 5; x < 180; ++x)
        ink += captioned.pixelColor(x, 20) != white;
    EXPECT_GT(ink, 5);
    EXPECT_EQ(captioned.pixelColor(10, 20), white); // centred: the left stays clear
}
