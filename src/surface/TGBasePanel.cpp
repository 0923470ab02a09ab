#include "TGBasePanel.h"

#include "TGGraphicControl.h"
#include "TGHandle.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/Arithmetic.h"
#include "platform/ProgramDirectory.h"
#include "platform/TickSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

TGBasePanel::TGBasePanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    handle = new TGHandle(this);
    clipboardFile = sw::programDirectory() + QStringLiteral("Clipbrd.tmp");
    tempFile = sw::programDirectory() + QStringLiteral("TempFile.tmp");
}

TGBasePanel::~TGBasePanel()
{
    // Objects leave while the panel is still whole (they tell it as they go).
    while (!objects.isEmpty()) delete objects.last();
    QFile::remove(clipboardFile);
    QFile::remove(tempFile);
}

void TGBasePanel::SetShape(TLabelShapeType value)
{
    shape = value;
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
    for (TGGraphicControl* o : objects) o->SetZoom(newZoom);
    QCoreApplication::processEvents();
    zooming = false;
}

void TGBasePanel::AddObject(TGGraphicControl* object, const QRect& r)
{
    object->SetVisible(false);
    object->setParent(this);
    objects.append(object);
    object->setObjectName(UniqueObjectName(QStringLiteral("Special")));
    object->SetBounds(r.left(), r.top(), std::max(10, r.width()), std::max(15, r.height()));
    object->SetZoom(zoom);
    object->SetVisible(true);
    FireLabelChanged();
    QCoreApplication::processEvents();
}

QString TGBasePanel::UniqueObjectName(const QString& prefix) const
{
    QSet<QString> taken;
    for (const TGGraphicControl* o : objects) taken.insert(o->objectName());
    for (int n = 1; n <= 1000; ++n) {
        const QString name = prefix + QString::number(n);
        if (!taken.contains(name)) return name;
    }
    return {};
}

void TGBasePanel::ClearObjects()
{
    handle->ClearSelection();
    while (!objects.isEmpty()) delete objects.last();
}

void TGBasePanel::ResetCounters()
{
    for (TGGraphicControl* o : objects) o->ResetCounter();
}

void TGBasePanel::AdvanceCounters()
{
    for (TGGraphicControl* o : objects) o->AdvanceCounter();
}

void TGBasePanel::PrintObjects(TBaseReport& Report, double XOffset, double YOffset)
{
    for (TGGraphicControl* o : objects) o->PrintObject(Report, XOffset, YOffset);
}

void TGBasePanel::KeepObjectsInside()
{
    handle->ClearSelection();
    for (TGGraphicControl* o : objects) {
        if (o->Top() > height() - 10) o->SetTop(height() - 10);
        if (o->Left() > width() - 20) o->SetLeft(width() - 20);
    }
}

void TGBasePanel::RemoveObjectsOutside()
{
    handle->ClearSelection();
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        TGGraphicControl* o = objects[i];
        if (o->Top() > height() - 10 || o->Left() > width() - 10 || o->Width() < 1 || o->Height() < 1) delete o;
    }
}

void TGBasePanel::AttachObjects()
{
    for (TGGraphicControl* o : objects) o->SetZoom(zoom);
}

void TGBasePanel::MoveObjectToFront(TGGraphicControl* object)
{
    if (objects.removeOne(object)) objects.append(object);
    handle->raise();
    update();
}

void TGBasePanel::MoveObjectToBack(TGGraphicControl* object)
{
    if (objects.removeOne(object)) objects.prepend(object);
    handle->raise();
    update();
}

void TGBasePanel::DeleteObject(TGGraphicControl* object)
{
    delete object; // leaves the selection and the list through objectDestroyed
}

void TGBasePanel::objectDestroyed(TGGraphicControl* object)
{
    handle->RemoveFromSelection(object);
    objects.removeOne(object);
    update();
}

void TGBasePanel::FireLabelChanged()
{
    if (!zooming) emit LabelChangedEvent(this);
}

void TGBasePanel::PostRefreshHandle()
{
    QMetaObject::invokeMethod(handle, &TGHandle::FitToSelection, Qt::QueuedConnection);
}

void TGBasePanel::ClipboardOperation(ClipboardKind kind)
{
    switch (kind) {
    case ClipboardKind::Paste: {
        const uint32_t now = sw::ticks();
        if (lastPasteTick == 0)
            lastPasteTick = now;
        else if (now < lastPasteTick + 1000)
            return;
        pasteFromClipboard();
        lastPasteTick = sw::ticks();
        return;
    }
    case ClipboardKind::Copy: {
        QList<StoredComponent*> selected;
        for (TGGraphicControl* o : handle->Selection()) selected.append(o);
        TGLabelObjectFiler::SaveSelection(selected, clipboardFile);
        return;
    }
    case ClipboardKind::Cut:
        ClipboardOperation(ClipboardKind::Copy);
        deleteSelection();
        return;
    case ClipboardKind::Delete: deleteSelection(); return;
    }
}

void TGBasePanel::ClipboardOperation(ClipboardKind kind, TGGraphicControl* object)
{
    if (kind == ClipboardKind::Paste) return pasteFromClipboard();
    if (handle->IsSelected(object)) return ClipboardOperation(kind);
    if (kind != ClipboardKind::Delete) TGLabelObjectFiler::SaveObject(*object, clipboardFile);
    if (kind == ClipboardKind::Copy) return;
    FireLabelChanged();
    DeleteObject(object);
}

void TGBasePanel::pasteFromClipboard()
{
    TGLabelObjectFiler::LoadObjects(*this, clipboardFile);
    AttachObjects();
    FireLabelChanged();
    QCoreApplication::processEvents();
}

void TGBasePanel::deleteSelection()
{
    const QList<TGGraphicControl*> selected = handle->Selection();
    for (qsizetype i = selected.size() - 1; i >= 0; --i) {
        DeleteObject(selected[i]);
        FireLabelChanged();
    }
}

QList<StoredComponent*> TGBasePanel::storedComponents() const
{
    QList<StoredComponent*> out;
    for (TGGraphicControl* o : objects) out.append(o);
    return out;
}

void TGBasePanel::adoptComponents(std::vector<std::unique_ptr<StoredComponent>> components)
{
    for (auto& c : components) {
        auto* object = qobject_cast<TGGraphicControl*>(c.get());
        if (!object) continue; // only label objects stand on a panel
        c.release()->setParent(this);
        objects.append(object);
    }
    handle->raise();
    update();
}

void TGBasePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    for (TGGraphicControl* o : objects)
        if (o->Visible()) o->paintOn(painter);
}

void TGBasePanel::paintBackground(QPainter& painter)
{
    painter.fillRect(rect(), Qt::white);
}
