// The design panel's mouse and keyboard: pressing, dragging and double-clicking objects and the
// panel, the rubber band, and the dotted outlines that follow a drag.
#include "TGBasePanel.h"

#include "TGGraphicControl.h"
#include "TGHandle.h"
#include "TGPanelMenu.h"
#include "platform/MenuPopup.h"
#include "platform/ScreenCursor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

void TGBasePanel::mousePressEvent(QMouseEvent* event)
{
    // Every press is routed through RoutePress with the point in panel coordinates.
    RoutePress(event->button(), event->modifiers(), event->position().toPoint());
}

void TGBasePanel::RoutePress(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p)
{
    // The press target is kept until release so that later moves in the same drag reach it. The
    // object gets the point relative to its own corner: a press at (50,40) on an object at (30,20)
    // passes (20,20), and ObjectMouseDown adds the corner back.
    pressTarget = ObjectAt(p);
    if (pressTarget)
        ObjectMouseDown(pressTarget, button, shift, p - pressTarget->BoundsRect().topLeft());
    else
        PanelMouseDown(button, shift, p);
}

void TGBasePanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    TGGraphicControl* target = nullptr;
    // While any button is held, moves go to the press target, or to the panel when the press hit
    // no object, and hover is not updated. With no button held, the object under the mouse becomes
    // hovered.
    if (event->buttons() != Qt::NoButton) {
        target = pressTarget;
    } else {
        target = ObjectAt(p);
        setHovered(target);
    }
    // A move over an object still reaches PanelMouseMove, which acts only while a rubber band is
    // active.
    if (target)
        objectMouseMove(p);
    else
        PanelMouseMove(event->buttons(), event->modifiers(), p);
}

void TGBasePanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Any release ends routing to the object before the panel finishes a rubber band, if one was
    // started.
    pressTarget = nullptr;
    PanelMouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TGBasePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // A double-click is also the press of its second click.
    pressTarget = ObjectAt(p);
    if (pressTarget) {
        TGGraphicControl* object = pressTarget;
        ObjectMouseDown(object, event->button(), event->modifiers(), p - object->BoundsRect().topLeft());
        // The menu opens only if pressTarget still names the same object after ObjectMouseDown has
        // run.
        if (object == pressTarget) objectDblClick(object, event->globalPosition().toPoint());
        return;
    }
    // On the empty panel, OnDblClick fires before the press starts a band or opens the panel menu.
    emit OnDblClick(this);
    PanelMouseDown(event->button(), event->modifiers(), p);
}

void TGBasePanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovered(nullptr);
}

void TGBasePanel::setHovered(TGGraphicControl* object)
{
    if (hovered == object) return;
    // The mouse leaving an object leaves the cursor of the current tool.
    if (hovered) sw::setScreenCursor(pointing ? sw::crDefault : sw::crDrag);
    hovered = object;
}

void TGBasePanel::objectMouseMove(const QPoint& p)
{
    if (pointing) sw::setScreenCursor(sw::crHandPoint);
    PanelMouseMove(Qt::NoButton, Qt::NoModifier, p);
}

void TGBasePanel::ObjectMouseDown(TGGraphicControl* sender, Qt::MouseButton button,
                                  Qt::KeyboardModifiers shift, const QPoint& p)
{
    // inPanel rebuilds the panel point, which the band and the menu position need.
    const QPoint inPanel = p + sender->BoundsRect().topLeft();
    // A tool can start its rectangle on top of an object; an unselectable object is like empty label.
    if (!pointing || sender->Unselectable()) return PanelMouseDown(button, shift, inPanel);
    // Without Shift the click replaces the selection; with Shift it adds to it.
    if (!(shift & Qt::ShiftModifier)) handle->ClearSelection();
    handle->AddToSelection(sender);
    handle->update();
    // The object menu opens on a right click only when exactly one object ends up selected.
    if (handle->SelectedCount() == 1 && button == Qt::RightButton)
        sender->ShowObjectMenu(mapToGlobal(inPanel));
}

void TGBasePanel::HandlePress(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p)
{
    // In tool mode a press on the handle acts like a press on the empty panel. A plain press
    // without Shift changes nothing here.
    if (!pointing) return PanelMouseDown(button, shift, p);
    if (!(shift & Qt::ShiftModifier)) return;
    // Shift-click inside the selection takes the objects under the mouse out of it.
    QList<QPointer<TGGraphicControl>> keep;
    for (TGGraphicControl* o : handle->Selection())
        keep.append(o);
    handle->ClearSelection();
    QCoreApplication::processEvents();
    for (const auto& o : keep)
        if (o && !o->BoundsRect().contains(p)) handle->AddToSelection(o);
}

void TGBasePanel::HandleMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint& p)
{
    objectMouseMove(p);
}

