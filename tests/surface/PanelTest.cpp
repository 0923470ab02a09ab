// The design panel driven with the mouse and the keys: its menu, selection by click and rubber
// band, object creation with the tools, the clipboard, zoom, label size and the clamps.
#include "PanelFixture.h"
#include "TestSupport.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "platform/ModalRunner.h"
#include "platform/ScreenCursor.h"
#include "surface/TGHandle.h"

#include <QFile>
#include <QFontDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// The panel fixture with helpers that drive the panel menu.
class Panel : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // A clipboard file left by an earlier test would enable Paste and give the pastes
        // something to paste.
        QFile::remove(panel->ClipboardFile());
    }

    // Opens the panel menu with a right-click on the empty label and lists what is enabled.
    QStringList enabledEntries(QPoint emptySpot = {290, 190})
    {
        // The default spot is just inside the 300 by 200 panel's bottom-right, away from the
        // objects these tests add.
        press(emptySpot, Qt::RightButton);
        release(emptySpot, Qt::RightButton);
        QStringList on;
        // Separators are skipped and the captions keep menu order.
        for (const QAction* a : panel->PanelMenu()->actions())
            if (!a->isSeparator() && a->isEnabled()) on << a->text();
        return on;
    }

    // Triggers the entry directly, without opening the menu.
    void choose(const QString& caption) { swtest::menuEntry(panel->PanelMenu(), caption)->trigger(); }

    QList<TGGraphicControl*> selection() const { return handle()->Selection(); }
};

// A special-effect kind for the panel's table, so the panel can tell such objects apart.
class FakeEffect : public TGGraphicControl {
    Q_OBJECT
public:
    using TGGraphicControl::TGGraphicControl;
    // Records the call so that a kind's setUp can check that it ran first.
    void Loaded() override
    {
        TGGraphicControl::Loaded();
        steps << "Loaded";
    }
    QStringList steps;
};

} // namespace

TEST_F(Panel, MenuEntriesAreEnabledByWhatThereIsToActOn)
{
    // The full menu in order, with "-" standing for each separator.
    EXPECT_EQ(swtest::menuCaptions(panel->PanelMenu()), QStringList({"Bring To Front",
                                                                     "Send To Back",
                                                                     "-",
                                                                     "Cut",
                                                                     "Copy",
                                                                     "Paste",
                                                                     "-",
                                                                     "Delete",
                                                                     "-",
                                                                     "Align Left",
                                                                     "Align Right",
                                                                     "Align Tops",
                                                                     "Align Bottoms",
                                                                     "-",
                                                                     "Center Vertically",
                                                                     "Center Horizontally",
                                                                     "-",
                                                                     "Lock All",
                                                                     "Unlock All",
                                                                     "-",
                                                                     "Mark All Selectable",
                                                                     "Mark All Unselectable",
                                                                     "Select All",
                                                                     "-",
                                                                     "Font"}));
    // With no objects, only these three are enabled.
    const QStringList always{"Mark All Selectable", "Mark All Unselectable", "Select All"};
    EXPECT_EQ(enabledEntries(), always);

    TGLabelShapes* a = addShape({20, 20, 40, 30});
    // One unselected object enables the lock commands; the order, clipboard, align and font
    // commands still need a selection.
    EXPECT_EQ(enabledEntries(), QStringList({"Lock All", "Unlock All"}) + always);

    handle()->AddToSelection(a);
    key(Qt::Key_C, Qt::ControlModifier); // now there is a clipboard file
    const QStringList all = enabledEntries();
    // All 18 entries that are not separators are enabled once there is a selected object and a
    // clipboard file.
    EXPECT_EQ(all.size(), 18);
    EXPECT_TRUE(all.contains("Paste"));
}

