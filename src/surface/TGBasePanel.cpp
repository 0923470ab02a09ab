/*
 * Implements the panel's object list and the settings and services around it. Each setting that
 * shapes the background drops the cached background image and schedules a repaint. Objects enter
 * through AddObject or adoptComponents and leave by being deleted. Their destructor then calls
 * objectDestroyed, which removes them from the selection and the list. The list order is the
 * z-order used for hit-testing, printing and the split into fixed and changing objects. Clipboard
 * work goes to a PanelClipboard, which calls back into DeleteObject, AttachObjects and
 * FireLabelChanged.
 */
#include "TGBasePanel.h"

#include "LabelBackground.h"
#include "PanelClipboard.h"
#include "TGGraphicControl.h"
#include "TGHandle.h"
#include "TGPanelMenu.h"
#include "platform/Arithmetic.h"
#include "platform/MenuPopup.h"
#include "platform/ProgramDirectory.h"
#include "platform/ScreenCursor.h"
#include "platform/ScreenMetrics.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

QRegion TGBasePanel::outlineRegion(const QRect& r)
{
    // An empty or inverted rectangle gives an empty region. Otherwise the region is four one-pixel
    // strips: (10,10,5,4) covers rows 10 and 13 and columns 10 and 14.
    if (r.width() <= 0 || r.height() <= 0) return {};
    QRegion region(r.left(), r.top(), r.width(), 1);
    region += QRect(r.left(), r.bottom(), r.width(), 1);
    region += QRect(r.left(), r.top(), 1, r.height());
    region += QRect(r.right(), r.top(), 1, r.height());
    return region;
}

QRect TGBasePanel::paintedArea(const TGGraphicControl* o)
{
    // The 3-pixel margin on each side covers the selection squares drawn around the box.
    return o->BoundsRect().adjusted(-3, -3, 3, 3);
}

TGBasePanel::TGBasePanel(QWidget* parent) : QWidget(parent)
{
    // The panel paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    handle = new TGHandle(this);
    // Snapping starts off, matching snapToGrid's default of false.
    handle->SetSnapToGrid(false);
    clipboard = std::make_unique<PanelClipboard>(*this);
    tempFile = sw::programDirectory() + QStringLiteral("TempFile.tmp");
    panelMenu = new TGPanelMenu(*this);
}

TGBasePanel::~TGBasePanel()
{
    // Objects leave while the panel is still whole (they tell it as they go). Front to back: each
    // is then first in both lists it leaves, so many objects go in linear time.
    while (!objects.isEmpty())
        delete objects.first();
    delete panelMenu;
    // The result is ignored, so a missing file is no error.
    QFile::remove(tempFile);
}

QMenu* TGBasePanel::PanelMenu() const
{
    return panelMenu;
}

void TGBasePanel::SetShape(TLabelShapeType value)
{
    // This and the other background setters return early when the value is unchanged, so no
    // repaint happens.
    if (shape == value) return;
    shape = value;
    invalidateBackground();
}

void TGBasePanel::SetDrawOutline(bool value)
{
    if (drawOutline == value) return;
    drawOutline = value;
    invalidateBackground();
}

void TGBasePanel::SetShowGrid(bool value)
{
    if (showGrid == value) return;
    showGrid = value;
    invalidateBackground();
}

void TGBasePanel::SetGridSize(TGridSize value)
{
    if (gridSize == value) return;
    gridSize = value;
    // gs8x8 gives an 8-pixel step and any other value gives 4. The handle gets the step even while
    // snapping is off.
    const int step = value == gs8x8 ? 8 : 4;
    handle->SetGridX(step);
    handle->SetGridY(step);
    invalidateBackground();
}

void TGBasePanel::SetSnapToGrid(bool value)
{
    if (snapToGrid == value) return;
    snapToGrid = value;
    // Turning snapping on reapplies the step; turning it off leaves the handle's step as it was.
    if (value) {
        const int step = gridSize == gs8x8 ? 8 : 4;
        handle->SetGridX(step);
        handle->SetGridY(step);
    }
    handle->SetSnapToGrid(value);
}

