// Shapes and lines: construction values, stored properties and their round trip through label
// files, the screen geometry of their pens, their menus and commands.
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "platform/ModalRunner.h"
#include "surface/TGBasePanel.h"
#include "surface/TGStickwellPanel32.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

using swtest::hex;
using swtest::menuCaptions;
using swtest::menuEntry;

namespace {

// Registers the label kinds and gives the panel a 300 by 200 size. The stretch test's expected
// rectangles come from that size.
class Shapes : public ObjectFixture {
protected:
    void SetUp() override
    {
        registerLabelObjectKinds();
        panel.resize(300, 200);
    }

    // The object drawn alone at (5, 5) on white.
    static QImage render(TGGraphicControl& object)
    {
        // The image is ten pixels larger than the object. The painter is moved to (5, 5) and
        // clipped to the object's own box, so object pixel (x, y) is image pixel (x + 5, y + 5),
        // and a white 5-pixel border shows what lies outside.
        QImage image(object.Width() + 10, object.Height() + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(5, 5);
        p.setClipRect(QRect(0, 0, object.Width(), object.Height()));
        object.Paint(p);
        return image;
    }

    // Answers the next colour dialog with this colour, or cancels it.
    static void answerColor(std::optional<QColor> color)
    {
        // Installs the runner that the following modal dialogs go through; it stays until the next
        // call replaces it. With no colour it rejects without touching the dialog. Otherwise it
        // treats the dialog as a QColorDialog, so it is only installed before commands that open
        // one.
        sw::setModalRunner([color](QDialog& dialog) {
            if (!color) return int(QDialog::Rejected);
            static_cast<QColorDialog&>(dialog).setCurrentColor(*color);
            dialog.accept();
            return int(QDialog::Accepted);
        });
    }
};

QByteArray name(const char* s)
{
    // A one-byte length followed by the characters, the form the names take in label files; for
    // example, name("Top") is "\x03Top". Names longer than 255 characters would not fit the length
    // byte.
    return char(qstrlen(s)) + QByteArray(s);
}

// The colours the rendered pixels are compared with: the default pen is black and the default
// brush white.
const QColor white(255, 255, 255), black(0, 0, 0);

} // namespace

TEST_F(Shapes, ConstructionValues)
{
    TGLabelShapes shape;
    EXPECT_EQ(shape.BoundsRect(), QRect(0, 0, 25, 25));
    EXPECT_EQ(shape.Pen(), StoredPen({sw::clBlack, pmCopy, psSolid, 1}));
    EXPECT_EQ(shape.Brush(), StoredBrush({sw::clWhite, bsSolid}));
    EXPECT_FALSE(shape.Transparent());
    EXPECT_EQ(shape.RoundPerc(), 25);
    EXPECT_EQ(shape.Shape(), TGLabelShapes::stRectangle);
    TGLineShape line;
    EXPECT_EQ(line.BoundsRect(), QRect(0, 0, 10, 10));
    EXPECT_EQ(line.Pen(), StoredPen());
    EXPECT_EQ(line.LineStyle(), TGLineShape::stHorizontal);
    EXPECT_TRUE(ClassRegistry::instance().contains("TGLabelShapes"));
    EXPECT_TRUE(ClassRegistry::instance().contains("TGLineShape"));

    // The starting size is not a change: placing the object notifies once.
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    add<TGLabelShapes>({10, 10, 40, 30});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Shapes, DefaultsAreNotWrittenAndTransparentAlwaysIs)
{
    // The shape's Left, Top, Width and Height bytes follow its rectangle: 10 is 0x0A, 20 is 0x14
    // and 25 is 0x19. Pen, brush, corner percentage and shape type keep their construction values
    // and are not written. Transparent is written even though it is false. The line has no
    // Transparent entry.
    add<TGLabelShapes>({10, 20, 25, 25});
    add<TGLineShape>({0, 5, 10, 10});
    const QByteArray bytes = TGLabelObjectFiler::encodeObjects(panel.storedComponents());
    // Pieces holding a zero byte are built with explicit lengths, because a string literal would
    // end at the first zero.
    const QByteArray expected =
        "\x01" + QByteArray("TPF0") + name("TGLabelShapes") + name("Special1") + name("Left") + "\x02\x0A" +
        name("Top") + "\x02\x14" + name("Width") + "\x02\x19" + name("Height") + "\x02\x19" + name("Locked") +
        "\x08" + name("Unselectable") + "\x08" + name("Transparent") + "\x08" + QByteArray(2, '\0') + "TPF0" +
        name("TGLineShape") + name("Special2") + name("Left") + QByteArray("\x02\x00", 2) + name("Top") +
        "\x02\x05" + name("Width") + "\x02\x0A" + name("Height") + "\x02\x0F" + name("Locked") + "\x08" +
        name("Unselectable") + "\x08" + QByteArray(3, '\0');
    EXPECT_EQ(hex(bytes), hex(expected));
}

TEST_F(Shapes, EveryPropertyRoundTripsByteForByte)
{
    // plain keeps every default and sits at index 0; full is at index 1 and changes every stored
    // property. Objects keep the order they were added in, which is how the copy is found after
    // reading.
    TGLabelShapes* plain = add<TGLabelShapes>({10, 20, 40, 30});
    TGLabelShapes* full = add<TGLabelShapes>({50, 60, 70, 80});
    full->SetTransparent(true);
    full->SetBrush({0x123456, bsCross});
    full->SetPen({sw::clNavy, pmXor, psDot, 7});
    full->SetRoundPerc(60);
    full->SetShape(TGLabelShapes::stCircle);
    full->SetLocked(true);
    for (const TGLineShape::TLineStyle style :
         {TGLineShape::stHorizontal, TGLineShape::stVertical, TGLineShape::stAngleSlopingUp,
          TGLineShape::stAngleSlopingDown}) {
        // Each line gets pen width style + 2. The last style, stAngleSlopingDown, must come back
        // with width 5, as the check on the last line read back expects.
        TGLineShape* line = add<TGLineShape>({5 * style, 100, 50, 20});
        line->SetLineStyle(style);
        line->SetPen({sw::systemColor(15), pmNotXor, psDashDot, style + 2});
    }
    Q_UNUSED(plain);
    // Objects read back are named "Component" and a number; the originals get the same names so
    // the two files can be compared whole.
    for (int i = 0; i < panel.Objects().size(); ++i)
        panel.Objects()[i]->setObjectName(QStringLiteral("Component%1").arg(i));
    LabelLayout layout;
    const QByteArray first = TGLabelObjectFiler::encodeDesign(panel.storedComponents(), layout);
    // Each property must appear with its length prefix, so a property name only found inside
    // another string would not count.
    for (const char* property : {"Transparent", "Brush.Color", "Brush.Style", "Pen.Color", "Pen.Mode",
                                 "Pen.Style", "Pen.Width", "RoundPerc", "Shape", "LineStyle"})
        EXPECT_TRUE(first.contains(name(property))) << property;
    // Streaming order: Transparent, Brush, Pen, RoundPerc, Shape.
    EXPECT_LT(first.indexOf("Transparent"), first.indexOf("Brush.Color"));
    EXPECT_LT(first.indexOf("Brush.Style"), first.indexOf("Pen.Color"));
    EXPECT_LT(first.indexOf("Pen.Width"), first.indexOf("RoundPerc"));
    EXPECT_LT(first.indexOf("RoundPerc"), first.indexOf(name("Shape")));

    // Reads into a separate panel. Writing the copies with the layout that was read must reproduce
    // the first file byte for byte.
    TGBasePanel other;
    LabelLayout read;
    TGLabelObjectFiler::decodeDesign(first, other, read);
    ASSERT_EQ(other.Objects().size(), panel.Objects().size());
    const auto* copy = qobject_cast<TGLabelShapes*>(other.Objects()[1]);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Transparent());
    EXPECT_EQ(copy->Brush(), StoredBrush({0x123456, bsCross}));
    EXPECT_EQ(copy->Pen(), StoredPen({sw::clNavy, pmXor, psDot, 7}));
    EXPECT_EQ(copy->RoundPerc(), 60);
    EXPECT_EQ(copy->Shape(), TGLabelShapes::stCircle);
    EXPECT_TRUE(copy->Locked());
    const auto* lastLine = qobject_cast<TGLineShape*>(other.Objects().last());
    ASSERT_NE(lastLine, nullptr);
    EXPECT_EQ(lastLine->LineStyle(), TGLineShape::stAngleSlopingDown);
    EXPECT_EQ(lastLine->Pen(), StoredPen({sw::systemColor(15), pmNotXor, psDashDot, 5}));
    EXPECT_EQ(hex(TGLabelObjectFiler::encodeDesign(other.storedComponents(), read)), hex(first));
}