TEST_F(Panel, AlignCommandsIgnoreLocksAndPullObjectsOntoTheLabel)
{
    struct Case {
        const char* command;
        QList<QPoint> expected; // left, top of a, b, c
    };
    // Each command aligns to the extreme edge over the whole selection, locked c included. Left
    // takes c's 10. Right takes b's right edge, 80 + 40 = 120, so a goes to 100 and c to 90. Tops
    // takes b's 20. Bottoms takes c's bottom, 170, so a goes to 160 and b to 140.
    const Case cases[] = {
        {"Align Left", {{10, 40}, {10, 20}, {10, 150}}},
        {"Align Right", {{100, 40}, {80, 20}, {90, 150}}},
        {"Align Tops", {{30, 20}, {80, 20}, {10, 20}}},
        {"Align Bottoms", {{30, 160}, {80, 140}, {10, 150}}},
    };
    TGLabelShapes* a = addShape({30, 40, 20, 10});
    TGLabelShapes* b = addShape({80, 20, 40, 30});
    TGLabelShapes* c = addShape({10, 150, 30, 20});
    c->SetLocked(true);
    QSignalSpy changed(panel.get(), &TGBasePanel::LabelChangedEvent);
    // Bounds are reset and the selection rebuilt each round, so every command starts from the same
    // layout.
    for (const Case& k : cases) {
        a->SetBounds(30, 40, 20, 10);
        b->SetBounds(80, 20, 40, 30);
        c->SetBounds(10, 150, 30, 20);
        for (TGGraphicControl* o : {static_cast<TGGraphicControl*>(a), static_cast<TGGraphicControl*>(b),
                                    static_cast<TGGraphicControl*>(c)})
            handle()->AddToSelection(o);
        changed.clear();
        choose(k.command);
        EXPECT_EQ(a->BoundsRect().topLeft(), k.expected[0]) << k.command;
        EXPECT_EQ(b->BoundsRect().topLeft(), k.expected[1]) << k.command;
        EXPECT_EQ(c->BoundsRect().topLeft(), k.expected[2]) << k.command;
        EXPECT_GE(changed.count(), 1);
        handle()->ClearSelection();
    }
    // The minimum starts at the panel's edge.
    a->SetBounds(350, 260, 20, 10);
    handle()->AddToSelection(a);
    choose("Align Left");
    choose("Align Tops");
    // a lay wholly beyond the 300 by 200 panel, and aligning it alone brings its top-left to the
    // panel's corner.
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(300, 200));
}

TEST_F(Panel, LockSelectabilityAndSelectAll)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    TGLabelShapes* b = addShape({100, 20, 40, 30});
    TGLabelShapes* c = addShape({200, 20, 40, 30});
    choose("Lock All");
    EXPECT_TRUE(a->Locked() && b->Locked() && c->Locked());
    choose("Unlock All");
    EXPECT_FALSE(a->Locked() || b->Locked() || c->Locked());

    // Select All skips an unselectable object and keeps the panel's order.
    b->SetUnselectable(true);
    choose("Select All");
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({a, c}));
    choose("Mark All Unselectable");
    // Marking everything unselectable also drops the current selection.
    EXPECT_TRUE(selection().isEmpty());
    choose("Select All");
    EXPECT_TRUE(selection().isEmpty());
    choose("Mark All Selectable");
    choose("Select All");
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({a, b, c}));
}

