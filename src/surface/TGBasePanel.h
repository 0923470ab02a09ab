#pragma once
// The white surface on which one label is composed. Its size is the label's size at the current
// zoom. It owns the label objects (windowless QObjects, kept back to front in one list) and one
// selection handle (a child widget kept on top); it paints the label background and then the
// objects, hands each mouse press, move, release and double-click to the topmost visible object
// under the mouse, turns gestures on the empty label into selection rectangles or new objects, and
// gives the main window, the filer and printing their entry points: zoom, clear, print all
// objects, counters, clamp after a size change.
#include "document/ComponentHost.h"
#include "document/LabelShape.h"
#include "document/StoredFont.h"
#include "report/PrintableDesign.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class PanelClipboard;
class QMenu;
class TBaseReport;
class TGGraphicControl;
class TGHandle;
class TGPanelMenu;

enum class ClipboardKind { Cut = 0, Copy = 1, Paste = 2, Delete = 3 };
enum TGridSize : int { gs4x4 = 0, gs8x8 = 1 };

class TGBasePanel : public QWidget, public ComponentHost, public PrintableDesign {
    Q_OBJECT
public:
    // The dotted outlines the panel draws over everything: the selection rectangle being dragged
    // out, the handle's drag feedback and the arrow keys' rectangle.
    enum Outline { RubberBandOutline, DragOutline, KeyOutline };

    explicit TGBasePanel(QWidget* parent = nullptr);
    ~TGBasePanel() override;

    // The label objects, back to front.
    const QList<TGGraphicControl*>& Objects() const { return objects; }
    TGHandle* SelectionHandle() const { return handle; }
    QMenu* PanelMenu() const;

    float Zoom() const { return zoom; }
    void SetZoom(float newZoom);
    bool Zooming() const { return zooming; }
    bool Printing() const { return printing; }
    void SetPrinting(bool value) override { printing = value; }
    bool PreviewRun() const { return previewRun; }
    void SetPreviewRun(bool value) override { previewRun = value; }
    // Every object is told, so texts laid out for one record are laid out again for the next.
    void SetMergeRecord(const MergeRecord* record) override;
    const MergeRecord* CurrentMergeRecord() const { return mergeRecord; }
    bool Pointing() const { return pointing; }

    // The label's outline, stock-art pictures and grid.
    TLabelShapeType Shape() const { return shape; }
    void SetShape(TLabelShapeType value);
    bool DrawOutline() const { return drawOutline; }
    void SetDrawOutline(bool value);
    bool ShowGrid() const { return showGrid; }
    void SetShowGrid(bool value);
    TGridSize GridSize() const { return gridSize; }
    void SetGridSize(TGridSize value);
    bool SnapToGrid() const { return snapToGrid; }
    void SetSnapToGrid(bool value);
    // Drawn stretched over the label, clipped to its outline; a null image is no picture. A picture
    // drawn from vectors comes with its renderer, which draws it again at the panel's real size in
    // device pixels (zoomed, HiDPI) so that it stays sharp.
    const QImage& Picture() const { return picture; }
    void SetPicture(const QImage& image, std::function<QImage(QSize)> renderAt = {});
    const QImage& ColorPicture() const { return colorPicture; }
    void SetColorPicture(const QImage& image);
    // A colour picture that is not a bitmap draws itself stretched into the given rectangle.
    void SetColorPictureDrawing(std::function<void(QPainter&, const QRect&)> drawing);

    // The font new text objects start with and the "Font" command starts from.
    const StoredFont& PanelFont() const { return panelFont; }
    void SetPanelFont(const StoredFont& font) { panelFont = font; }

    // Sizes and outlines the panel for a label of that size in inches ("RR", "SR" or "EL"; another
    // code keeps the outline). Works at zoom 1 and restores the zoom; fires LabelChangedEvent only
    // when size or outline changed.
    void SetLabelSizeFromInches(const QString& shapeCode, double height, double width);
    QString LastShapeApplied() const { return lastShapeApplied; }

    // Puts a newly created object on the panel at R (at least 10 x 15), named "Special<n>".
    void AddObject(TGGraphicControl* object, const QRect& r);
    QString UniqueObjectName(const QString& prefix) const;
    void ClearObjects();
    void ResetCounters() override;
    void AdvanceCounters() override;
    // After a completed job on `printed` (a copy of this design): every counter here starts where
    // that job left off, and so does the copy's. True when a starting number changed. Nothing
    // changes when the copy no longer matches this design object for object.
    bool ContinueCountersFrom(TGBasePanel& printed);
    // Creates the object of the current drawing tool in R.
    virtual void CreateObject(const QRect&) {}
    void PrintObjects(TBaseReport& Report, double XOffset, double YOffset) override;
    // Every object's reason it would not print as meant, in z-order; empty when all would.
    QStringList PrintProblems() const;
    // The fixed part is the objects below the lowest one that changes per label, so that drawing the
    // changing part over it keeps the z-order.
    bool HasFixedObjects() const override { return fixedObjectCount() > 0; }
    void PrintFixedObjects(TBaseReport& Report, double XOffset, double YOffset) override;
    void PrintChangingObjects(TBaseReport& Report, double XOffset, double YOffset) override;
    // At zoom 1, as while printing.
    bool ObjectsWithin(double widthInches, double heightInches) const override;
    virtual void KeepObjectsInside();
    virtual void RemoveObjectsOutside();
    virtual void AfterClone() {}
    // A press on an object, at (x, y) in the object's coordinates.
    virtual void ObjectMouseDown(TGGraphicControl* sender, Qt::MouseButton button,
                                 Qt::KeyboardModifiers shift, const QPoint& p);
    // Objects that were read or cloned take the panel's zoom as the zoom their geometry is at.
    void AttachObjects();