TEST_F(Shapes, TheStrokeStaysInsideTheBox)
{
    struct Case {
        QSize box;
        int pen;
        screenpen::Edges edges;
    };
    // A pen of width w along pixel x covers x - w div 2 .. x - w div 2 + w - 1.
    const Case cases[] = {
        {{40, 20}, 4, {2, 2, 39, 19}}, {{40, 30}, 4, {2, 2, 39, 29}},  {{40, 30}, 3, {1, 1, 39, 29}},
        {{40, 30}, 1, {0, 0, 40, 30}}, {{40, 30}, 10, {5, 5, 36, 26}},
    };
    for (const Case& c : cases) {
        const int w = c.box.width(), h = c.box.height();
        TGLabelShapes shape;
        shape.SetBounds(0, 0, w, h);
        shape.SetPen({sw::clBlack, pmCopy, psSolid, c.pen});
        EXPECT_EQ(shape.FigureEdges(), c.edges) << c.pen;
        const QImage image = render(shape);
        // Scans the middle row from one pixel left of the box to one pixel right of it. The pixels
        // outside must be white, a pen-wide band at each side black, and the inside white from the
        // default brush. For a 40-wide box and a 4-pixel pen, columns 0 to 3 and 36 to 39 are
        // black.
        for (int i = -1; i <= w; ++i) {
            const bool onStroke = i >= 0 && i < w && (i < c.pen || i >= w - c.pen);
            ASSERT_EQ(image.pixelColor(5 + i, 5 + h / 2), onStroke ? black : white)
                << c.pen << " column " << i;
        }
        for (int j = -1; j <= h; ++j) {
            const bool onStroke = j >= 0 && j < h && (j < c.pen || j >= h - c.pen);
            ASSERT_EQ(image.pixelColor(5 + w / 2, 5 + j), onStroke ? black : white) << c.pen << " row " << j;
        }
    }
    TGLabelShapes rounded;
    rounded.SetBounds(0, 0, 100, 40);
    rounded.SetShape(TGLabelShapes::stRoundRect);
    // The default RoundPerc of 25 on a 100 by 40 box gives a corner of 25, a quarter of the longer
    // side. Image pixel (5, 5) is the box's top-left corner, which the rounding cuts off, and (55,
    // 5) is the top edge at x = 50.
    EXPECT_EQ(rounded.CornerSize(), 25);
    const QImage corners = render(rounded);
    EXPECT_EQ(corners.pixelColor(5, 5), white); // the corner is cut
    EXPECT_EQ(corners.pixelColor(55, 5), black);
}