TEST_F(Panel, OrderCommandsOfTheMenu)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    TGLabelShapes* b = addShape({40, 30, 40, 30});
    TGLabelShapes* c = addShape({60, 40, 40, 30});
    handle()->AddToSelection(a);
    handle()->AddToSelection(b);
    choose("Bring To Front");
    // Brought-to-front objects go to the end in selection order and stay selected.
    EXPECT_EQ(panel->Objects(), QList<TGGraphicControl*>({c, a, b}));
    EXPECT_EQ(selection().size(), 2);
    choose("Send To Back");
    // Send To Back leaves b before a and clears the selection.
    EXPECT_EQ(panel->Objects(), QList<TGGraphicControl*>({b, a, c}));
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(Panel, ClicksAndRubberBandsSelect)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    TGLabelShapes* b = addShape({100, 20, 40, 30});
    TGLabelShapes* c = addShape({200, 120, 40, 30});
    // A plain click on an object selects only that object.
    press({30, 30});
    release({30, 30});
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({a}));
    press({150, 180}); // a click on the empty label deselects
    release({150, 180});
    EXPECT_TRUE(selection().isEmpty());

    // Any overlap counts; the topmost object comes first.
    press({50, 10});
    // The band (50, 10) to (110, 45) overlaps the right of a and the left of b.
    moveTo({90, 40});
    moveTo({110, 45});
    EXPECT_TRUE(panel->RubberBandActive());
    EXPECT_EQ(panel->OutlineRect(TGBasePanel::RubberBandOutline), QRect(50, 10, 60, 35));
    snapshot("rubber-band");
    release({110, 45});
    // b was added after a, so it lies on top and comes first.
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({b, a}));
    EXPECT_FALSE(panel->OutlineRect(TGBasePanel::RubberBandOutline).has_value());

    // Shift toggles: b goes out, c comes in, a stays.
    press({130, 5}, Qt::LeftButton, Qt::ShiftModifier);
    // From (130, 5) to (210, 130) the band covers the right of b and the top-left of c but not a.
    moveTo({210, 130});
    release({210, 130}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({a, c}));

    // Shift-click on a selected object takes it out; on another one adds it.
    press({30, 30}, Qt::LeftButton, Qt::ShiftModifier);
    release({30, 30}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({c}));
    press({110, 30}, Qt::LeftButton, Qt::ShiftModifier);
    release({110, 30}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TGGraphicControl*>({c, b}));

    // An unselectable object is like empty label: the press starts a rubber band.
    handle()->ClearSelection();
    a->SetUnselectable(true);
    press({30, 30});
    // The band starts on the press itself, before any move.
    EXPECT_TRUE(panel->RubberBandActive());
    release({30, 30});
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(Panel, ToolsCreateTheirObjectsFromTheDraggedRectangle)
{
    struct Case {
        TLPanelState tool;
        QPoint from, to;
        QRect bounds;
        const char* className;
        int style; // Shape or LineStyle
    };
    // A 3 by 3 drag with the rectangle tool gives a 50 by 15 object, and a 30 by 5 drag gives 30
    // by 15. The ellipse dragged up and to the left is normalised to (100, 50, 60, 40).
    const Case cases[] = {
        {psRectangle, {20, 20}, {23, 23}, {20, 20, 50, 15}, "TGLabelShapes", TGLabelShapes::stRectangle},
        {psRectangle, {20, 20}, {50, 25}, {20, 20, 30, 15}, "TGLabelShapes", TGLabelShapes::stRectangle},
        {psEllipse, {160, 90}, {100, 50}, {100, 50, 60, 40}, "TGLabelShapes", TGLabelShapes::stEllipse},
        {psRoundRectangle,
         {100, 50},
         {200, 90},
         {100, 50, 100, 40},
         "TGLabelShapes",
         TGLabelShapes::stRoundRect},
        {psLine, {10, 100}, {110, 140}, {10, 100, 100, 40}, "TGLineShape", TGLineShape::stVertical},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty panel, so the new object is the only one.
        panel->ClearObjects();
        panel->SetPanelState(c.tool);
        QSignalSpy changed(panel.get(), &TGBasePanel::LabelChangedEvent);
        QSignalSpy dropped(panel.get(), &TGBasePanel::DroppedObjectEvent);
        drag(c.from, c.to);
        ASSERT_EQ(panel->Objects().size(), 1) << c.className;
        TGGraphicControl* o = panel->Objects().first();
        EXPECT_STREQ(o->metaObject()->className(), c.className);
        EXPECT_EQ(o->BoundsRect(), c.bounds);
        EXPECT_EQ(o->objectName(), "Special1");
        EXPECT_EQ(changed.count(), 1); // placing it, once
        ASSERT_EQ(dropped.count(), 1);
        const QPoint corner(std::min(c.from.x(), c.to.x()), std::min(c.from.y(), c.to.y()));
        const QSize size(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        // The drop signal carries the dragged rectangle, normalised but not enlarged: for the 3 by
        // 3 case it is (20, 20, 3, 3), not the object's 50 by 15.
        EXPECT_EQ(dropped.first().first().toRect(), QRect(corner, size));
        if (auto* shape = qobject_cast<TGLabelShapes*>(o)) {
            EXPECT_EQ(shape->Shape(), c.style);
        }
        if (auto* line = qobject_cast<TGLineShape*>(o)) {
            EXPECT_EQ(line->LineStyle(), c.style);
        }
        EXPECT_EQ(panel->PanelState(), c.tool); // shapes and lines stay in their tool
    }
    // The rounded rectangle made with its tool has its rounding entries.
    panel->ClearObjects();
    panel->SetPanelState(psRoundRectangle);
    drag({10, 10}, {100, 60});
    EXPECT_NE(swtest::menuEntry(panel->Objects().first()->ObjectMenu(), "50 %"), nullptr);

    // A tool whose kind does not exist yet creates nothing; nor does pointing.
    panel->ClearObjects();
    panel->SetPanelState(psCircleText);
    drag({10, 10}, {100, 60});
    panel->SetPanelState(psPointing);
    // While pointing, even a direct CreateObject call makes nothing.
    panel->CreateObject({10, 10, 50, 50});
    EXPECT_TRUE(panel->Objects().isEmpty());
}

TEST_F(Panel, ADroppedObjectHandlerEndsTheTool)
{
    // The handler runs on the drop and switches back to pointing, which turns the cursor from
    // crDrag back to crDefault.
    QObject::connect(panel.get(), &TGBasePanel::DroppedObjectEvent, panel.get(),
                     [this](const QRect&) { panel->SetPanelState(psPointing); });
    panel->SetPanelState(psRectangle);
    EXPECT_FALSE(panel->Pointing());
    EXPECT_EQ(sw::screenCursor(), sw::crDrag);
    drag({20, 20}, {80, 60});
    EXPECT_TRUE(panel->Pointing());
    EXPECT_EQ(sw::screenCursor(), sw::crDefault);
    drag({150, 150}, {200, 190}); // a rubber band now
    // Still one object: the second drag only made a rubber band.
    EXPECT_EQ(panel->Objects().size(), 1);
}

TEST_F(Panel, KindEntriesRunInOrderAndMarkSpecialEffects)
{
    QStringList steps;
    // An entry for FakeEffect marked as a special effect, with hooks that record the order they
    // run in.
    auto entry = TGStickwellPanel32::KindEntry::of<FakeEffect>();
    entry.specialEffect = true;
    entry.setUp = [&steps](TGStickwellPanel32&, TGGraphicControl& o) {
        // Copies what Loaded recorded, so the list shows that Loaded came before setUp.
        steps = static_cast<FakeEffect&>(o).steps;
        steps << "setUp";
    };
    entry.afterAdd = [&steps](TGStickwellPanel32& p, TGGraphicControl& o) {
        // afterAdd runs once the object is on the panel, and its switch to pointing ends the tool.
        steps << (o.Panel() == &p ? "afterAdd on the panel" : "afterAdd");
        p.SetPanelState(psPointing);
    };
    TGStickwellPanel32::registerKind(psDevezIvozi, entry);
    // Registering the kind also puts FakeEffect in the class registry.
    EXPECT_TRUE(ClassRegistry::instance().contains("FakeEffect"));
    EXPECT_FALSE(panel->HasSpecialEffectObjects());
    // A plain shape does not count as a special effect.
    addShape({10, 10, 20, 20});
    EXPECT_FALSE(panel->HasSpecialEffectObjects());

    panel->SetPanelState(psDevezIvozi);
    drag({50, 50}, {120, 100});
    EXPECT_EQ(steps, QStringList({"Loaded", "setUp", "afterAdd on the panel"}));
    EXPECT_TRUE(panel->Pointing());
    EXPECT_TRUE(panel->HasSpecialEffectObjects());
    delete panel->Objects().last();
    // Deleting the object clears the flag.
    EXPECT_FALSE(panel->HasSpecialEffectObjects());
    // Resets the entry for psDevezIvozi so later tests start without it.
    TGStickwellPanel32::registerKind(psDevezIvozi, {});
}

TEST_F(Panel, PastingTwiceWithinASecondPastesOnce)
{
    TGLabelShapes* a = addShape({20, 30, 40, 20});
    press({30, 40});
    release({30, 40});
    key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(panel->ClipboardFile()));
    QSignalSpy changed(panel.get(), &TGBasePanel::LabelChangedEvent);
    key(Qt::Key_V, Qt::ControlModifier);
    clock.advance(999);
    // 999 ms after the first paste, the second is ignored; one millisecond more, 1000 in all, lets
    // the third paste through.
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(panel->Objects().size(), 2);
    // The paste lands 15 pixels right and down of the copied object's (20, 30).
    EXPECT_EQ(panel->Objects().last()->BoundsRect(), QRect(35, 45, 40, 20));
    EXPECT_EQ(panel->Objects().last()->objectName(), "Component0");
    // One change signal for the one paste that happened.
    EXPECT_EQ(changed.count(), 1);
    clock.advance(1);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(panel->Objects().size(), 3);
    EXPECT_EQ(a->BoundsRect(), QRect(20, 30, 40, 20));

    // The scratch file goes with the panel.
    const QString file = panel->ClipboardFile();
    // Destroying the panel removes its clipboard file.
    panel.reset();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Panel, CutDeleteAndTheObjectsOwnClipboardCommands)
{
    TGLabelShapes* a = addShape({20, 30, 40, 20});
    TGLabelShapes* b = addShape({100, 30, 40, 20});
    TGLabelShapes* c = addShape({200, 30, 40, 20});
    key(Qt::Key_V, Qt::ControlModifier); // no clipboard file: nothing
    EXPECT_EQ(panel->Objects().size(), 3);

    handle()->AddToSelection(a);
    key(Qt::Key_Delete, Qt::ControlModifier); // not with Ctrl
    EXPECT_EQ(panel->Objects().size(), 3);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(panel->Objects(), QList<TGGraphicControl*>({b, c}));
    EXPECT_TRUE(QFile::exists(panel->ClipboardFile()));
    // After the cut the focus is still on the handle or the panel, so further keys still reach
    // them.
    EXPECT_TRUE(handle()->hasFocus() || panel->hasFocus());

    // An unselected object's own Cut takes only that object and leaves the selection alone.
    handle()->AddToSelection(c);
    // CutObject on b, which is not selected, removes just b and puts it on the clipboard, while c
    // stays selected.
    b->CutObject();
    EXPECT_EQ(panel->Objects(), QList<TGGraphicControl*>({c}));
    EXPECT_TRUE(handle()->IsSelected(c));
    panel->ClipboardOperation(ClipboardKind::Paste, c); // the object-level paste
    ASSERT_EQ(panel->Objects().size(), 2);
    // The clipboard now holds b, so the paste lands at b's (100, 30) plus (15, 15).
    EXPECT_EQ(panel->Objects().last()->BoundsRect(), QRect(115, 45, 40, 20));

    // Delete without a modifier removes the selected c and empties the selection.
    key(Qt::Key_Delete);
    EXPECT_EQ(panel->Objects().size(), 1);
    EXPECT_TRUE(selection().isEmpty());

    // From its own menu an object is freed once the menu has finished with the click.
    QPointer<TGGraphicControl> last = panel->Objects().first();
    swtest::menuEntry(last->ObjectMenu(), "Delete")->trigger();
    // The object is still alive right after the trigger; its deletion waits until events are
    // processed.
    EXPECT_FALSE(last.isNull());
    settle();
    EXPECT_TRUE(last.isNull());
    EXPECT_TRUE(panel->Objects().isEmpty());
}

