#include "TGHandle.h"

#include "TGBasePanel.h"
#include "TGGraphicControl.h"
#include "platform/TickSource.h"

namespace {
QRect grown(const QRect& r)
{
    return r.adjusted(-2, -2, 3, 3);
}
} // namespace

TGHandle::TGHandle(TGBasePanel* panel) : QWidget(panel), panel(panel)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    ClearSelection();
}

QRect TGHandle::selectionGeometry() const
{
    QRect r;
    for (const TGGraphicControl* o : selection) r = r.united(grown(o->BoundsRect()));
    return r;
}

void TGHandle::AddToSelection(TGGraphicControl* object)
{
    if (object && object->Unselectable()) return;
    pressTick = sw::ticks();
    if (!object || IsSelected(object)) return;
    if (selection.isEmpty()) {
        setEnabled(true);
        show();
        setGeometry(grown(object->BoundsRect()));
    } else {
        setGeometry(geometry().united(grown(object->BoundsRect())));
    }
    selection.append(object);
    raise();
    if (isVisible() && isEnabled()) setFocus();
    panel->update();
}

void TGHandle::RemoveFromSelection(TGGraphicControl* object)
{
    if (!selection.removeOne(object)) return;
    if (!selection.isEmpty()) {
        setGeometry(selectionGeometry());
    } else {
        locked = false;
        setEnabled(false);
        hide();
    }
    panel->update();
}

void TGHandle::ClearSelection()
{
    selection.clear();
    locked = false;
    hide();
    resize(24, 24);
    setEnabled(false);
    if (panel) panel->update();
}

TGGraphicControl* TGHandle::SelectedObject(int index) const
{
    return index >= 0 && index < selection.size() ? selection[index] : nullptr;
}

void TGHandle::BringSelectionToFront()
{
    if (selection.isEmpty() || locked) return;
    for (TGGraphicControl* o : selection) panel->MoveObjectToFront(o);
    raise();
    if (isVisible() && isEnabled()) setFocus();
}

void TGHandle::SendSelectionToBack()
{
    if (selection.isEmpty() || locked) return;
    for (TGGraphicControl* o : selection) panel->MoveObjectToBack(o);
    raise();
    if (isVisible() && isEnabled()) setFocus();
}

void TGHandle::FitToSelection()
{
    if (selection.isEmpty()) return;
    raise();
    setGeometry(selectionGeometry());
    panel->update();
}

TGGraphicControl* TGHandle::ObjectAt(const QPoint& p) const
{
    for (TGGraphicControl* o : selection)
        if (o->BoundsRect().adjusted(-2, -2, 2, 2).contains(p)) return o;
    return nullptr;
}

void TGHandle::SetColor(TColor value)
{
    color = value;
    panel->update();
}

void TGHandle::SetSecondaryColor(TColor value)
{
    secondaryColor = value;
    panel->update();
}

void TGHandle::SetGridX(int step)
{
    if (step == storedGridX) return;
    storedGridX = step;
    if (SnapToGrid()) gridX = step;
    update();
}

void TGHandle::SetGridY(int step)
{
    if (step == storedGridY) return;
    storedGridY = step;
    if (SnapToGrid()) gridY = step;
    update();
}

void TGHandle::SetSnapToGrid(bool on)
{
    gridX = on ? storedGridX : 1;
    gridY = on ? storedGridY : 1;
}