void TGBasePanel::SetPicture(const QImage& image, std::function<QImage(QSize)> renderAt)
{
    picture = image;
    // A null image also drops the renderer, so only a real picture keeps one.
    pictureRenderer = image.isNull() ? nullptr : std::move(renderAt);
    invalidateBackground();
}

void TGBasePanel::SetColorPicture(const QImage& image)
{
    colorPicture = image;
    // The colour bitmap and the colour drawing exclude each other: setting one clears the other.
    colorPictureDrawing = nullptr;
    invalidateBackground();
}

void TGBasePanel::SetColorPictureDrawing(std::function<void(QPainter&, const QRect&)> drawing)
{
    colorPicture = QImage();
    colorPictureDrawing = std::move(drawing);
    invalidateBackground();
}

void TGBasePanel::invalidateBackground()
{
    // An empty image marks the cached background as stale, and update() schedules the repaint.
    background = QImage();
    update();
}

void TGBasePanel::SetZoom(float newZoom)
{
    if (newZoom == zoom) return;
    // zooming stops FireLabelChanged for the whole resize and rescale, including events processed
    // at the end.
    zooming = true;
    // A zero zoom is taken as 1, so the ratio below never divides by zero.
    if (zoom * 10 == 0) zoom = 1.0f;
    const float ratio = newZoom / zoom;
    // The size scales by new/old zoom: 400x200 at zoom 1 going to 2.0 becomes 800x400, with
    // sw::rnd rounding the products.
    resize(sw::rnd(width() * double(ratio)), sw::rnd(height() * double(ratio)));
    zoom = newZoom;
    // Iterates a copy, so the loop is unaffected if the list changes during an object's SetZoom.
    for (TGGraphicControl* o : QList<TGGraphicControl*>(objects))
        o->SetZoom(newZoom);
    QCoreApplication::processEvents();
    zooming = false;
}

void TGBasePanel::SetLabelSizeFromInches(const QString& shapeCode, double height, double width)
{
    const float remembered = zoom;
    // Sizes are computed and applied at zoom 1, and the remembered zoom is restored afterwards.
    if (remembered != 1.0f) SetZoom(1.0f);
    // The numbers come from a file: a label never exceeds what an object may be.
    const int h = std::clamp(sw::rnd(sw::pixelsPerInch() * height), 0, TGGraphicControl::MaxCoordinate);
    const int w = std::clamp(sw::rnd(sw::pixelsPerInch() * width), 0, TGGraphicControl::MaxCoordinate);
    // Nothing is resized or fired when height, width and shape code all match what was last
    // applied.
    if (h != this->height() || w != this->width() || shapeCode != lastShapeApplied) {
        if (const auto s = shapeForCode(shapeCode)) SetShape(*s);
        resize(this->width(), h);
        resize(w, h);
        FireLabelChanged();
    }
    lastShapeApplied = shapeCode;
    if (remembered != 1.0f) SetZoom(remembered);
    update();
}

void TGBasePanel::AddObject(TGGraphicControl* object, const QRect& r)
{
    // The object stays hidden while it is reparented, listed, named and sized, and is shown once
    // complete.
    object->SetVisible(false);
    object->setParent(this);
    objects.append(object);
    // UniqueObjectName returns an empty string once Special1 to Special1000 are all taken, and the
    // object is then named with it.
    object->setObjectName(UniqueObjectName(QStringLiteral("Special")));
    // A 3x3 drag, for example, gives a 10x15 object.
    object->SetBounds(r.left(), r.top(), std::max(10, r.width()), std::max(15, r.height()));
    // The rectangle is in pixels of the current zoom already.
    object->AdoptZoom(zoom);
    object->SetVisible(true);
    FireLabelChanged();
    QCoreApplication::processEvents();
}

