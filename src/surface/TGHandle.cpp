/*
 * Implements the selection handle: a transparent child of the panel, sized to the union of the
 * selected objects' rectangles plus a margin. A left press arms a drag, each move shows the
 * outline that dragBounds would give through the panel's DragOutline, and the release commits that
 * rectangle with SetBounds, which shifts every unlocked object by the handle's change. Arrow keys
 * work on a separate KeyRect, one pixel per key-down, shown as the KeyOutline and committed on key
 * release. Presses, moves, releases, double-clicks and key-downs also go on to the panel in panel
 * coordinates (p + pos()). pressTick, dragging, dragAnchor and dragZone are shared between the
 * mouse handlers.
 */
#include "TGHandle.h"

#include "TGBasePanel.h"
#include "TGGraphicControl.h"
#include "platform/MenuPopup.h"
#include "platform/ScreenCursor.h"
#include "platform/TickSource.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

QRect grown(const QRect& r)
{
    // QRect's right and bottom are inclusive, so the width and height each grow by 5: a 20x20
    // rectangle at (10,10) becomes 25x25 at (8,8).
    return r.adjusted(-2, -2, 3, 3);
}

// A rectangle given by its edges, right and bottom excluded.
QRect edges(int left, int top, int right, int bottom)
{
    // For example, edges(4, 5, 14, 20) is 10 wide and 15 high at (4,5).
    return QRect(left, top, right - left, bottom - top);
}

int cursorForZone(TGHandle::Zone zone)
{
    // Opposite corners share one diagonal cursor, and opposite edges share one straight cursor.
    switch (zone) {
    case TGHandle::zTopLeft:
    case TGHandle::zBottomRight:
        return sw::crSizeNWSE;
    case TGHandle::zTopRight:
    case TGHandle::zBottomLeft:
        return sw::crSizeNESW;
    case TGHandle::zTop:
    case TGHandle::zBottom:
        return sw::crSizeNS;
    case TGHandle::zLeft:
    case TGHandle::zRight:
        return sw::crSizeWE;
    case TGHandle::zMove:
        break;
    }
    // zMove falls through to the grab cursor.
    return sw::crHandGrab;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Milliseconds since a tick, correct across the counter's wrap-around.
uint32_t since(uint32_t tick)
{
    // Unsigned subtraction wraps: a tick of 0xFFFFFFF0 read at 0x10 gives 0x20, which is 32 ms.
    return sw::ticks() - tick;
}

} // namespace

TGHandle::TGHandle(TGBasePanel* panel) : QWidget(panel), panel(panel)
{
    // Transparent: the panel and the objects show through; only the squares are painted.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Starts the handle hidden, disabled and 24x24, with an empty selection.
    ClearSelection();
}

QRect TGHandle::selectionGeometry() const
{
    // A null QRect united with r gives r, so the first object sets the start; an empty selection
    // returns a null rectangle.
    QRect r;
    for (const TGGraphicControl* o : selection)
        r = r.united(grown(o->BoundsRect()));
    return r;
}

void TGHandle::AddToSelection(TGGraphicControl* object)
{
    if (object && object->Unselectable()) return;
    // The tick is stamped before the null and duplicate checks. A press on an object that is
    // already selected still starts the delay that mouseMoveEvent waits on before it turns the
    // press into a drag.
    pressTick = sw::ticks();
    if (!object || IsSelected(object)) return;
    sw::setScreenCursor(sw::crHandGrab);
    // For the first object the handle must be shown before captureMouse, because captureMouse
    // grabs only a visible widget. Stale drag feedback is erased first.
    if (selection.isEmpty()) {
        eraseFeedback();
        setEnabled(true);
        show();
        setGeometry(grown(object->BoundsRect()));
    } else {
        // Later objects widen the current geometry instead of recomputing it from
        // selectionGeometry.
        setGeometry(geometry().united(grown(object->BoundsRect())));
    }
    selection.append(object);
    // Resizing needs a single object, so any zone picked up while hovering is reset to a move.
    dragZone = zMove;
    raise();
    // With the mouse captured, the press that selected an object can go on to drag it.
    captureMouse();
    takeFocus();
    panel->update(geometry());
}