TEST_F(Shapes, PenWidthsFollowTheZoom)
{
    struct Case {
        int pen;
        float zoom;
        int shape, line;
    };
    const Case cases[] = {
        {3, 0.5f, 2, 2}, // 1.5 goes to the even neighbour
        {5, 0.5f, 2, 2}, // 2.5 likewise
        {1, 0.1f, 1, 0}, // a visible shape pen stays visible
        {0, 1.5f, 0, 0}, // the thinnest pen stays the thinnest
        {5, 1.1f, 6, 6}, // 5.5000001 with the zoom held in single precision
        {4, 1.0f, 4, 4},
    };
    // A shape and a line get the same pen and zoom so each case shows where their screen widths
    // differ. Only the 1-pixel pen at 0.1 zoom does so: the shape keeps 1 and the line drops to 0.
    for (const Case& c : cases) {
        TGLabelShapes shape;
        shape.SetPen({sw::clBlack, pmCopy, psSolid, c.pen});
        shape.AdoptZoom(c.zoom);
        TGLineShape line;
        line.SetPen({sw::clBlack, pmCopy, psSolid, c.pen});
        line.AdoptZoom(c.zoom);
        EXPECT_EQ(shape.ScreenPenWidth(), c.shape) << c.pen << " at " << c.zoom;
        EXPECT_EQ(line.ScreenPenWidth(), c.line) << c.pen << " at " << c.zoom;
    }
    // At half zoom a 3-pixel horizontal line is two pixels thick.
    TGLineShape line;
    line.SetBounds(0, 0, 40, 10);
    line.SetPen({sw::clBlack, pmCopy, psSolid, 3});
    line.AdoptZoom(0.5f);
    // 3 × 0.5 = 1.5 rounds to 2. In the 40 by 10 box the horizontal line sits at y = 2 div 2 = 1,
    // so it covers object rows 0 and 1, which are image rows 5 and 6, and row 7 stays white.
    const QImage image = render(line);
    EXPECT_EQ(image.pixelColor(20, 5), black);
    EXPECT_EQ(image.pixelColor(20, 6), black);
    EXPECT_EQ(image.pixelColor(20, 7), white);
}