void TGBasePanel::HandleDblClick(const QPoint& p, const QPoint& global)
{
    // With several objects selected a double-click does nothing. Otherwise OnEdit, when set, takes
    // the place of the menu.
    if (handle->SelectedCount() > 1) return;
    TGGraphicControl* object = handle->ObjectAt(p);
    if (!object) return;
    if (object->OnEdit)
        object->OnEdit(object);
    else
        object->ShowObjectMenu(global);
}

void TGBasePanel::objectDblClick(TGGraphicControl* object, const QPoint& global)
{
    object->ShowObjectMenu(global);
    handle->MarkDoubleClick();
}

void TGBasePanel::PanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& p)
{
    // Anchor and corner start equal, so a band begins with zero size. A button other than the left
    // one opens the panel menu instead and leaves the band off.
    bandAnchor = bandCorner = p;
    if (button != Qt::LeftButton) {
        sw::popupMenu(*panelMenu, mapToGlobal(p));
        return;
    }
    rubberBandActive = true;
    sw::setScreenCursor(sw::crHandPoint);
}

void TGBasePanel::PanelMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint& p)
{
    // Without an active band a move changes nothing, so the object moves forwarded here are
    // harmless.
    if (!rubberBandActive) return;
    sw::setScreenCursor(sw::crHandPoint);
    bandCorner = p;
    ShowOutline(RubberBandOutline, RubberBand());
}

void TGBasePanel::PanelMouseUp(Qt::MouseButton, Qt::KeyboardModifiers shift, const QPoint&)
{
    if (rubberBandActive) {
        // The band is read before it is hidden. Pointing mode selects with it; tool mode creates
        // an object in it and emits that rectangle.
        const QRect band = RubberBand();
        HideOutline(RubberBandOutline);
        rubberBandActive = false;
        if (pointing) {
            selectInRubberBand(shift & Qt::ShiftModifier);
            handle->update();
        } else {
            CreateObject(band);
            emit DroppedObjectEvent(band);
        }
    }
    // The cursor returns to default only in pointing mode.
    if (pointing) sw::setScreenCursor(sw::crDefault);
}

QRect TGBasePanel::RubberBand() const
{
    // The corners are normalized so a drag up or left works: anchor (100,80) with corner (40,120)
    // gives QRect(40,80,60,40). A click without a drag gives an empty rectangle.
    const int l = std::min(bandAnchor.x(), bandCorner.x()), r = std::max(bandAnchor.x(), bandCorner.x());
    const int t = std::min(bandAnchor.y(), bandCorner.y()), b = std::max(bandAnchor.y(), bandCorner.y());
    return QRect(l, t, r - l, b - t);
}

void TGBasePanel::selectInRubberBand(bool shift)
{
    const QRect band = RubberBand();
    // With Shift the walk starts from the current selection; without it, from nothing.
    QList<TGGraphicControl*> chosen = shift ? handle->Selection() : QList<TGGraphicControl*>();
    handle->ClearSelection();
    // Any overlap counts; with Shift an object already chosen is taken out again.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        TGGraphicControl* o = objects[i];
        // An empty band intersects nothing, so a plain click selects nothing.
        if (!band.intersects(o->BoundsRect())) continue;
        if (shift && chosen.contains(o))
            chosen.removeOne(o);
        else
            chosen.append(o);
    }
    for (TGGraphicControl* o : chosen)
        handle->AddToSelection(o);
}

void TGBasePanel::ShowOutline(Outline which, const QRect& r)
{
    auto& slot = outlines[which];
    // An unchanged rectangle is not repainted. Otherwise the old area is repainted first so the
    // previous dotted outline is erased.
    if (slot && *slot == r) return;
    if (slot) update(outlineRegion(*slot));
    slot = r;
    update(outlineRegion(r));
}

void TGBasePanel::HideOutline(Outline which)
{
    auto& slot = outlines[which];
    // Hiding an outline that is not shown does nothing.
    if (!slot) return;
    update(outlineRegion(*slot));
    slot.reset();
}

void TGBasePanel::keyPressEvent(QKeyEvent* event)
{
    PanelKeyDown(event);
}

void TGBasePanel::SelectAll()
{
    TGHandle* handle = SelectionHandle();
    handle->ClearSelection();
    for (TGGraphicControl* o : Objects())
        handle->AddToSelection(o);
}

void TGBasePanel::PanelKeyDown(QKeyEvent* event)
{
    // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A act here; Delete acts only without Ctrl. Every key,
    // handled or not, is then emitted through OnKeyDown.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_C:
        if (ctrl) ClipboardOperation(ClipboardKind::Copy);
        break;
    case Qt::Key_V:
        if (ctrl) ClipboardOperation(ClipboardKind::Paste);
        break;
    case Qt::Key_X:
        if (ctrl) ClipboardOperation(ClipboardKind::Cut);
        break;
    case Qt::Key_Delete:
        if (!ctrl) ClipboardOperation(ClipboardKind::Delete);
        break;
    case Qt::Key_A:
        if (ctrl) SelectAll();
        break;
    default:
        break;
    }
    emit OnKeyDown(event->key(), event->modifiers());
}