TEST_F(Panel, ZoomingThereAndBackRestoresSizesWithinAPixel)
{
    // Odd sizes, a full-panel box and a 1 by 1 box go to zoom 1.1 and back, rounding at each
    // scaling.
    const QList<QRect> boxes{{13, 27, 41, 19}, {101, 55, 33, 7}, {0, 0, 299, 199}, {151, 77, 1, 1}};
    for (const QRect& r : boxes)
        addShape(r)->SetBounds(r.x(), r.y(), r.width(), r.height());
    QSignalSpy changed(panel.get(), &TGBasePanel::LabelChangedEvent);
    panel->SetZoom(1.1f);
    // 300 by 200 times 1.1.
    EXPECT_EQ(panel->size(), QSize(330, 220));
    panel->SetZoom(1.0f);
    EXPECT_EQ(panel->size(), QSize(300, 200));
    for (int i = 0; i < boxes.size(); ++i) {
        const QRect now = panel->Objects()[i]->BoundsRect(), was = boxes[i];
        for (const auto& [a, b] :
             {std::pair(now.left(), was.left()), std::pair(now.top(), was.top()),
              std::pair(now.width(), was.width()), std::pair(now.height(), was.height())})
            EXPECT_LE(std::abs(a - b), 1) << i;
    }
    EXPECT_EQ(changed.count(), 0); // nothing fires while zooming

    // A zoom of 0 is taken as 1 before dividing.
    panel->SetZoom(0.0f);
    panel->SetZoom(1.0f);
    EXPECT_EQ(panel->Zoom(), 1.0f);
}

