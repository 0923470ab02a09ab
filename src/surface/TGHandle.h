#pragma once
// The selection of a design panel and the tool that moves and resizes it: a transparent child
// widget of the panel lying over the selected objects. It keeps the ordered list of selected
// objects (it does not own them), paints their selection squares on top of everything, moves the
// selection with the mouse or the arrow keys, resizes a single object from its eight zones, and
// passes presses, releases, moves, double-clicks and key-downs on to its panel.
#include "platform/TColor.h"

#include <QList>
#include <QRect>
#include <QWidget>

class TGGraphicControl;
class TGBasePanel;

class TGHandle : public QWidget {
    Q_OBJECT
public:
    // 0 moves; the others size a single object from that corner or edge.
    enum Zone : int { zMove, zTopLeft, zTopRight, zBottomLeft, zBottomRight, zTop, zLeft, zBottom, zRight };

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

    // Moves the handle to new bounds (panel coordinates) and every selected object that is not
    // locked with it: objects keep their offsets from the handle's edges.
    void SetBounds(int left, int top, int width, int height);

    // Stops drags and z-order commands; cleared whenever the selection becomes empty.
    bool Locked() const { return locked; }
    void SetLocked(bool value);
    TColor Color() const { return color; }
    void SetColor(TColor value);
    TColor SecondaryColor() const { return secondaryColor; }
    void SetSecondaryColor(TColor value);

    // The snapping step in use (1 while snapping is off) and the configured step.
    int GridX() const { return gridX; }
    int GridY() const { return gridY; }
    void SetGridX(int step);
    void SetGridY(int step);
    bool SnapToGrid() const { return gridX > 1 || gridY > 1; }
    void SetSnapToGrid(bool on);

    uint32_t PressTick() const { return pressTick; }
    bool Dragging() const { return dragging; }
    Zone DragZone() const { return dragZone; }
    bool KeyMoving() const { return keyMoving; }
    // After a double-click the next mouse move cancels a pending drag.
    void MarkDoubleClick() { dblClickMark = true; }
    // The handle bounds last shown as drag feedback; null when none is shown.
    QRect FeedbackRect() const { return feedbackRect; }

    // The handle's rectangle for the current selection (2 pixels out on the left and top, 3 on the
    // right and bottom of the union of the objects' rectangles).
    QRect selectionGeometry() const;
    // The handle bounds a drag to (x, y), in handle coordinates, would give.
    QRect dragBounds(int x, int y) const;
    // The zone under (x, y), in handle coordinates, for a single selection.
    Zone zoneAt(int x, int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The arrow keys' rectangle: left, top, right, bottom of the selection in panel coordinates.
    struct KeyRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    QPoint clamped(QPoint p) const;
    void showFeedback(const QRect& bounds);
    void eraseFeedback();
    void showKeyOutline();
    void captureMouse();
    void releaseCapture();
    void takeFocus();
    void moveByKey(int key, bool sizing);

    TGBasePanel* panel;
    QList<TGGraphicControl*> selection;
    uint32_t pressTick = 0;
    QPoint dragAnchor;
    Zone dragZone = zMove;
    bool dragging = false;
    bool keyMoving = false;
    KeyRect keyMoveRect;
    QRect feedbackRect;
    bool locked = false;
    TColor color = sw::clBlack;
    TColor secondaryColor = sw::clGray;
    int gridX = 1, gridY = 1;
    int storedGridX = 8, storedGridY = 8;
    bool dblClickMark = false;
};
