// The selection handle driven with the mouse and the keys: selection bookkeeping, zones and their
// cursors, drags with and without snapping, the click and drag-start timing, arrow keys, locking,
// and the clicks it passes on.
#include "PanelFixture.h"
#include "objects/TGLabelShapes.h"
#include "platform/ScreenCursor.h"
#include "surface/TGHandle.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs each case on the shared fixture's 300 by 200 panel, with its manual clock and recorded
// menus.
class Handle : public PanelFixture {};

// The handle's expected geometry around one object: two pixels out on the top and left and three
// on the right and bottom, so {20, 30, 40, 20} gives (18, 28, 45, 25).
QRect grown(const TGGraphicControl* o)
{
    return o->BoundsRect().adjusted(-2, -2, 3, 3);
}

} // namespace

// The handle starts hidden, disabled and 24 by 24 with an empty selection. Adding objects shows it
// and fits it around their union, and the selection keeps the order the objects were added in.
TEST_F(Handle, KeepsTheSelectionInOrderAndFitsAroundIt)
{
    TGLabelShapes* a = addShape({20, 30, 40, 20});
    TGLabelShapes* b = addShape({100, 60, 30, 30});
    TGLabelShapes* c = addShape({200, 10, 30, 30});
    TGHandle* h = handle();
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(h->isEnabled());
    EXPECT_EQ(h->size(), QSize(24, 24));
    EXPECT_EQ(h->SelectedObject(0), nullptr);

    h->AddToSelection(a);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->geometry(), QRect(18, 28, 45, 25));
    h->AddToSelection(b);
    EXPECT_EQ(h->geometry(), grown(a).united(grown(b)));
    EXPECT_EQ(h->SelectedObject(1), b);
    // An index outside the selection gives null rather than failing.
    EXPECT_EQ(h->SelectedObject(-1), nullptr);
    EXPECT_EQ(h->IndexInSelection(c), -1);

    // Advancing the clock first shows that re-adding a selected object still stamps PressTick with
    // the current time, while the count stays at two.
    clock.advance(50);
    h->AddToSelection(a); // already selected: only the tick moves
    h->AddToSelection(nullptr);
    EXPECT_EQ(h->SelectedCount(), 2);
    EXPECT_EQ(h->PressTick(), clock.now);

    // AddToSelection refuses an object marked unselectable.
    c->SetUnselectable(true);
    h->AddToSelection(c);
    EXPECT_FALSE(h->IsSelected(c));

    // Locking survives removing one object but is dropped once the selection becomes empty.
    h->SetLocked(true);
    h->RemoveFromSelection(a);
    EXPECT_EQ(h->geometry(), grown(b));
    EXPECT_TRUE(h->Locked());
    h->RemoveFromSelection(b); // empty: hidden and no longer locked
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(h->Locked());
}

// Each zone of a single selection is probed by moving the mouse over it, checking both DragZone
// and the screen cursor that the move sets.
TEST_F(Handle, ZonesAndCursorsOfASingleSelection)
{
    TGLabelShapes* a = addShape({50, 50, 100, 60});
    handle()->AddToSelection(a);
    ASSERT_EQ(handle()->geometry(), QRect(48, 48, 105, 65)); // halves at 52.5 and 32.5
    struct Case {
        QPoint at; // in handle coordinates
        TGHandle::Zone zone;
        int cursor;
    };
    // Edge zones lie near each edge's middle: (52, 2) is on the top zone, while (59, 2) on the
    // same edge is already past it and moves.
    const Case cases[] = {
        {{2, 2}, TGHandle::zTopLeft, sw::crSizeNWSE},    {{103, 63}, TGHandle::zBottomRight, sw::crSizeNWSE},
        {{103, 2}, TGHandle::zTopRight, sw::crSizeNESW}, {{2, 63}, TGHandle::zBottomLeft, sw::crSizeNESW},
        {{52, 2}, TGHandle::zTop, sw::crSizeNS},         {{58, 63}, TGHandle::zBottom, sw::crSizeNS},
        {{2, 38}, TGHandle::zLeft, sw::crSizeWE},        {{103, 27}, TGHandle::zRight, sw::crSizeWE},
        {{59, 2}, TGHandle::zMove, sw::crHandGrab},      {{30, 30}, TGHandle::zMove, sw::crHandGrab},
    };
    for (const Case& c : cases) {
        // The cases are in handle coordinates, so the handle's top-left (48, 48) is added to reach
        // panel coordinates.
        moveTo(QPoint(48, 48) + c.at);
        EXPECT_EQ(handle()->DragZone(), c.zone) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(sw::screenCursor(), c.cursor) << c.at.x() << "," << c.at.y();
    }

    // With two objects selected the corners only move.
    handle()->AddToSelection(addShape({200, 150, 20, 20}));
    moveTo(handle()->geometry().topLeft() + QPoint(2, 2));
    EXPECT_EQ(handle()->DragZone(), TGHandle::zMove);
    EXPECT_EQ(sw::screenCursor(), sw::crHandGrab);
}