TEST_F(Panel, ObjectsDrawnPastedOrClonedOnAZoomedPanelKeepTheirSize)
{
    // At zoom 1.5 the rectangle drawn 60 by 30 on screen is 40 by 20 at zoom 1.
    panel->SetZoom(1.5f);
    panel->SetPanelState(psRectangle);
    drag({30, 30}, {90, 60});
    ASSERT_EQ(panel->Objects().size(), 1);
    TGGraphicControl* drawn = panel->Objects().first();
    EXPECT_EQ(drawn->BoundsRect(), QRect(30, 30, 60, 30));
    EXPECT_EQ(drawn->Zoom(), 1.5f);

    panel->SetPanelState(psPointing);
    handle()->AddToSelection(drawn);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(panel->Objects().size(), 2);
    // Pasted 15 pixels right and down of (30, 30).
    EXPECT_EQ(panel->Objects().last()->BoundsRect(), QRect(45, 45, 60, 30));
    TGGraphicControl* clone = drawn->Clone();
    ASSERT_NE(clone, nullptr);
    // The clone is placed 25 pixels below the original.
    EXPECT_EQ(clone->BoundsRect(), QRect(30, 55, 60, 30));

    panel->SetZoom(1.0f);
    EXPECT_EQ(drawn->BoundsRect(), QRect(20, 20, 40, 20));
    // Back at zoom 1 every screen coordinate is divided by 1.5: 30 becomes 20, 60 becomes 40, and
    // the clone's 55 becomes 36.67, which rounds to 37.
    EXPECT_EQ(clone->BoundsRect(), QRect(20, 37, 40, 20));
}

