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
#include <algorithm>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The pixels a dotted outline along R's edges covers.
QRegion outlineRegion(const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0) return {};
    QRegion region(r.left(), r.top(), r.width(), 1);
    region += QRect(r.left(), r.bottom(), r.width(), 1);
    region += QRect(r.left(), r.top(), 1, r.height());
    region += QRect(r.right(), r.top(), 1, r.height());
    return region;
}

// What an object paints: its box and the selection squares around it.
QRect paintedArea(const TGGraphicControl* o)
{
    return o->BoundsRect().adjusted(-3, -3, 3, 3);
}

} // namespace

TGBasePanel::TGBasePanel(QWidget* parent) : QWidget(parent)
{
    // The panel paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    handle = new TGHandle(this);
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
    QFile::remove(tempFile);
}

QMenu* TGBasePanel::PanelMenu() const
{
    return panelMenu;
}

void TGBasePanel::SetShape(TLabelShapeType value)
{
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
    const int step = value == gs8x8 ? 8 : 4;
    handle->SetGridX(step);
    handle->SetGridY(step);
    invalidateBackground();
}

void TGBasePanel::SetSnapToGrid(bool value)
{
    if (snapToGrid == value) return;
    snapToGrid = value;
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
    pictureRenderer = image.isNull() ? nullptr : std::move(renderAt);
    invalidateBackground();
}

void TGBasePanel::SetColorPicture(const QImage& image)
{
    colorPicture = image;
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
    background = QImage();
    update();
}

void TGBasePanel::SetZoom(float newZoom)
{
    if (newZoom == zoom) return;
    zooming = true;
    if (zoom * 10 == 0) zoom = 1.0f;
    const float ratio = newZoom / zoom;
    resize(sw::rnd(width() * double(ratio)), sw::rnd(height() * double(ratio)));
    zoom = newZoom;
    for (TGGraphicControl* o : QList<TGGraphicControl*>(objects))
        o->SetZoom(newZoom);
    QCoreApplication::processEvents();
    zooming = false;
}

void TGBasePanel::SetLabelSizeFromInches(const QString& shapeCode, double height, double width)
{
    const float remembered = zoom;
    if (remembered != 1.0f) SetZoom(1.0f);
    // The numbers come from a file: a label never exceeds what an object may be.
    const int h = std::clamp(sw::rnd(sw::pixelsPerInch() * height), 0, TGGraphicControl::MaxCoordinate);
    const int w = std::clamp(sw::rnd(sw::pixelsPerInch() * width), 0, TGGraphicControl::MaxCoordinate);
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
    object->SetVisible(false);
    object->setParent(this);
    objects.append(object);
    object->setObjectName(UniqueObjectName(QStringLiteral("Special")));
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
    for (int n = 1; n <= 1000; ++n) {
        const QString name = prefix + QString::number(n);
        if (!taken.contains(name)) return name;
    }
    return {};
}

void TGBasePanel::ClearObjects()
{
    handle->ClearSelection();
    while (!objects.isEmpty())
        delete objects.first();
}

void TGBasePanel::ResetCounters()
{
    for (TGGraphicControl* o : objects)
        o->ResetCounter();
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

void TGBasePanel::KeepObjectsInside()
{
    handle->ClearSelection();
    for (TGGraphicControl* o : QList<TGGraphicControl*>(objects)) {
        if (o->Top() > height() - 10) o->SetTop(height() - 10);
        if (o->Left() > width() - 20) o->SetLeft(width() - 20);
    }
}

void TGBasePanel::RemoveObjectsOutside()
{
    handle->ClearSelection();
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        TGGraphicControl* o = objects[i];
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
    update(paintedArea(object));
}

TGGraphicControl* TGBasePanel::ObjectAt(const QPoint& p) const
{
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
        c.release()->setParent(this);
        objects.append(object);
        // Geometry read from a stream is taken as it stands, at the panel's zoom.
        object->AdoptZoom(zoom);
        update(paintedArea(object));
    }
    handle->raise();
}

// Mouse handling -------------------------------------------------------------------------------

void TGBasePanel::mousePressEvent(QMouseEvent* event)
{
    RoutePress(event->button(), event->modifiers(), event->position().toPoint());
}

void TGBasePanel::RoutePress(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p)
{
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
    if (event->buttons() != Qt::NoButton) {
        target = pressTarget;
    } else {
        target = ObjectAt(p);
        setHovered(target);
    }
    if (target)
        objectMouseMove(p);
    else
        PanelMouseMove(event->buttons(), event->modifiers(), p);
}