// With snapping on, a moved multiple selection puts the handle on multiples of 4 whatever the
// mouse delta, negative ones included.
TEST_F(Handle, SnappedMovesPutTheHandleOnTheGrid)
{
    panel->SetSnapToGrid(true); // 4 pixels
    TGLabelShapes* a = addShape({21, 13, 40, 30});
    TGLabelShapes* b = addShape({89, 41, 20, 20});
    for (const QPoint delta : {QPoint(7, 5), QPoint(-3, 9), QPoint(13, -2), QPoint(30, 30)}) {
        // The selection is rebuilt each round, so every delta starts from a handle fitted afresh
        // to where the last round left a and b.
        handle()->ClearSelection();
        handle()->AddToSelection(a);
        handle()->AddToSelection(b);
        const QPoint from = a->BoundsRect().center();
        drag(from, from + delta);
        const QRect h = handle()->geometry();
        EXPECT_EQ(h.left() % 4, 0) << delta.x();
        EXPECT_EQ(h.top() % 4, 0) << delta.y();
        // Objects sit 2 pixels inside the handle: on the columns of the grid dots.
        for (const TGGraphicControl* o :
             {static_cast<TGGraphicControl*>(a), static_cast<TGGraphicControl*>(b)}) {
            // Two pixels in from a grid-aligned handle gives each object a left and top of 2
            // modulo 4.
            EXPECT_EQ(o->Left() % 4, 2);
            EXPECT_EQ(o->Top() % 4, 2);
        }
        // a and b started 89 - 21 = 68 apart, a multiple of 4, so snapping the shared handle keeps
        // their spacing.
        EXPECT_EQ(b->Left() - a->Left(), 68); // moved together
    }
    handle()->ClearSelection();
    handle()->AddToSelection(a);
    a->SetBounds(21, 13, 40, 30);
    drag({40, 25}, {47, 30}); // handle (19, 11) + (7, 5) snaps to (24, 16)
    // Two pixels inside the snapped handle (24, 16) gives (26, 18); the size does not change.
    EXPECT_EQ(a->BoundsRect(), QRect(26, 18, 40, 30));
}