TEST_F(Panel, LabelSizeFromInches)
{
    QSignalSpy changed(panel.get(), &TGBasePanel::LabelChangedEvent);
    // The sizes are height then width at 96 pixels per inch: 2.65 × 96 = 254.4 gives a width of
    // 254, and 1.0 × 96 gives a height of 96. RR picks the rounded rectangle.
    panel->SetLabelSizeFromInches("RR", 1.0, 2.65);
    EXPECT_EQ(panel->size(), QSize(254, 96));
    EXPECT_EQ(panel->Shape(), lsRoundRect);
    EXPECT_EQ(changed.count(), 1);
    panel->SetLabelSizeFromInches("RR", 1.0, 2.65); // nothing to change
    EXPECT_EQ(changed.count(), 1);
    panel->SetLabelSizeFromInches("SR", 1.0, 2.65); // another outline, same size
    EXPECT_EQ(panel->Shape(), lsRectangle);
    EXPECT_EQ(changed.count(), 2);
    // An unknown code keeps the outline but still sizes the panel, to 2.0 × 96 by 1.5 × 96.
    panel->SetLabelSizeFromInches("XX", 1.5, 2.0); // sizes, keeps the outline
    EXPECT_EQ(panel->size(), QSize(192, 144));
    EXPECT_EQ(panel->Shape(), lsRectangle);
    EXPECT_EQ(changed.count(), 3);

    panel->SetZoom(1.5f);
    panel->SetLabelSizeFromInches("EL", 1.0, 2.0);
    EXPECT_EQ(panel->Zoom(), 1.5f);
    // At zoom 1.5 the 192 by 96 label shows as 288 by 144, and the zoom itself is kept.
    EXPECT_EQ(panel->size(), QSize(288, 144));
    EXPECT_EQ(panel->Shape(), lsEllipse);
    EXPECT_EQ(panel->LastShapeApplied(), "EL");
}