void TGHandle::RemoveFromSelection(TGGraphicControl* object)
{
    if (!selection.removeOne(object)) return;
    // The old area is repainted before the handle shrinks, so squares of the removed object do not
    // stay on screen.
    panel->update(geometry());
    if (!selection.isEmpty()) {
        setGeometry(selectionGeometry());
        return;
    }
    locked = false;
    setEnabled(false);
    hide();
    eraseFeedback();
    releaseCapture();
}

void TGHandle::ClearSelection()
{
    // Focus is read before hide(), because hiding the focused widget makes Qt pass focus
    // elsewhere.
    const bool hadFocus = hasFocus();
    if (!selection.isEmpty()) panel->update(geometry());
    selection.clear();
    locked = false;
    hide();
    resize(24, 24);
    setEnabled(false);
    eraseFeedback();
    releaseCapture();
    // Keys such as Ctrl+V must still reach the panel.
    if (hadFocus) panel->setFocus();
}

TGGraphicControl* TGHandle::SelectedObject(int index) const
{
    // An out-of-range index gives nullptr instead of asserting.
    return index >= 0 && index < selection.size() ? selection[index] : nullptr;
}

void TGHandle::BringSelectionToFront()
{
    if (selection.isEmpty() || locked) return;
    // The loop runs over a copy, so changes to the selection list during the panel calls do not
    // affect the iteration.
    const QList<TGGraphicControl*> ordered = selection;
    for (TGGraphicControl* o : ordered)
        panel->MoveObjectToFront(o);
    // The handle is raised again after the reordering so it stays above the objects.
    raise();
    takeFocus();
}

void TGHandle::SendSelectionToBack()
{
    if (selection.isEmpty() || locked) return;
    const QList<TGGraphicControl*> ordered = selection;
    for (TGGraphicControl* o : ordered)
        panel->MoveObjectToBack(o);
    raise();
    takeFocus();
}

void TGHandle::FitToSelection()
{
    if (selection.isEmpty()) return;
    raise();
    // The old area is invalidated before the geometry changes; the new area is painted by
    // update().
    panel->update(geometry());
    setGeometry(selectionGeometry());
    update();
}

TGGraphicControl* TGHandle::ObjectAt(const QPoint& p) const
{
    for (TGGraphicControl* o : selection)
        if (o->BoundsRect().adjusted(-2, -2, 2, 2).contains(p)) return o;
    return nullptr;
}

void TGHandle::SetBounds(int left, int top, int width, int height)
{
    const QRect old = geometry();
    const QList<TGGraphicControl*> moving = selection;
    for (TGGraphicControl* o : moving) {
        if (o->Locked()) continue;
        // Each edge and size keeps its offset from the handle's. For a 40x30 handle at (100,50)
        // moved to (110,50), an object at (102,52) goes to (112,52) at the same size. Widening the
        // handle from 40 to 60 widens every unlocked object by 20.
        o->SetBounds(left + o->Left() - old.left(), top + o->Top() - old.top(),
                     width + o->Width() - old.width(), height + o->Height() - old.height());
    }
    setGeometry(left, top, width, height);
    // Objects that moved ask for a refit; so must a selection of locked objects that did not.
    panel->PostRefreshHandle();
}

void TGHandle::SetLocked(bool value)
{
    locked = value;
}

void TGHandle::SetColor(TColor value)
{
    color = value;
    panel->update(geometry());
}

void TGHandle::SetSecondaryColor(TColor value)
{
    secondaryColor = value;
    panel->update(geometry());
}

void TGHandle::SetGridX(int step)
{
    // Steps are kept between 1 and 32: 50 is stored as 32 and 0 as 1. A new step takes effect only
    // while snapping is on.
    step = std::clamp(step, 1, 32);
    if (step == storedGridX) return;
    storedGridX = step;
    if (SnapToGrid()) gridX = step;
    update();
}