// Whether a press, move and release moves the object depends only on how long the button was held:
// under 150 ms it is a click and nothing moves, from 150 ms on the object follows the mouse.
TEST_F(Handle, AQuickClickMovesNothing)
{
    TGLabelShapes* a = addShape({50, 50, 60, 40});
    struct Case {
        uint32_t held;
        bool moves;
    };
    // 60 and 149 ms stay put while 150 and 400 ms move. The mouse goes from (70, 70) to (80, 75),
    // which is (10, 5), so a moving case ends at (60, 55).
    for (const Case c : {Case{60, false}, Case{149, false}, Case{150, true}, Case{400, true}}) {
        a->SetBounds(50, 50, 60, 40);
        handle()->AddToSelection(a);
        settle();
        press({70, 70});
        clock.advance(20);
        moveTo({80, 75});
        EXPECT_TRUE(panel->OutlineRect(TGBasePanel::DragOutline).has_value()); // the feedback follows
        clock.advance(c.held - 20);
        release({80, 75});
        settle();
        EXPECT_EQ(a->BoundsRect(), c.moves ? QRect(60, 55, 60, 40) : QRect(50, 50, 60, 40)) << c.held;
        EXPECT_FALSE(panel->OutlineRect(TGBasePanel::DragOutline).has_value());
        handle()->ClearSelection();
    }
    // Nor does a quick click whose release lands beyond the panel's edge.
    a->SetBounds(0, 50, 60, 40);
    handle()->AddToSelection(a);
    settle();
    press({10, 70});
    clock.advance(30);
    moveTo({-20, 70});
    clock.advance(30);
    release({-20, 70});
    settle();
    EXPECT_EQ(a->BoundsRect(), QRect(0, 50, 60, 40));
}

// A press on an unselected object selects it and can turn into a drag, but only on a move more
// than 10 ms after the press.
TEST_F(Handle, APressThatSelectsCanGoOnToDrag)
{
    TGLabelShapes* a = addShape({30, 20, 40, 30});
    press({40, 25}); // selects; the handle takes the mouse
    EXPECT_TRUE(handle()->IsSelected(a));
    clock.advance(5);
    moveTo({45, 25}); // within 10 ms: not yet a drag
    EXPECT_FALSE(handle()->Dragging());
    clock.advance(10);
    moveTo({50, 25}); // the drag starts here
    EXPECT_TRUE(handle()->Dragging());
    clock.advance(10);
    moveTo({60, 30});
    clock.advance(200);
    release({60, 30});
    settle();
    // The drag is anchored where it started, not where the press was: (60, 30) minus (50, 25) is
    // (10, 5), so a goes from (30, 20) to (40, 25). The 5 pixels moved before the drag started are
    // not applied.
    EXPECT_EQ(a->BoundsRect(), QRect(40, 25, 40, 30));
    // The handle is refitted around the moved object once the queued work has run.
    EXPECT_EQ(handle()->geometry(), grown(a));
}

// Dragging an edge zone resizes the single selected object. The right and bottom edges grow one
// pixel less than the mouse moved, while the left and top edges follow it fully.
TEST_F(Handle, SizingFromZonesLandsShortOfTheSnappedEdge)
{
    struct Case {
        const char* name;
        QPoint grab; // in handle coordinates, handle at (48, 48, 105, 65)
        QPoint by;
        QRect result;
    };
    const Case cases[] = {
        {"right edge +10 makes 9 wider", {103, 32}, {10, 0}, {50, 50, 109, 60}},
        {"bottom edge +10", {52, 63}, {0, 10}, {50, 50, 100, 69}},
        {"left edge -10", {2, 32}, {-10, 0}, {40, 50, 110, 60}},
        {"top-left corner +10", {2, 2}, {10, 10}, {60, 60, 90, 50}},
        {"bottom-right to nothing", {103, 63}, {-200, -200}, {50, 50, 0, 0}},
    };
    // Bottom +10 makes the height 69, not 70. Left -10 moves x to 40 and widens the object to 110.
    // The top-left corner +10 shrinks it to 90 by 50. Dragging the bottom-right corner 200 pixels
    // back stops at zero size rather than going negative.
    for (const Case& c : cases) {
        TGLabelShapes* a = addShape({50, 50, 100, 60});
        handle()->ClearSelection();
        handle()->AddToSelection(a);
        settle();
        const QPoint at = QPoint(48, 48) + c.grab;
        drag(at, at + c.by);
        EXPECT_EQ(a->BoundsRect(), c.result) << c.name;
        // Each case works on its own new shape and deletes it, so the next case starts from an
        // empty panel.
        delete a;
    }
}