// The figures both the screen and the printer draw, as numbers (here on a box in inches).
TEST_F(Shapes, FiguresComeFromTheObjectsNumbers)
{
    using S = TGLabelShapes;
    const std::pair<S::TShapeType, S::Outline> outlines[] = {
        {S::stRectangle, S::Outline::Box},        {S::stSquare, S::Outline::Box},
        {S::stRoundRect, S::Outline::RoundedBox}, {S::stRoundSquare, S::Outline::RoundedBox},
        {S::stEllipse, S::Outline::Ellipse},      {S::stCircle, S::Outline::Ellipse}};
    for (const auto& [shape, outline] : outlines)
        EXPECT_EQ(S::outlineOf(shape), outline) << shape;
    // The corner is a percentage of the longer side, whichever it is.
    EXPECT_DOUBLE_EQ(S::cornerSize(25, {4.0, 1.5}), 1.0);
    EXPECT_DOUBLE_EQ(S::cornerSize(40, {0.5, 2.0}), 0.8);
    EXPECT_DOUBLE_EQ(S::cornerSize(0, {3.0, 3.0}), 0.0);

    using L = TGLineShape;
    // The box runs from x 1.5 to 2.5 and y 2.25 to 2.75. Horizontal and vertical figures lie along
    // the top and left edges, and the sloping ones run corner to corner. Unlike the screen ends
    // below, there is no inset for the pen.
    const QRectF box(1.5, 2.25, 1.0, 0.5);
    const std::pair<L::TLineStyle, QLineF> lines[] = {{L::stHorizontal, {1.5, 2.25, 2.5, 2.25}},
                                                      {L::stVertical, {1.5, 2.25, 1.5, 2.75}},
                                                      {L::stAngleSlopingUp, {1.5, 2.75, 2.5, 2.25}},
                                                      {L::stAngleSlopingDown, {1.5, 2.25, 2.5, 2.75}}};
    for (const auto& [style, ends] : lines)
        EXPECT_EQ(L::figure(style, box), ends) << style;
}