TEST_F(Panel, KeepInsideAndRemoveOutsideLimits)
{
    struct Case {
        QRect box;
        bool removed;
        QPoint keptAt; // after KeepObjectsInside
    };
    // On the 300 by 200 panel, KeepObjectsInside moves a box back until its right edge is at 300
    // or its bottom at 200, and leaves zero-size boxes where they are. RemoveObjectsOutside
    // removes boxes reaching more than 10 pixels past an edge, along with those of zero width or
    // height: a right edge at 315 goes and one at 305 stays, a bottom at 211 goes and one at 210
    // stays.
    const Case cases[] = {
        {{295, 10, 20, 20}, true, {280, 10}},  {{285, 10, 20, 20}, false, {280, 10}},
        {{280, 10, 20, 20}, false, {280, 10}}, {{300, 10, 20, 20}, true, {280, 10}},
        {{10, 191, 20, 20}, true, {10, 190}},  {{10, 190, 20, 20}, false, {10, 190}},
        {{10, 10, 0, 20}, true, {10, 10}},     {{10, 10, 20, 0}, true, {10, 10}},
    };
    QList<TGGraphicControl*> objects;
    for (const Case& c : cases) {
        TGLabelShapes* o = addShape(c.box);
        o->SetBounds(c.box.x(), c.box.y(), c.box.width(), c.box.height());
        objects << o;
    }
    handle()->AddToSelection(objects.first());
    panel->KeepObjectsInside();
    // Keeping objects inside also clears the selection.
    EXPECT_TRUE(selection().isEmpty());
    for (int i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->BoundsRect().topLeft(), cases[i].keptAt) << i;

    // Every box goes back to its starting bounds before the removal pass.
    for (int i = 0; i < objects.size(); ++i)
        objects[i]->SetBounds(cases[i].box.x(), cases[i].box.y(), cases[i].box.width(),
                              cases[i].box.height());
    panel->RemoveObjectsOutside();
    QList<QRect> left;
    for (const TGGraphicControl* o : panel->Objects())
        left << o->BoundsRect();
    QList<QRect> expected;
    for (const Case& c : cases)
        if (!c.removed) expected << c.box;
    EXPECT_EQ(left, expected);
}

TEST_F(Panel, GridSettingsReachTheHandle)
{
    // Without snapping, the handle's grid step is 1.
    EXPECT_EQ(handle()->GridX(), 1);
    panel->SetSnapToGrid(true);
    EXPECT_EQ(handle()->GridX(), 4);
    panel->SetGridSize(gs8x8);
    EXPECT_EQ(handle()->GridX(), 8);
    EXPECT_EQ(handle()->GridY(), 8);
    panel->SetSnapToGrid(false);
    EXPECT_EQ(handle()->GridX(), 1);
    panel->SetGridSize(gs4x4); // stored, not in use
    EXPECT_EQ(handle()->GridY(), 1);
    panel->SetSnapToGrid(true);
    EXPECT_EQ(handle()->GridY(), 4);
}

TEST_F(Panel, DoubleClickOnTheEmptyLabel)
{
    QSignalSpy dbl(panel.get(), &TGBasePanel::OnDblClick);
    addShape({20, 20, 40, 30});
    // A double-click on the empty label fires OnDblClick once.
    doubleClick({200, 150});
    EXPECT_EQ(dbl.count(), 1);
    doubleClick({30, 30}); // on an object: its menu instead
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(menus.shown.size(), 1);
}

TEST_F(Panel, FontCommandGoesToEverySelectedObject)
{
    // Records each font it is handed instead of applying it.
    struct FontTaker : TGLabelShapes {
        void SetObjectFont(const StoredFont& f) override { fonts.push_back(f); }
        std::vector<StoredFont> fonts;
    };
    FontTaker* takers[2] = {new FontTaker, new FontTaker};
    for (FontTaker* t : takers) {
        t->Loaded();
        panel->AddObject(t, {20, 20, 40, 30});
        handle()->AddToSelection(t);
    }
    QString family;
    // Stands in for the modal loop: it picks a 12-point font, accepts, and records the family the
    // dialog reports, so the checks compare against what the dialog itself chose.
    sw::setModalRunner([&family](QDialog& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPointSize(12);
        fonts.setCurrentFont(f);
        dialog.accept();
        family = fonts.selectedFont().family();
        return int(QDialog::Accepted);
    });
    choose("Font");
    // Removes the hook again.
    sw::setModalRunner({});
    for (FontTaker* t : takers) {
        // Each selected object gets exactly one call.
        ASSERT_EQ(t->fonts.size(), 1u);
        EXPECT_EQ(t->fonts[0].Name, family);
        EXPECT_EQ(t->fonts[0].pointSize(), 12);
    }
}

#include "PanelTest.moc"