// A locked object in a moving selection keeps its place while the rest move, and the handle is
// refitted to the union of where they ended.
TEST_F(Handle, ALockedObjectStaysWhileTheRestMoves)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    TGLabelShapes* b = addShape({100, 100, 40, 30});
    b->SetLocked(true);
    handle()->AddToSelection(a);
    handle()->AddToSelection(b);
    drag({30, 30}, {50, 40});
    // a moved by the drag's (20, 10), from (20, 20) to (40, 30).
    EXPECT_EQ(a->BoundsRect(), QRect(40, 30, 40, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(100, 100, 40, 30));
    EXPECT_EQ(handle()->geometry(), grown(a).united(grown(b)));

    // Only locked objects: nothing moves and the handle stays on them.
    handle()->RemoveFromSelection(a);
    drag({110, 110}, {150, 150});
    EXPECT_EQ(b->BoundsRect(), QRect(100, 100, 40, 30));
    EXPECT_EQ(handle()->geometry(), grown(b));
}

// Locking the handle blocks dragging, which the crNoDrop cursor over it shows, and blocks order
// commands; clearing the selection unlocks it.
TEST_F(Handle, ALockedHandleNeitherDragsNorReorders)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    TGLabelShapes* b = addShape({30, 30, 40, 30});
    handle()->AddToSelection(a);
    handle()->SetLocked(true);
    moveTo({35, 30});
    EXPECT_EQ(sw::screenCursor(), sw::crNoDrop);
    drag({35, 30}, {80, 80});
    EXPECT_EQ(a->BoundsRect(), QRect(20, 20, 40, 30));
    handle()->BringSelectionToFront();
    // b was added after a and is still last, so BringSelectionToFront reordered nothing.
    EXPECT_EQ(panel->Objects().last(), b);
    handle()->ClearSelection();
    EXPECT_FALSE(handle()->Locked());
}

// Arrow keys move the selection one pixel and Shift with an arrow sizes it; neither goes past the
// panel's 300 by 200 area.
TEST_F(Handle, ArrowKeysMoveAndShiftSizesWithinThePanel)
{
    TGLabelShapes* a = addShape({0, 50, 40, 20});
    handle()->AddToSelection(a);
    key(Qt::Key_Left); // at the left edge already
    EXPECT_EQ(a->BoundsRect(), QRect(0, 50, 40, 20));

    keyDown(Qt::Key_Right);
    EXPECT_TRUE(handle()->KeyMoving());
    // On the first press only the key outline moves, one pixel ahead of the object.
    EXPECT_EQ(panel->OutlineRect(TGBasePanel::KeyOutline), QRect(1, 50, 40, 20));
    keyDown(Qt::Key_Right); // a held key repeats; the move is applied when it is let go
    keyDown(Qt::Key_Right);
    EXPECT_EQ(a->Left(), 0);
    keyUp(Qt::Key_Right);
    settle();
    // Three presses before the release add up to 3 pixels.
    EXPECT_EQ(a->BoundsRect(), QRect(3, 50, 40, 20));
    EXPECT_FALSE(panel->OutlineRect(TGBasePanel::KeyOutline).has_value());
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    // Down and then Up twice nets one pixel up: 50 + 1 - 2 = 49.
    EXPECT_EQ(a->BoundsRect(), QRect(3, 49, 40, 20));

    a->SetBounds(100, 50, 12, 20);
    settle();
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    // The width goes 12, 11, 10, 9, and the last two presses change nothing.
    EXPECT_EQ(a->Width(), 9); // sizing stops there
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(a->BoundsRect(), QRect(100, 50, 10, 20));

    a->SetBounds(260, 50, 40, 20); // right edge on the panel's edge
    settle();
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right);
    // 260 + 40 = 300 is the panel width, so neither widening nor moving right is allowed.
    EXPECT_EQ(a->BoundsRect(), QRect(260, 50, 40, 20));

    // Shift with several objects selected moves them; the grid is ignored.
    panel->SetSnapToGrid(true);
    a->SetBounds(10, 10, 40, 20);
    TGLabelShapes* b = addShape({100, 100, 40, 20});
    handle()->AddToSelection(b);
    settle();
    key(Qt::Key_Right, Qt::ShiftModifier);
    // Each object moves one pixel, not one grid step, and neither is resized.
    EXPECT_EQ(a->BoundsRect(), QRect(11, 10, 40, 20));
    EXPECT_EQ(b->BoundsRect(), QRect(101, 100, 40, 20));
}

