#pragma once
// The selection of a design panel and the tool that moves and resizes it: a transparent child
// widget of the panel lying over the selected objects, holding the ordered list of selected
// objects (it does not own them).
#include "platform/TColor.h"

#include <QList>
#include <QWidget>

class TGGraphicControl;
class TGBasePanel;

class TGHandle : public QWidget {
    Q_OBJECT
public:
    explicit TGHandle(TGBasePanel* panel);

    // Refuses unselectable objects; selecting takes the mouse and the keyboard focus.
    void AddToSelection(TGGraphicControl* object);
    void RemoveFromSelection(TGGraphicControl* object);
    void ClearSelection();
    int IndexInSelection(const TGGraphicControl* object) const { return int(selection.indexOf(object)); }
    bool IsSelected(const TGGraphicControl* object) const { return IndexInSelection(object) >= 0; }
    int SelectedCount() const { return int(selection.size()); }
    TGGraphicControl* SelectedObject(int index) const;
    const QList<TGGraphicControl*>& Selection() const { return selection; }
    void BringSelectionToFront();
    void SendSelectionToBack();
    void FitToSelection();
    // P in panel coordinates, against the selected objects' rectangles grown by 2 pixels.
    bool PointInSelection(const QPoint& p) const { return ObjectAt(p) != nullptr; }
    TGGraphicControl* ObjectAt(const QPoint& p) const;

    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    TColor Color() const { return color; }
    void SetColor(TColor value);
    TColor SecondaryColor() const { return secondaryColor; }
    void SetSecondaryColor(TColor value);

    int GridX() const { return gridX; }
    int GridY() const { return gridY; }
    void SetGridX(int step);
    void SetGridY(int step);
    bool SnapToGrid() const { return gridX > 1 || gridY > 1; }
    void SetSnapToGrid(bool on);

    uint32_t PressTick() const { return pressTick; }

    // The handle's rectangle for the current selection (2 pixels out on the left and top, 3 on the
    // right and bottom of the union of the objects' rectangles).
    QRect selectionGeometry() const;

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    TGBasePanel* panel;
    QList<TGGraphicControl*> selection;
    bool locked = false;
    TColor color = sw::clBlack;
    TColor secondaryColor = sw::clGray;
    int gridX = 1, gridY = 1;
    int storedGridX = 8, storedGridY = 8;
    uint32_t pressTick = 0;
};