TEST_F(Shapes, LinesRunAlongTheirBox)
{
    struct Case {
        TGLineShape::TLineStyle style;
        QLine ends;
    };
    for (const Case c :
         {Case{TGLineShape::stHorizontal, {2, 2, 39, 2}}, Case{TGLineShape::stVertical, {2, 2, 2, 19}},
          Case{TGLineShape::stAngleSlopingUp, {40, 0, 0, 20}},
          Case{TGLineShape::stAngleSlopingDown, {0, 0, 40, 20}}}) {
        TGLineShape line;
        line.SetBounds(0, 0, 40, 20);
        line.SetPen({sw::clBlack, pmCopy, psSolid, 4});
        line.SetLineStyle(c.style);
        // With a 4-pixel pen in a 40 by 20 box, horizontal and vertical lines are inset by 4 div 2
        // = 2 and end at 39 or 19. The sloping lines join the box's corners with no inset; the
        // rising one is given from (40, 0) to (0, 20).
        EXPECT_EQ(line.Ends(), c.ends) << c.style;
    }
    // The line tool's line: one pixel down the left edge of the rectangle drawn.
    TGStickwellPanel32 tool;
    tool.resize(300, 200);
    tool.SetPanelState(psLine);
    // The rectangle's last value, 40, is its height. Image column 5 is object column 0, so image
    // rows 5 to 44 cover the line's 40 pixels, with white just to its right.
    tool.CreateObject({10, 10, 20, 40});
    ASSERT_EQ(tool.Objects().size(), 1);
    const QImage image = render(*tool.Objects().first());
    for (int y = 5; y < 45; ++y) {
        ASSERT_EQ(image.pixelColor(5, y), black) << y;
        ASSERT_EQ(image.pixelColor(6, y), white) << y;
    }
}

TEST_F(Shapes, MenusAndTheirTicks)
{
    const QStringList base{"Bring To Front",
                           "Send To Back",
                           "Cut",
                           "Copy",
                           "Delete",
                           "Clone",
                           "-",
                           "Locked",
                           "Unselectable",
                           "-",
                           "Center Vertically",
                           "Center Horizontally"};
    TGLabelShapes* rect = add<TGLabelShapes>({10, 10, 40, 30});
    // The twelve entries shared by every object come first, then six shape entries: two colours,
    // thickness and Transparent.
    EXPECT_EQ(menuCaptions(rect->ObjectMenu()), base + QStringList({"-", "Background Color", "Line Color",
                                                                    "Line Thickness", "-", "Transparent"}));
    QStringList thickness;
    for (int n = 1; n <= 10; ++n)
        thickness << QStringLiteral("%1 Point").arg(n);
    EXPECT_EQ(menuCaptions(menuEntry(rect->ObjectMenu(), "Line Thickness")->menu()), thickness);

    // This one is built outside add so its shape can be set, and Loaded called, before it joins
    // the panel. Its menu must then end with the rounding entry after the base and the six shape
    // entries.
    auto* round = new TGLabelShapes;
    round->SetShape(TGLabelShapes::stRoundSquare);
    round->Loaded();
    panel.AddObject(round, {60, 10, 40, 40});
    EXPECT_EQ(menuCaptions(round->ObjectMenu()).mid(base.size() + 6),
              QStringList({"-", "Degree of Rounding"}));
    EXPECT_EQ(menuCaptions(menuEntry(round->ObjectMenu(), "Degree of Rounding")->menu()),
              QStringList({"20 %", "30 %", "40 %", "50 %", "60 %", "70 %", "80 %"}));
    // menuEntry reaches entries inside submenus here; "70 %" sits in the rounding submenu.
    menuEntry(round->ObjectMenu(), "70 %")->trigger();
    EXPECT_EQ(round->RoundPerc(), 70);

    rect->SetPen({sw::clBlack, pmCopy, psSolid, 3});
    rect->SetTransparent(true);
    // The ticks are refreshed when the menu is about to show. The pen and transparency are set
    // directly, so the signal is sent by hand before the ticks are read.
    emit rect->ObjectMenu()->aboutToShow();
    EXPECT_TRUE(menuEntry(rect->ObjectMenu(), "3 Point")->isChecked());
    EXPECT_FALSE(menuEntry(rect->ObjectMenu(), "1 Point")->isChecked());
    EXPECT_TRUE(menuEntry(rect->ObjectMenu(), "Transparent")->isChecked());

    TGLineShape* line = add<TGLineShape>({10, 100, 40, 30});
    EXPECT_EQ(menuCaptions(line->ObjectMenu()),
              base + QStringList({"-", "Style", "Color", "Line Thickness", "-", "Stretch To Edges"}));
    EXPECT_EQ(menuCaptions(menuEntry(line->ObjectMenu(), "Style")->menu()),
              QStringList({"Horizontal", "Vertical", "Angled Sloping Up", "Angled Sloping Down"}));
    // Counted from here, each menu command must send exactly one change notification: two
    // commands, two notifications.
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    menuEntry(line->ObjectMenu(), "Angled Sloping Down")->trigger();
    menuEntry(line->ObjectMenu(), "8 Point")->trigger();
    EXPECT_EQ(line->LineStyle(), TGLineShape::stAngleSlopingDown);
    EXPECT_EQ(line->Pen().Width, 8);
    EXPECT_EQ(changed.count(), 2);
    emit line->ObjectMenu()->aboutToShow();
    EXPECT_TRUE(menuEntry(line->ObjectMenu(), "Angled Sloping Down")->isChecked());
    EXPECT_FALSE(menuEntry(line->ObjectMenu(), "Horizontal")->isChecked());
    EXPECT_TRUE(menuEntry(line->ObjectMenu(), "8 Point")->isChecked());
}