void TGHandle::SetGridY(int step)
{
    step = std::clamp(step, 1, 32);
    if (step == storedGridY) return;
    storedGridY = step;
    if (SnapToGrid()) gridY = step;
    update();
}

void TGHandle::SetSnapToGrid(bool on)
{
    // A step of 1 makes snapping an identity, because (v / 1) * 1 == v. SnapToGrid reads that back
    // as off.
    gridX = on ? storedGridX : 1;
    gridY = on ? storedGridY : 1;
}

TGHandle::Zone TGHandle::zoneAt(int x, int y) const
{
    const int l = 0, t = 0, r = width(), b = height();
    const double midX = (r - l) / 2.0, midY = (b - t) / 2.0;
    // The test is strict: a corner or edge reaches 7 pixels in, and an edge zone runs up to 5
    // pixels either side of the midpoint.
    const auto near = [](double a, double b, double limit) { return std::abs(a - b) < limit; };
    Zone zone = zMove;
    // Later hits override earlier ones, so the edges win over the corners on small objects.
    if (near(x, l, 8) && near(y, t, 8)) zone = zTopLeft;
    if (near(x, r, 8) && near(y, b, 8)) zone = zBottomRight;
    if (near(x, r, 8) && near(y, t, 8)) zone = zTopRight;
    if (near(x, l, 8) && near(y, b, 8)) zone = zBottomLeft;
    if (near(x, midX, 6) && near(y, t, 8)) zone = zTop;
    if (near(x, midX, 6) && near(y, b, 8)) zone = zBottom;
    if (near(y, midY, 6) && near(x, l, 8)) zone = zLeft;
    if (near(y, midY, 6) && near(x, r, 8)) zone = zRight;
    return zone;
}

QRect TGHandle::dragBounds(int x, int y) const
{
    const int left = this->x(), top = this->y(), w = width(), h = height();
    // The handle does not move during a drag, so the offset from the anchor in handle coordinates
    // is the mouse's travel. The result is in panel coordinates, because left and top come from
    // the handle's position.
    const int dx = x - dragAnchor.x(), dy = y - dragAnchor.y();
    // Integer division truncates toward zero: with a step of 8, 47 snaps to 40 and -5 snaps to 0.
    const auto snapX = [this](int v) { return (v / gridX) * gridX; };
    const auto snapY = [this](int v) { return (v / gridY) * gridY; };
    int nl = left, nt = top, nw = w, nh = h;
    switch (dragZone) {
    case zMove:
        nl = snapX(left + dx);
        nt = snapY(top + dy);
        break;
    case zTopLeft:
        nl = snapX(left + dx);
        nt = snapY(top + dy);
        // Dragging the left or top edge keeps the opposite edge where it was, so the size takes up
        // what the position gave.
        nw = w + left - nl;
        nh = h + top - nt;
        break;
    case zTopRight:
        nt = snapY(top + dy);
        // The snapped size has 1 taken off: a width of 40 dragged by 5 on a grid of 8 becomes 45,
        // then 40, then 39.
        nw = snapX(w + dx) - 1;
        nh = h + top - nt;
        break;
    case zBottomLeft:
        nl = snapX(left + dx);
        nw = w + left - nl;
        nh = snapY(h + dy) - 1;
        break;
    case zBottomRight:
        nw = snapX(w + dx) - 1;
        nh = snapY(h + dy) - 1;
        break;
    case zTop:
        nt = snapY(top + dy);
        nh = h + top - nt;
        break;
    case zLeft:
        nl = snapX(left + dx);
        nw = w + left - nl;
        break;
    case zBottom:
        nh = snapY(h + dy) - 1;
        break;
    case zRight:
        nw = snapX(w + dx) - 1;
        break;
    }
    // Neither side ends up under 5 pixels, whatever the drag.
    return QRect(nl, nt, std::max(nw, 5), std::max(nh, 5));
}

QPoint TGHandle::clamped(QPoint p) const
{
    // Keeps the point inside the panel, expressed in handle coordinates. For a handle at x = 100
    // on a 400-wide panel, x stays within -100..300.
    return QPoint(std::clamp(p.x(), -x(), panel->width() - x()),
                  std::clamp(p.y(), -y(), panel->height() - y()));
}

