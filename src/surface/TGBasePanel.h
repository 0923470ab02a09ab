#pragma once
// The white surface on which one label is composed. Its size is the label's size at the current
// zoom; it owns the label objects (in z-order, back to front) and one selection handle, paints the
// label background and the objects, and gives the main window, the filer and printing their
// entry points: zoom, clear, print all objects, counters, clamp after a size change.
#include "document/ComponentHost.h"
#include "document/LabelShape.h"

#include <QWidget>

class TBaseReport;
class TGGraphicControl;
class TGHandle;

enum class ClipboardKind { Cut = 0, Copy = 1, Paste = 2, Delete = 3 };

class TGBasePanel : public QWidget, public ComponentHost {
    Q_OBJECT
public:
    explicit TGBasePanel(QWidget* parent = nullptr);
    ~TGBasePanel() override;

    // The label objects, back to front.
    const QList<TGGraphicControl*>& Objects() const { return objects; }
    TGHandle* SelectionHandle() const { return handle; }

    float Zoom() const { return zoom; }
    void SetZoom(float newZoom);
    bool Zooming() const { return zooming; }
    bool Printing() const { return printing; }
    void SetPrinting(bool value) { printing = value; }
    bool PreviewRun() const { return previewRun; }
    void SetPreviewRun(bool value) { previewRun = value; }
    bool Pointing() const { return pointing; }
    TLabelShapeType Shape() const { return shape; }
    void SetShape(TLabelShapeType value);

    // Puts a newly created object on the panel at R (at least 10 x 15), named "Special<n>".
    void AddObject(TGGraphicControl* object, const QRect& r);
    QString UniqueObjectName(const QString& prefix) const;
    void ClearObjects();
    void ResetCounters();
    void AdvanceCounters();
    virtual void PrintObjects(TBaseReport& Report, double XOffset, double YOffset);
    virtual void KeepObjectsInside();
    virtual void RemoveObjectsOutside();
    virtual void AfterClone() {}
    // Every object takes the panel's zoom.
    void AttachObjects();

    void ClipboardOperation(ClipboardKind kind);
    // The form used by an object's own menu: on the whole selection when the object is selected.
    void ClipboardOperation(ClipboardKind kind, TGGraphicControl* object);
    QString ClipboardFile() const { return clipboardFile; }
    QString TempFile() const { return tempFile; }

    // z-order changes of one object; the handle stays on top.
    void MoveObjectToFront(TGGraphicControl* object);
    void MoveObjectToBack(TGGraphicControl* object);
    // Frees an object (it leaves the selection first).
    void DeleteObject(TGGraphicControl* object);
    // Called by a label object's destructor.
    void objectDestroyed(TGGraphicControl* object);

    // Fires LabelChangedEvent unless zooming.
    void FireLabelChanged();
    // Queued: the handle fits itself to the selection once the current event is done.
    void PostRefreshHandle();

    // ComponentHost
    QList<StoredComponent*> storedComponents() const override;
    void adoptComponents(std::vector<std::unique_ptr<StoredComponent>> components) override;

signals:
    void LabelChangedEvent(QObject* sender);
    void DroppedObjectEvent(const QRect& r);
    void OnDblClick(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The label background: white, stock art, outline and grid.
    virtual void paintBackground(QPainter& painter);
    void setPointing(bool value) { pointing = value; }

private:
    void pasteFromClipboard();
    void deleteSelection();

    QList<TGGraphicControl*> objects;
    TGHandle* handle = nullptr;
    float zoom = 1.0f;
    bool zooming = false;
    bool printing = false;
    bool previewRun = false;
    bool pointing = true;
    TLabelShapeType shape = lsRoundRect;
    uint32_t lastPasteTick = 0;
    QString clipboardFile;
    QString tempFile;
};