TEST_F(Shapes, TransparencyAndColours)
{
    TGLabelShapes* shape = add<TGLabelShapes>({10, 10, 40, 30});
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    menuEntry(shape->ObjectMenu(), "Transparent")->trigger();
    EXPECT_TRUE(shape->Transparent());
    // Transparency is kept in the brush as well, through bsClear.
    EXPECT_EQ(shape->Brush().Style, bsClear);
    EXPECT_EQ(changed.count(), 1);

    // A cancelled colour dialog must leave the shape transparent and send no notification, so the
    // count stays at 1.
    answerColor(std::nullopt); // cancelled: nothing changes
    menuEntry(shape->ObjectMenu(), "Background Color")->trigger();
    EXPECT_TRUE(shape->Transparent());
    EXPECT_EQ(changed.count(), 1);

    answerColor(QColor(255, 0, 0)); // a background colour switches the fill on again
    menuEntry(shape->ObjectMenu(), "Background Color")->trigger();
    EXPECT_FALSE(shape->Transparent());
    EXPECT_EQ(shape->Brush(), StoredBrush({sw::clRed, bsSolid}));
    EXPECT_EQ(changed.count(), 2);

    answerColor(QColor(0, 0, 128));
    menuEntry(shape->ObjectMenu(), "Line Color")->trigger();
    // The chosen QColor is stored as the named constant sw::clNavy, which the checks compare
    // against.
    EXPECT_EQ(shape->Pen().Color, sw::clNavy);

    TGLineShape* line = add<TGLineShape>({10, 100, 40, 30});
    answerColor(QColor(0, 128, 0));
    menuEntry(line->ObjectMenu(), "Color")->trigger();
    EXPECT_EQ(line->Pen().Color, sw::clGreen);
}

TEST_F(Shapes, StretchToEdges)
{
    TGLineShape* line = add<TGLineShape>({40, 50, 30, 20});
    line->StretchToEdges(); // horizontal
    // Horizontal keeps its top and height and spans the panel's 300-pixel width. Made vertical, it
    // also spans the 200-pixel height, while the width from the first stretch stays.
    EXPECT_EQ(line->BoundsRect(), QRect(0, 50, 300, 20));
    line->SetLineStyle(TGLineShape::stVertical);
    line->StretchToEdges();
    EXPECT_EQ(line->BoundsRect(), QRect(0, 0, 300, 200));
    line->SetBounds(40, 50, 30, 20);
    line->SetLineStyle(TGLineShape::stAngleSlopingUp);
    line->StretchToEdges();
    // A sloping line keeps its box.
    EXPECT_EQ(line->BoundsRect(), QRect(40, 50, 30, 20));

    TGLineShape loose; // on no panel: nothing
    loose.SetBounds(4, 5, 6, 7);
    // A line not on any panel has no edges to reach, so its box stays as set.
    loose.StretchToEdges();
    EXPECT_EQ(loose.BoundsRect(), QRect(4, 5, 6, 7));
}
