// The label object base on a real panel: zoom, change notification, selection squares and the
// object commands.
#include "document/ClassRegistry.h"
#include "surface/TGBasePanel.h"
#include "surface/TGGraphicControl.h"
#include "surface/TGHandle.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The simplest possible kind: a filled box.
class BoxObject : public TGGraphicControl {
    Q_OBJECT
public:
    using TGGraphicControl::TGGraphicControl;
    // Painting is in the object's own coordinates, so the fill starts at 0,0 whatever its position
    // on the panel.
    void Paint(QPainter& p) override { p.fillRect(0, 0, Width(), Height(), Qt::yellow); }
};

class GraphicControl : public ::testing::Test {
protected:
    // SetUp runs before every test, so the class is registered again each time before any box is
    // added.
    void SetUp() override
    {
        ClassRegistry::instance().registerClass<BoxObject>();
        panel.resize(300, 200);
    }
    BoxObject* addBox(QRect r)
    {
        auto* box = new BoxObject;
        box->Loaded();
        panel.AddObject(box, r);
        return box;
    }
    TGBasePanel panel;
};

} // namespace

TEST_F(GraphicControl, ZoomScalesGeometryWithTiesToEven)
{
    BoxObject* box = addBox({10, 10, 50, 20});
    box->SetZoom(1.2f);
    EXPECT_EQ(box->BoundsRect(), QRect(12, 12, 60, 24));
    box->SetZoom(1.2f); // the same zoom does nothing
    EXPECT_EQ(box->BoundsRect(), QRect(12, 12, 60, 24));
    box->SetZoom(1.0f);
    EXPECT_EQ(box->BoundsRect(), QRect(10, 10, 50, 20));

    // The rect is left 5, top 15, width 25, height 35. Halving each value gives the ties shown
    // below, and the panel itself goes from 300 by 200 to 150 by 100.
    BoxObject* halves = addBox({5, 15, 25, 35});
    halves->SetZoom(1.0f);
    panel.SetZoom(0.5f); // 2.5 -> 2, 7.5 -> 8, 12.5 -> 12, 17.5 -> 18
    EXPECT_EQ(halves->BoundsRect(), QRect(2, 8, 12, 18));
    EXPECT_EQ(panel.size(), QSize(150, 100));
}

// Placing the box notifies once. After that, a move and a change of the locked state each notify
// once.
TEST_F(GraphicControl, FirstBoundsCheckIsSilentLaterChangesNotify)
{
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    BoxObject* box = addBox({10, 10, 50, 20});
    EXPECT_EQ(changed.count(), 1); // placing it
    changed.clear();
    box->SetLeft(11);
    EXPECT_EQ(changed.count(), 1);
    box->SetLocked(true);
    EXPECT_EQ(changed.count(), 2);

    // While the panel is printing, neither a move nor a state change notifies.
    panel.SetPrinting(true);
    box->SetLeft(30);
    box->SetLocked(false);
    EXPECT_EQ(changed.count(), 2); // nothing while printing
    panel.SetPrinting(false);

    panel.SetZoom(1.5f);
    EXPECT_EQ(changed.count(), 2); // nor while zooming
}

// Cloning may notify, but a later change that leaves the bounds as they are stays silent.
TEST_F(GraphicControl, ACloneIsSilentUntilItChanges)
{
    BoxObject* box = addBox({10, 10, 50, 20});
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    box->Clone();
    const int afterClone = changed.count();
    EXPECT_GE(afterClone, 1);
    TGGraphicControl* copy = panel.Objects().last();
    changed.clear();
    copy->SetTop(copy->Top()); // unchanged bounds: silent
    EXPECT_EQ(changed.count(), 0);
}

// The copy keeps its size and sits 25 pixels lower (top 10 becomes 35). It is appended last, so it
// lies on top, and it takes the selection from the original.
TEST_F(GraphicControl, CloneLandsLowerOnTopAndTakesTheSelection)
{
    BoxObject* a = addBox({10, 10, 50, 20});
    addBox({100, 100, 20, 20});
    panel.SelectionHandle()->AddToSelection(a);
    TGGraphicControl* copy = a->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->BoundsRect(), QRect(10, 35, 50, 20));
    EXPECT_EQ(panel.Objects().last(), copy);
    EXPECT_EQ(copy->objectName(), "Component0");
    EXPECT_FALSE(panel.SelectionHandle()->IsSelected(a));
    EXPECT_TRUE(panel.SelectionHandle()->IsSelected(copy));
}