void TGBasePanel::mouseReleaseEvent(QMouseEvent* event)
{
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
        if (object == pressTarget) objectDblClick(object, event->globalPosition().toPoint());
        return;
    }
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
    const QPoint inPanel = p + sender->BoundsRect().topLeft();
    // A tool can start its rectangle on top of an object; an unselectable object is like empty label.
    if (!pointing || sender->Unselectable()) return PanelMouseDown(button, shift, inPanel);
    if (!(shift & Qt::ShiftModifier)) handle->ClearSelection();
    handle->AddToSelection(sender);
    handle->update();
    if (handle->SelectedCount() == 1 && button == Qt::RightButton)
        sender->ShowObjectMenu(mapToGlobal(inPanel));
}

void TGBasePanel::HandlePress(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& p)
{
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
    if (!rubberBandActive) return;
    sw::setScreenCursor(sw::crHandPoint);
    bandCorner = p;
    ShowOutline(RubberBandOutline, RubberBand());
}

void TGBasePanel::PanelMouseUp(Qt::MouseButton, Qt::KeyboardModifiers shift, const QPoint&)
{
    if (rubberBandActive) {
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
    if (pointing) sw::setScreenCursor(sw::crDefault);
}

QRect TGBasePanel::RubberBand() const
{
    const int l = std::min(bandAnchor.x(), bandCorner.x()), r = std::max(bandAnchor.x(), bandCorner.x());
    const int t = std::min(bandAnchor.y(), bandCorner.y()), b = std::max(bandAnchor.y(), bandCorner.y());
    return QRect(l, t, r - l, b - t);
}

void TGBasePanel::selectInRubberBand(bool shift)
{
    const QRect band = RubberBand();
    QList<TGGraphicControl*> chosen = shift ? handle->Selection() : QList<TGGraphicControl*>();
    handle->ClearSelection();
    // Any overlap counts; with Shift an object already chosen is taken out again.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        TGGraphicControl* o = objects[i];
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
    if (slot && *slot == r) return;
    if (slot) update(outlineRegion(*slot));
    slot = r;
    update(outlineRegion(r));
}

void TGBasePanel::HideOutline(Outline which)
{
    auto& slot = outlines[which];
    if (!slot) return;
    update(outlineRegion(*slot));
    slot.reset();
}

void TGBasePanel::keyPressEvent(QKeyEvent* event)
{
    PanelKeyDown(event);
}

void TGBasePanel::PanelKeyDown(QKeyEvent* event)
{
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
    default:
        break;
    }
    emit OnKeyDown(event->key(), event->modifiers());
}

// Painting --------------------------------------------------------------------------------------

void TGBasePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    background = QImage();
}

void TGBasePanel::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const bool keepWhole = qint64(width()) * height() <= LabelBackground::MaxKeptPixels;
    if (!keepWhole) background = QImage();
    if (!keepWhole || background.deviceIndependentSize().toSize() != size() ||
        background.devicePixelRatio() != ratio) {
        LabelBackground b;
        b.size = size();
        b.devicePixelRatio = ratio;
        b.pictureRenderer = &pictureRenderer;
        b.shape = shape;
        b.drawOutline = drawOutline;
        b.showGrid = showGrid;
        b.gridSize = gridSize;
        b.picture = &picture;
        b.colorPicture = &colorPicture;
        b.colorPictureDrawing = &colorPictureDrawing;
        // A huge label (its size comes from the file) costs only what the screen shows of it.
        if (keepWhole)
            background = b.render();
        else if (const QRect part = LabelBackground::shownPart(painter, area & rect()); !part.isEmpty())
            painter.drawImage(part.topLeft(), b.render(part));
    }
    if (keepWhole)
        painter.drawImage(QRectF(area), background,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    // Back to front; objects outside the damaged area need not draw.
    for (TGGraphicControl* o : QList<TGGraphicControl*>(objects))
        if (o->Visible() && paintedArea(o).intersects(area)) o->paintOn(painter);
    drawOutlines(painter, area);
}

void TGBasePanel::drawOutlines(QPainter& painter, const QRect& area) const
{
    for (const auto& outline : outlines)
        if (outline && outline->adjusted(-1, -1, 1, 1).intersects(area))
            LabelBackground::drawDottedOutline(painter, *outline);
}