    void ClipboardOperation(ClipboardKind kind);
    // The form used by an object's own menu: on the whole selection when the object is selected.
    void ClipboardOperation(ClipboardKind kind, TGGraphicControl* object);
    QString ClipboardFile() const;
    QString TempFile() const { return tempFile; }

    // z-order changes of one object; the handle stays on top.
    void MoveObjectToFront(TGGraphicControl* object);
    void MoveObjectToBack(TGGraphicControl* object);
    // Frees an object (it leaves the selection first).
    void DeleteObject(TGGraphicControl* object);
    // Called by a label object's destructor.
    void objectDestroyed(TGGraphicControl* object);
    // The topmost visible object whose box holds P; nothing on empty label.
    TGGraphicControl* ObjectAt(const QPoint& p) const;

    // Fires LabelChangedEvent unless zooming.
    void FireLabelChanged();
    // Queued: the handle fits itself to the selection once the current event is done.
    void PostRefreshHandle();

    // The panel's own mouse handling, in panel coordinates; the handle passes its events here.
    // A press as if it came to the panel's window: to the object under it, else the panel.
    void RoutePress(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p);
    void PanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p);
    void PanelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPoint& p);
    void PanelMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p);
    // The handle's press (after its own processing), move and double-click.
    void HandlePress(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p);
    void HandleMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPoint& p);
    void HandleDblClick(const QPoint& p, const QPoint& global);
    // Ctrl+C, Ctrl+V, Ctrl+X and Delete, then OnKeyDown.
    void PanelKeyDown(QKeyEvent* event);
    // Every object on the panel selected (Ctrl+A, the panel menu's "Select All").
    void SelectAll();

    bool RubberBandActive() const { return rubberBandActive; }
    // The dragged-out rectangle, normalised (right and bottom excluded).
    QRect RubberBand() const;
    // R's edges, right and bottom excluded, are where the dotted line runs.
    void ShowOutline(Outline which, const QRect& r);
    void HideOutline(Outline which);
    std::optional<QRect> OutlineRect(Outline which) const { return outlines[which]; }

    // ComponentHost
    QList<StoredComponent*> storedComponents() const override;
    void adoptComponents(std::vector<std::unique_ptr<StoredComponent>> components) override;

signals:
    void LabelChangedEvent(QObject* sender);
    // The rectangle just drawn with a tool (right and bottom excluded).
    void DroppedObjectEvent(const QRect& r);
    // A double-click on the empty label.
    void OnDblClick(QObject* sender);
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void setPointing(bool value) { pointing = value; }

private:
    // How many objects from the bottom of the z-order draw the same on every label.
    qsizetype fixedObjectCount() const;
    // The pixels a dotted outline along R's edges covers.
    static QRegion outlineRegion(const QRect& r);
    // What an object paints: its box and the selection squares around it.
    static QRect paintedArea(const TGGraphicControl* o);

    void selectInRubberBand(bool shift);
    void invalidateBackground();
    void objectMouseMove(const QPoint& p);
    void objectDblClick(TGGraphicControl* object, const QPoint& global);
    void setHovered(TGGraphicControl* object);
    void drawOutlines(QPainter& painter, const QRect& area) const;

    QList<TGGraphicControl*> objects;
    TGHandle* handle = nullptr;
    TGPanelMenu* panelMenu = nullptr;
    float zoom = 1.0f;
    bool zooming = false;
    bool printing = false;
    bool previewRun = false;
    const MergeRecord* mergeRecord = nullptr;
    bool pointing = true;
    TLabelShapeType shape = lsRoundRect;
    bool drawOutline = true;
    bool showGrid = false;
    TGridSize gridSize = gs4x4;
    bool snapToGrid = false;
    QImage picture;
    std::function<QImage(QSize)> pictureRenderer;
    QImage colorPicture;
    std::function<void(QPainter&, const QRect&)> colorPictureDrawing;
    StoredFont panelFont;
    QString lastShapeApplied;
    std::unique_ptr<PanelClipboard> clipboard;
    QString tempFile;

    bool rubberBandActive = false;
    QPoint bandAnchor, bandCorner;
    std::array<std::optional<QRect>, 3> outlines;
    // The object that got the press keeps the moves and the release of that gesture.
    QPointer<TGGraphicControl> pressTarget;
    QPointer<TGGraphicControl> hovered;
    bool refreshPending = false;
    QImage background; // white, pictures, outline and grid for the current size
};