// A right-click shows the object's own menu when exactly one object is selected, and the panel
// menu when several or none are.
TEST_F(Handle, RightClicksOpenTheObjectMenuOrThePanelMenu)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    TGLabelShapes* b = addShape({100, 100, 40, 30});
    press({30, 30}, Qt::RightButton); // on an unselected object: selects it, shows its menu
    release({30, 30}, Qt::RightButton);
    EXPECT_TRUE(handle()->IsSelected(a));
    EXPECT_EQ(menus.last(), a->ObjectMenu());

    press({30, 30}, Qt::RightButton); // now through the handle
    release({30, 30}, Qt::RightButton);
    EXPECT_EQ(menus.last(), a->ObjectMenu());

    handle()->AddToSelection(b);
    press({30, 30}, Qt::RightButton);
    release({30, 30}, Qt::RightButton);
    EXPECT_EQ(menus.last(), panel->PanelMenu());

    handle()->ClearSelection();
    press({250, 20}, Qt::RightButton); // empty label
    release({250, 20}, Qt::RightButton);
    EXPECT_EQ(menus.last(), panel->PanelMenu());
    // Each of the four right-clicks showed exactly one menu.
    EXPECT_EQ(menus.shown.size(), 4);
}

// On a single selected object a double-click calls the object's OnEdit handler when one is set,
// and otherwise shows the object's menu.
TEST_F(Handle, DoubleClicksEditOrOpenTheMenuAndCancelTheDrag)
{
    TGLabelShapes* a = addShape({20, 20, 40, 30});
    int edits = 0;
    doubleClick({30, 30});
    EXPECT_EQ(menus.last(), a->ObjectMenu());
    a->OnEdit = [&edits](TGGraphicControl*) { ++edits; };
    menus.shown.clear();
    doubleClick({30, 30});
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(menus.shown.isEmpty());

    // A double-click drops the pending drag's anchor on the next move: the way the mouse went
    // before that move does not move the object.
    press({30, 30}); // on the selected object: a drag is pending
    EXPECT_TRUE(handle()->Dragging());
    // Marked between the press and the first move, so that move re-anchors the drag instead of
    // moving.
    handle()->MarkDoubleClick();
    clock.advance(20);
    moveTo({60, 60});
    clock.advance(200);
    release({60, 60});
    settle();
    // The release at (60, 60) is also the new anchor, so the net move is zero and a stays at (20,
    // 20).
    EXPECT_EQ(a->BoundsRect(), QRect(20, 20, 40, 30));

    // Several selected: a double-click does nothing.
    handle()->AddToSelection(addShape({100, 100, 20, 20}));
    menus.shown.clear();
    doubleClick({30, 30});
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(menus.shown.isEmpty());
}

// In a drawing tool state a press over the selection goes to the tool. The selected object stays
// put and a new ellipse is made from the dragged rectangle: (40, 40) to (90, 70) gives 50 by 30.
TEST_F(Handle, InAToolStateAPressOnTheSelectionDrawsInstead)
{
    TGLabelShapes* a = addShape({20, 20, 100, 80});
    handle()->AddToSelection(a);
    panel->SetPanelState(psEllipse);
    drag({40, 40}, {90, 70});
    EXPECT_EQ(a->BoundsRect(), QRect(20, 20, 100, 80));
    ASSERT_EQ(panel->Objects().size(), 2);
    EXPECT_EQ(panel->Objects().last()->BoundsRect(), QRect(40, 40, 50, 30));
}