void TGHandle::showFeedback(const QRect& bounds)
{
    const int l = bounds.left(), t = bounds.top();
    // The insets undo grown()'s margin, so the outline has the objects' own size. A 25-wide handle
    // at 8 gives an outline from 10 to 30, which is 20 wide.
    panel->ShowOutline(TGBasePanel::DragOutline,
                       edges(l + 2, t + 2, l + bounds.width() - 3, t + bounds.height() - 3));
    feedbackRect = bounds;
}

void TGHandle::eraseFeedback()
{
    panel->HideOutline(TGBasePanel::DragOutline);
    feedbackRect = QRect();
}

void TGHandle::captureMouse()
{
    // grabMouse is not called on a hidden handle.
    if (isVisible()) grabMouse();
}

void TGHandle::releaseCapture()
{
    // Releases only its own grab, so a grab held by another widget is left alone.
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

void TGHandle::takeFocus()
{
    if (isVisible() && isEnabled()) setFocus();
}

void TGHandle::paintEvent(QPaintEvent*)
{
    // The squares go on top of every object; each object knows where its own are.
    QPainter painter(this);
    // Moves the origin to the panel's, so each object draws its squares in panel coordinates.
    painter.translate(-pos());
    for (const TGGraphicControl* o : selection)
        o->DrawSelectionSquares(painter);
}

void TGHandle::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    pressTick = sw::ticks();
    if (panel->Pointing() && event->button() == Qt::LeftButton) {
        // The drag is armed whenever something is selected and the handle is not locked. The panel
        // still gets the press either way.
        if ((PointInSelection(p + pos()) || !selection.isEmpty()) && !locked) {
            dragAnchor = p;
            dragging = true;
        }
        panel->HandlePress(event->button(), event->modifiers(), p + pos());
        return;
    }
    if (event->button() == Qt::RightButton) {
        TGGraphicControl* object = ObjectAt(p + pos());
        // An object gets its own menu only when it is the one selected object and lies under the
        // cursor; otherwise the panel's menu opens.
        if (object && SelectedCount() == 1)
            object->ShowObjectMenu(global);
        else
            sw::popupMenu(*panel->PanelMenu(), global);
        return;
    }
    sw::setScreenCursor(sw::crDefault);
    panel->RoutePress(event->button(), event->modifiers(), p + pos());
}

void TGHandle::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The panel sees every move, before any drag handling.
    panel->HandleMouseMove(event->buttons(), event->modifiers(), p + pos());
    // The move that follows a double-click cancels a drag that the double-click's press armed.
    if (dblClickMark) {
        dragging = false;
        dblClickMark = false;
    }
    if (!panel->Pointing()) {
        sw::setScreenCursor(sw::crDrag);
        return;
    }
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (leftHeld && !dragging && !locked) {
        // A press that selected an object becomes a drag once the mouse moves a moment later.
        if (pressTick > 0 && since(pressTick) > 10) {
            dragAnchor = p;
            dragging = true;
        }
        return;
    }
    if (!leftHeld) releaseCapture();
    Zone zone = zMove;
    if (!dragging) sw::setScreenCursor(sw::crHandGrab);
    // Resize zones and their cursors apply to a single selection only; a locked handle shows the
    // no-drop cursor over all of them.
    if (SelectedCount() == 1) {
        zone = zoneAt(p.x(), p.y());
        if (zone != zMove) sw::setScreenCursor(cursorForZone(zone));
    }
    if (locked) sw::setScreenCursor(sw::crNoDrop);
    if (dragging) {
        const QPoint c = clamped(p);
        showFeedback(dragBounds(c.x(), c.y()));
    } else {
        // While hovering, the zone under the cursor is stored; once dragging starts it stays fixed
        // for the whole drag.
        dragZone = zone;
    }
}