QString TGBasePanel::UniqueObjectName(const QString& prefix) const
{
    QSet<QString> taken;
    for (const TGGraphicControl* o : objects)
        taken.insert(o->objectName());
    // Tries prefix1 to prefix1000 in order and returns the first free name, so gaps are reused:
    // with Special1 and Special3 taken, it returns Special2.
    for (int n = 1; n <= 1000; ++n) {
        const QString name = prefix + QString::number(n);
        if (!taken.contains(name)) return name;
    }
    return {};
}

void TGBasePanel::ClearObjects()
{
    // The selection is emptied once, before the objects go, instead of shrinking by one per
    // deletion.
    handle->ClearSelection();
    // Each delete takes the object out of the list through objectDestroyed, so the loop ends when
    // the list is empty.
    while (!objects.isEmpty())
        delete objects.first();
}

void TGBasePanel::ResetCounters()
{
    for (TGGraphicControl* o : objects)
        o->ResetCounter();
}

void TGBasePanel::SetMergeRecord(const MergeRecord* record)
{
    // Setting null when the record is already null does nothing. Any other call, even with the
    // same record, tells every object.
    if (record == mergeRecord && !record) return;
    mergeRecord = record;
    for (TGGraphicControl* o : objects)
        o->MergeRecordChanged();
}

bool TGBasePanel::ContinueCountersFrom(TGBasePanel& printed)
{
    const auto& copies = printed.Objects();
    // Objects are paired by position, so both panels must hold the same number of objects.
    if (copies.size() != objects.size()) return false;
    bool changed = false;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const auto next = copies[i]->NextCounterStart();
        const auto mine = objects[i]->NextCounterStart();
        // A pair is skipped when either side has no counter or the two objects are of different
        // classes.
        if (!next || !mine || objects[i]->metaObject() != copies[i]->metaObject()) continue;
        objects[i]->ResetCounter();
        // After the reset, this side is moved on and counted as changed only when its start
        // differs from where the printed copy left off.
        if (objects[i]->NextCounterStart() != next) {
            objects[i]->ContinueCounterAt(*next);
            changed = true;
        }
        // The copy is set to the same point whether or not this side changed.
        copies[i]->ContinueCounterAt(*next);
    }
    return changed;
}

void TGBasePanel::AdvanceCounters()
{
    for (TGGraphicControl* o : objects)
        o->AdvanceCounter();
}

void TGBasePanel::PrintObjects(TBaseReport& Report, double XOffset, double YOffset)
{
    for (TGGraphicControl* o : objects)
        o->PrintObject(Report, XOffset, YOffset);
}

QStringList TGBasePanel::PrintProblems() const
{
    QStringList problems;
    for (const TGGraphicControl* o : objects)
        if (const QString problem = o->PrintProblem(); !problem.isEmpty()) problems << problem;
    return problems;
}

qsizetype TGBasePanel::fixedObjectCount() const
{
    // The count is the index of the first object that changes per label. For fixed, fixed,
    // changing, fixed it is 2, so the fourth object prints with the changing part, above the
    // third.
    const auto changing = std::find_if(objects.cbegin(), objects.cend(),
                                       [](const TGGraphicControl* o) { return o->ChangesPerLabel(); });
    return changing - objects.cbegin();
}

void TGBasePanel::PrintFixedObjects(TBaseReport& Report, double XOffset, double YOffset)
{
    for (qsizetype i = 0, fixed = fixedObjectCount(); i < fixed; ++i)
        objects[i]->PrintObject(Report, XOffset, YOffset);
}

void TGBasePanel::PrintChangingObjects(TBaseReport& Report, double XOffset, double YOffset)
{
    for (qsizetype i = fixedObjectCount(); i < objects.size(); ++i)
        objects[i]->PrintObject(Report, XOffset, YOffset);
}

bool TGBasePanel::ObjectsWithin(double widthInches, double heightInches) const
{
    const double ppi = sw::pixelsPerInch();
    // The label rectangle starts at the origin and is measured in pixels at pixelsPerInch. Every
    // object's box must lie inside it, so an empty panel passes.
    const QRectF label(0.0, 0.0, widthInches * ppi, heightInches * ppi);
    return std::all_of(objects.cbegin(), objects.cend(),
                       [&](const TGGraphicControl* o) { return label.contains(QRectF(o->BoundsRect())); });
}