// Bringing to front moves the object to the end of Objects and keeps it selected. Sending to back
// moves it to the start and empties the selection. Marking an object unselectable drops it from
// the selection and refuses later additions.
TEST_F(GraphicControl, OrderCommandsAndUnselectable)
{
    BoxObject* a = addBox({10, 10, 50, 20});
    BoxObject* b = addBox({20, 20, 50, 20});
    TGHandle* handle = panel.SelectionHandle();
    handle->AddToSelection(a);
    a->BringToFront();
    EXPECT_EQ(panel.Objects().last(), a);
    EXPECT_TRUE(handle->IsSelected(a)); // bringing to front keeps the selection
    a->SendToBack();
    EXPECT_EQ(panel.Objects().first(), a);
    EXPECT_EQ(handle->SelectedCount(), 0);

    handle->AddToSelection(b);
    b->SetUnselectable(true);
    EXPECT_EQ(handle->SelectedCount(), 0);
    handle->AddToSelection(b); // refused now
    EXPECT_EQ(handle->SelectedCount(), 0);
}

// On a 301 by 201 panel with a 51 by 21 box, the top is 201/2 - 21/2 = 100 - 10 = 90 and the left
// is 301/2 - 51/2 = 150 - 25 = 125. Integer division truncates both halves.
TEST_F(GraphicControl, CentringUsesIntegerDivision)
{
    BoxObject* a = addBox({0, 0, 51, 21});
    panel.resize(301, 201);
    a->CenterVertically();
    a->CenterHorizontally();
    EXPECT_EQ(a->Top(), 100 - 10);
    EXPECT_EQ(a->Left(), 150 - 25);
}

// Separators show as "-", so the Locked action is at index 7, after the separator at index 6.
TEST_F(GraphicControl, MenuHasTheObjectCommandsInOrder)
{
    BoxObject* a = addBox({0, 0, 50, 20});
    QStringList captions;
    for (QAction* action : a->ObjectMenu()->actions())
        captions << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions,
              QStringList({"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Clone", "-", "Locked",
                           "Unselectable", "-", "Center Vertically", "Center Horizontally"}));
    a->ToggleLocked();
    EXPECT_TRUE(a->ObjectMenu()->actions()[7]->isChecked());
}

TEST_F(GraphicControl, SelectionSquares)
{
    BoxObject* a = addBox({20, 20, 40, 30});
    BoxObject* b = addBox({100, 60, 40, 30});
    TGHandle* handle = panel.SelectionHandle();
    // Objects are painted in Objects order onto a white image through paintOn, which also draws
    // the selection squares.
    const auto render = [&] {
        QImage image(panel.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        for (TGGraphicControl* o : panel.Objects())
            o->paintOn(p);
        return image;
    };
    handle->AddToSelection(a);
    QImage one = render();
    // R = (18, 18, 62, 52): corners and, for a single selection, edge midpoints (h = 22, v = 17).
    for (const QPoint p : {QPoint(18, 18), QPoint(61, 18), QPoint(61, 51), QPoint(18, 51), QPoint(38, 18),
                           QPoint(42, 22), QPoint(38, 51), QPoint(18, 33), QPoint(61, 37)})
        EXPECT_EQ(one.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    EXPECT_EQ(one.pixelColor(43, 18), QColor(Qt::white)); // right and bottom edges are excluded
    EXPECT_EQ(one.pixelColor(18, 23), QColor(Qt::white));

    // With two objects selected, the squares turn grey (128,128,128) and appear only at the
    // corners. b's outer rectangle starts at 98,58.
    handle->AddToSelection(b);
    QImage two = render();
    EXPECT_EQ(two.pixelColor(18, 18), QColor(128, 128, 128));
    EXPECT_EQ(two.pixelColor(98, 58), QColor(128, 128, 128));
    EXPECT_EQ(two.pixelColor(38, 18), QColor(Qt::white)); // no edge squares in a multiple selection
}

// Only space characters count as blanks: tabs survive TrimSpaces, and a string of spaces alone
// becomes empty.
TEST(TrimSpaces, OnlyBlanksAreDropped)
{
    EXPECT_EQ(TGGraphicControl::TrimLeftSpaces("  a b  "), "a b  ");
    EXPECT_EQ(TGGraphicControl::TrimRightSpaces("  a b  "), "  a b");
    EXPECT_EQ(TGGraphicControl::TrimSpaces("\t a \t"), "\t a \t");
    EXPECT_EQ(TGGraphicControl::TrimSpaces("   "), "");
}

#include "GraphicControlTest.moc"