void TGHandle::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before pressTick is reset: a drag released within 150 ms of its press counts as a
    // click.
    const bool quickClick = dragging && since(pressTick) < 150;
    pressTick = 0;
    const QPoint p = event->position().toPoint();
    if (!dragging || event->button() != Qt::LeftButton) {
        panel->PanelMouseUp(event->button(), event->modifiers(), p + pos());
    } else {
        const QPoint c = clamped(p);
        // A quick click moves nothing (the anchor is taken after clamping, so not even a click
        // released beyond the panel's edge does).
        if (quickClick) dragAnchor = c;
        // Nothing is moved when the release point equals the anchor.
        if (c != dragAnchor) {
            update();
            const QRect bounds = dragBounds(c.x(), c.y());
            SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
        }
        eraseFeedback();
        takeFocus();
        dragging = false;
        sw::setScreenCursor(sw::crDefault);
        releaseCapture();
        panel->PanelMouseUp(event->button(), event->modifiers(), p + pos());
    }
    update();
}

void TGHandle::mouseDoubleClickEvent(QMouseEvent* event)
{
    dblClickMark = true;
    panel->HandleDblClick(event->position().toPoint() + pos(), event->globalPosition().toPoint());
}

void TGHandle::moveByKey(int key, bool sizing)
{
    KeyRect& r = keyMoveRect;
    // Sizes count right and bottom inclusively. Left and Up shrink only while the side is over 10
    // and move only while the edge is above 0; Right and Down act while the panel still has room.
    const int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
    switch (key) {
    case Qt::Key_Left:
        if (sizing) {
            if (w > 10) --r.right;
        } else if (r.left > 0) {
            --r.left;
            --r.right;
        }
        break;
    case Qt::Key_Up:
        if (sizing) {
            if (h > 10) --r.bottom;
        } else if (r.top > 0) {
            --r.top;
            --r.bottom;
        }
        break;
    case Qt::Key_Right:
        if (panel->width() >= w + r.left) {
            ++r.right;
            if (!sizing) ++r.left;
        }
        break;
    case Qt::Key_Down:
        if (panel->height() >= h + r.top) {
            ++r.bottom;
            if (!sizing) ++r.top;
        }
        break;
    default:
        break;
    }
}

void TGHandle::showKeyOutline()
{
    panel->ShowOutline(TGBasePanel::KeyOutline,
                       edges(keyMoveRect.left, keyMoveRect.top, keyMoveRect.right, keyMoveRect.bottom));
}

void TGHandle::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The old outline is hidden before it is redrawn at the new rectangle.
    if (keyMoving) panel->HideOutline(TGBasePanel::KeyOutline);
    if (isArrow(key)) {
        if (!keyMoving) {
            keyMoving = true;
            const QRect g = geometry();
            // The first arrow seeds the rectangle from the handle, with the same 2/3 inset as the
            // drag outline.
            keyMoveRect = {g.left() + 2, g.top() + 2, g.left() + g.width() - 3, g.top() + g.height() - 3};
        }
        // Arrow keys ignore the grid; each key press (or repeat) is one pixel.
        moveByKey(key, (event->modifiers() & Qt::ShiftModifier) && SelectedCount() == 1);
    }
    // The panel gets every key, arrows included.
    panel->PanelKeyDown(event);
    if (keyMoving) showKeyOutline();
}

void TGHandle::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats key-downs only; its release ends the move.
    if (event->isAutoRepeat()) return;
    QWidget::keyReleaseEvent(event);
    // Any key released while a key move is under way commits it.
    if (!keyMoving) return;
    panel->HideOutline(TGBasePanel::KeyOutline);
    keyMoving = false;
    const KeyRect r = keyMoveRect;
    // Reverses the seed exactly: a 25x25 handle at (8,8) gives {10,10,30,30}, which commits back
    // to (8,8) at 25x25.
    SetBounds(r.left - 2, r.top - 2, r.right - r.left + 5, r.bottom - r.top + 5);
    update();
    panel->update();
}

void TGHandle::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // During a drag the drag cursor is kept when the mouse leaves.
    if (!dragging) sw::setScreenCursor(panel->Pointing() ? sw::crDefault : sw::crDrag);
}