void TGBasePanel::KeepObjectsInside()
{
    handle->ClearSelection();
    for (TGGraphicControl* o : QList<TGGraphicControl*>(objects)) {
        // Objects lower than height-10 move up to it, and objects past width-20 move left to it;
        // only position changes. On a 200-high panel, Top 250 becomes 190.
        if (o->Top() > height() - 10) o->SetTop(height() - 10);
        if (o->Left() > width() - 20) o->SetLeft(width() - 20);
    }
}

void TGBasePanel::RemoveObjectsOutside()
{
    handle->ClearSelection();
    // Walks backwards, so deleting object i (removed from the list through objectDestroyed) leaves
    // the indices still to visit unchanged.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        TGGraphicControl* o = objects[i];
        // An object is deleted when its top is below height-10, its left is beyond width-10, or
        // its width or height is under 1.
        if (o->Top() > height() - 10 || o->Left() > width() - 10 || o->Width() < 1 || o->Height() < 1)
            delete o;
    }
}

void TGBasePanel::AttachObjects()
{
    for (TGGraphicControl* o : objects)
        o->AdoptZoom(zoom);
}

void TGBasePanel::MoveObjectToFront(TGGraphicControl* object)
{
    // An object not in the list stays out of it, but the handle is still raised and the area
    // repainted.
    if (objects.removeOne(object)) objects.append(object);
    handle->raise();
    update(paintedArea(object));
}

void TGBasePanel::MoveObjectToBack(TGGraphicControl* object)
{
    if (objects.removeOne(object)) objects.prepend(object);
    handle->raise();
    update(paintedArea(object));
}

void TGBasePanel::DeleteObject(TGGraphicControl* object)
{
    delete object; // leaves the selection and the list through objectDestroyed
}

void TGBasePanel::objectDestroyed(TGGraphicControl* object)
{
    handle->RemoveFromSelection(object);
    objects.removeOne(object);
    // Repaints the area the object and its selection squares covered.
    update(paintedArea(object));
}

TGGraphicControl* TGBasePanel::ObjectAt(const QPoint& p) const
{
    // Searches front to back, so the topmost of overlapping objects wins; hidden objects are
    // passed over.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        TGGraphicControl* o = objects[i];
        if (o->Visible() && o->BoundsRect().contains(p)) return o;
    }
    return nullptr;
}

void TGBasePanel::FireLabelChanged()
{
    if (!zooming) emit LabelChangedEvent(this);
}

void TGBasePanel::PostRefreshHandle()
{
    // Many objects move at once; one refit after them all is enough.
    if (refreshPending) return;
    refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before the refit, so a request made during the refit queues a
            // new one.
            refreshPending = false;
            handle->FitToSelection();
        },
        Qt::QueuedConnection);
}

void TGBasePanel::ClipboardOperation(ClipboardKind kind)
{
    clipboard->operation(kind);
}

void TGBasePanel::ClipboardOperation(ClipboardKind kind, TGGraphicControl* object)
{
    clipboard->operation(kind, object);
}

QString TGBasePanel::ClipboardFile() const
{
    return clipboard->file();
}

QList<StoredComponent*> TGBasePanel::storedComponents() const
{
    QList<StoredComponent*> out;
    for (TGGraphicControl* o : objects)
        out.append(o);
    return out;
}

void TGBasePanel::adoptComponents(std::vector<std::unique_ptr<StoredComponent>> components)
{
    for (auto& c : components) {
        auto* object = qobject_cast<TGGraphicControl*>(c.get());
        if (!object) continue; // only label objects stand on a panel
        // Ownership passes from the unique_ptr to the panel as Qt parent. A skipped component
        // stays in its unique_ptr and is freed with the vector.
        c.release()->setParent(this);
        objects.append(object);
        // Geometry read from a stream is taken as it stands, at the panel's zoom.
        object->AdoptZoom(zoom);
        update(paintedArea(object));
    }
    // Raised once, after all the objects are added.
    handle->raise();
}
