/*
 * Implements the base that every object on the design panel shares. Each geometry change goes
 * through SetBounds, which repaints the old and new boxes on the panel and, outside loading, runs
 * CheckBounds. CheckBounds compares the box with the one it last saw and reports a move to the
 * panel. Text with merge fields is resolved through the panel's current record. The right-click
 * menu is built on first use, and its checkable entries are reset from stored functions each time
 * it opens. The object commands (order, clipboard, clone, centering) forward to the panel and mark
 * the label as changed.
 */
#include "TGGraphicControl.h"

#include "TGBasePanel.h"
#include "TGHandle.h"
#include "document/MergeFields.h"
#include "document/PropertyFactories.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/Arithmetic.h"
#include "platform/MenuPopup.h"
#include "report/TBaseReport.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPicture>

TGGraphicControl::TGGraphicControl(QObject* owner) : StoredComponent(owner) {}

TGGraphicControl::~TGGraphicControl()
{
    // Only an object whose parent is a panel tells that panel, and it does so while the object
    // still exists.
    if (TGBasePanel* panel = Panel()) panel->objectDestroyed(this);
}

const PropertyTable& TGGraphicControl::properties()
{
    using C = TGGraphicControl;
    // The table is built once and shared by every instance. The four coordinates are bounded to
    // plus or minus MaxCoordinate.
    static const PropertyTable table{
        props::integer("Tag", &C::Tag, &C::SetTag, 0),
        props::boundedInteger("Left", &C::Left, &C::SetLeft, -MaxCoordinate, MaxCoordinate),
        props::boundedInteger("Top", &C::Top, &C::SetTop, -MaxCoordinate, MaxCoordinate),
        props::boundedInteger("Width", &C::Width, &C::SetWidth, -MaxCoordinate, MaxCoordinate),
        props::boundedInteger("Height", &C::Height, &C::SetHeight, -MaxCoordinate, MaxCoordinate),
        props::cursor("Cursor", &C::Cursor, &C::SetCursor, 0),
        props::text<C>("Hint", &C::Hint, &C::SetHint),
        props::boolean("Locked", &C::Locked, &C::SetLocked),
        props::boolean("Unselectable", &C::Unselectable, &C::SetUnselectable),
    };
    return table;
}

TGBasePanel* TGGraphicControl::Panel() const
{
    // When the parent is not a TGBasePanel this returns null, so an object without a panel skips
    // every panel call below.
    return qobject_cast<TGBasePanel*>(parent());
}

QString TGGraphicControl::ShownText(const QString& text) const
{
    const TGBasePanel* panel = Panel();
    // Without a panel or without a current record, the text comes back exactly as typed.
    const MergeRecord* record = panel ? panel->CurrentMergeRecord() : nullptr;
    return record ? mergefields::Merged(text, *record) : text;
}

QString TGGraphicControl::ShownMarkup(const QString& text,
                                      const std::function<QString(const QString&)>& escape) const
{
    const TGBasePanel* panel = Panel();
    const MergeRecord* record = panel ? panel->CurrentMergeRecord() : nullptr;
    return record ? mergefields::MergedMarkup(text, *record, escape) : text;
}

QStringList TGGraphicControl::ShownLines(const QStringList& lines, qsizetype maxLines) const
{
    const TGBasePanel* panel = Panel();
    const MergeRecord* record = panel ? panel->CurrentMergeRecord() : nullptr;
    // Without a record the lines are only cut to maxLines. With the default maximum, the whole
    // list is returned.
    return record ? mergefields::MergedLines(lines, *record, maxLines) : lines.mid(0, maxLines);
}

void TGGraphicControl::SetBounds(int left, int top, int width, int height)
{
    const QRect newBounds(left, top, width, height);
    // Setting the same box again causes no repaint and no change check.
    if (newBounds == bounds) return;
    const QRect oldBounds = bounds;
    bounds = newBounds;
    boundsChanged(oldBounds);
}

void TGGraphicControl::boundsChanged(const QRect& oldBounds)
{
    // Only an object on a panel hears of its moves: sizes set while it is built or read are not
    // changes, and its first check on the panel takes the bounds it has then.
    TGBasePanel* panel = Panel();
    if (!panel) return;
    // The union of the old and new boxes is grown by 3 pixels on each side so the selection
    // squares, which reach 2 pixels outside the box, are erased too. For example, a move from
    // (10,10,20,20) to (40,10,20,20) repaints (7,7,56,26).
    panel->update(oldBounds.united(bounds).adjusted(-3, -3, 3, 3));
    if (!isLoading()) CheckBounds();
}

void TGGraphicControl::SetVisible(bool value)
{
    if (visible == value) return;
    visible = value;
    Invalidate();
}

void TGGraphicControl::Invalidate() const
{
    // Uses the same 3-pixel margin as a move, so the selection squares repaint as well.
    if (TGBasePanel* panel = Panel()) panel->update(bounds.adjusted(-3, -3, 3, 3));
}

void TGGraphicControl::SetLocked(bool value)
{
    if (locked == value) return;
    locked = value;
    // While loading only the value is stored. Otherwise the menu ticks are refreshed and the label
    // is marked as changed.
    if (isLoading()) return;
    UpdatePopupChecks();
    NotifyChanged();
}

QAction* TGGraphicControl::addTicked(QMenu& menu, const QString& caption, std::function<void()> command,
                                     std::function<bool()> checked, std::function<bool()> enabled)
{
    // The action's context is this object. The entry keeps the tick and availability functions so
    // that UpdatePopupChecks can evaluate them again.
    QAction* action = menu.addAction(caption, this, std::move(command));
    action->setCheckable(true);
    tickedEntries.push_back({action, std::move(checked), std::move(enabled)});
    const TickedEntry& entry = tickedEntries.back();
    // The new entry takes its state at once. With no `enabled` function, its availability is never
    // touched.
    action->setChecked(entry.checked());
    if (entry.enabled) action->setEnabled(entry.enabled());
    return action;
}

void TGGraphicControl::UpdatePopupChecks()
{
    for (const TickedEntry& entry : tickedEntries) {
        // QPointer turns null once the action is deleted, and such an entry is skipped.
        if (!entry.action) continue;
        entry.action->setChecked(entry.checked());
        if (entry.enabled) entry.action->setEnabled(entry.enabled());
    }
}

void TGGraphicControl::SetUnselectable(bool value)
{
    if (unselectable == value) return;
    unselectable = value;
    if (isLoading()) return;
    NotifyChanged();
    // Only making the object unselectable changes the selection, by taking it out. Clearing the
    // flag leaves the selection alone.
    if (value)
        if (TGBasePanel* panel = Panel()) panel->SelectionHandle()->RemoveFromSelection(this);
}

void TGGraphicControl::SetZoom(float newZoom)
{
    if (newZoom == zoom) return;
    // Each of left, top, width and height is scaled by newZoom/zoom and rounded with sw::rnd. For
    // example, going from zoom 1.5 to 1.0, a Left of 15 times 0.667 becomes about 10. The new zoom
    // is stored only after the rescale.
    const float ratio = newZoom / zoom;
    const double r = ratio;
    SetBounds(sw::rnd(Left() * r), sw::rnd(Top() * r), sw::rnd(Width() * r), sw::rnd(Height() * r));
    zoom = newZoom;
    CheckBounds();
}

void TGGraphicControl::CheckBounds()
{
    // A call made while another is still running returns at once, so any path from the
    // notifications below back into CheckBounds cannot recurse.
    if (boundsCheckBusy) return;
    boundsCheckBusy = true;
    const QRect current = bounds;
    // An all-zero last box counts as not yet seen, so the first check adopts the current box
    // without reporting a change.
    if (lastBounds.left() == 0 && lastBounds.top() == 0 && lastBounds.width() == 0 &&
        lastBounds.height() == 0)
        lastBounds = current;
    // A changed box marks the label as changed, becomes the new reference, and asks the panel to
    // refresh its handle.
    if (current != lastBounds) {
        NotifyChanged();
        lastBounds = current;
        PostHandleUpdate();
    }
    boundsCheckBusy = false;
}

void TGGraphicControl::NotifyChanged()
{
    TGBasePanel* panel = Panel();
    // While the panel is printing, no label change is reported.
    if (panel && !panel->Printing()) panel->FireLabelChanged();
}

void TGGraphicControl::PostHandleUpdate()
{
    if (TGBasePanel* panel = Panel()) panel->PostRefreshHandle();
}

void TGGraphicControl::PrintObject(TBaseReport&, double, double) {}

QPicture TGGraphicControl::recordPicture(const std::function<void(QPainter&)>& draw) const
{
    // The painter is scoped so that recording ends before the bounding rectangle is set to the
    // object's box at the origin.
    QPicture picture;
    {
        QPainter painter(&picture);
        draw(painter);
    }
    picture.setBoundingRect(QRect(0, 0, Width(), Height()));
    return picture;
}

void TGGraphicControl::printRecorded(TBaseReport& Report, double XOffset, double YOffset,
                                     const std::function<void(QPainter&)>& draw) const
{
    // The recorded picture is stretched over the placement's dots rectangle.
    Report.StretchDraw(printPlacement(Report, XOffset, YOffset).dots, recordPicture(draw));
}

void TGGraphicControl::Paint(QPainter&) {}

void TGGraphicControl::paintOn(QPainter& panelPainter)
{
    // Saving around the translate and clip means the selection squares, which lie outside the box,
    // are drawn in panel coordinates without the clip. A bounds check then follows each paint.
    panelPainter.save();
    panelPainter.translate(Left(), Top());
    // A windowless control draws inside its own box only.
    panelPainter.setClipRect(QRect(0, 0, Width(), Height()), Qt::IntersectClip);
    Paint(panelPainter);
    panelPainter.restore();
    DrawSelectionSquares(panelPainter);
    CheckBounds();
}

void TGGraphicControl::DrawSelectionSquares(QPainter& p) const
{
    const TGBasePanel* panel = Panel();
    if (!panel) return;
    const TGHandle* handle = panel->SelectionHandle();
    if (!handle->IsSelected(this)) return;
    // A lone selection uses Color(). Each object in a multiple selection uses SecondaryColor() and
    // shows only its corner squares.
    const bool single = handle->SelectedCount() == 1;
    const QColor color = sw::toQColor(single ? handle->Color() : handle->SecondaryColor());
    // R as left, top, right, bottom; squares are half-open 5 x 5 pixel rectangles.
    const int l = Left() - 2, t = Top() - 2, r = Left() + Width() + 2, b = Top() + Height() + 2;
    const auto square = [&](int x, int y) { p.fillRect(QRect(x, y, 5, 5), color); };
    square(l, t);
    square(r - 5, t);
    square(r - 5, b - 5);
    square(l, b - 5);
    if (!single) return;
    // Continuing that example, h = trunc(34 × 0.5) = 17 and v = trunc(14 × 0.5) = 7, so the middle
    // squares start at x 23 on the top and bottom edges and at y 23 on the sides.
    const int h = sw::trunc((r - l) * 0.5), v = sw::trunc((b - t) * 0.5);
    square(l + h - 2, t);
    square(l + h - 2, b - 5);
    square(l, t + v - 2);
    square(r - 5, t + v - 2);
}

QMenu* TGGraphicControl::ObjectMenu() const
{
    // The menu is built at most once and is owned by this object. The const_cast lets the const
    // getter fill it.
    if (!objectMenu) {
        objectMenu = std::make_unique<QMenu>();
        const_cast<TGGraphicControl*>(this)->BuildMenu(*objectMenu);
    }
    return objectMenu.get();
}

void TGGraphicControl::BuildMenu(QMenu& m)
{
    m.addAction(QStringLiteral("Bring To Front"), this, &TGGraphicControl::BringToFront);
    m.addAction(QStringLiteral("Send To Back"), this, &TGGraphicControl::SendToBack);
    // Cut and Delete free this object and this menu with it, so they run once the menu is done
    // with the click that chose them.
    connect(m.addAction(QStringLiteral("Cut")), &QAction::triggered, this, &TGGraphicControl::CutObject,
            Qt::QueuedConnection);
    m.addAction(QStringLiteral("Copy"), this, &TGGraphicControl::CopyObject);
    connect(m.addAction(QStringLiteral("Delete")), &QAction::triggered, this, &TGGraphicControl::DeleteObject,
            Qt::QueuedConnection);
    m.addAction(QStringLiteral("Clone"), this, &TGGraphicControl::Clone);
    m.addSeparator();
    addTicked(
        m, QStringLiteral("Locked"), [this] { ToggleLocked(); }, [this] { return locked; });
    // This entry only ever sets the flag. The menu offers no way to clear it.
    m.addAction(QStringLiteral("Unselectable"), this, [this] { SetUnselectable(true); });
    m.addSeparator();
    m.addAction(QStringLiteral("Center Vertically"), this, &TGGraphicControl::CenterVertically);
    m.addAction(QStringLiteral("Center Horizontally"), this, &TGGraphicControl::CenterHorizontally);
    // The ticks are refreshed whenever the menu is about to show, however it is opened.
    connect(&m, &QMenu::aboutToShow, this, &TGGraphicControl::UpdatePopupChecks);
}

void TGGraphicControl::ShowObjectMenu(const QPoint& globalPos)
{
    QMenu* m = ObjectMenu();
    // The ticks are also set before the popup, in case state changed since the last refresh.
    UpdatePopupChecks();
    sw::popupMenu(*m, globalPos);
}

void TGGraphicControl::BringToFront()
{
    NotifyChanged();
    if (TGBasePanel* panel = Panel()) panel->MoveObjectToFront(this);
}

void TGGraphicControl::SendToBack()
{
    NotifyChanged();
    if (TGBasePanel* panel = Panel()) {
        panel->MoveObjectToBack(this);
        // Sending an object to the back also empties the whole selection.
        panel->SelectionHandle()->ClearSelection();
    }
}

void TGGraphicControl::CutObject()
{
    NotifyChanged();
    if (TGBasePanel* panel = Panel()) panel->ClipboardOperation(ClipboardKind::Cut, this);
}

void TGGraphicControl::CopyObject()
{
    if (TGBasePanel* panel = Panel()) panel->ClipboardOperation(ClipboardKind::Copy, this);
}

void TGGraphicControl::DeleteObject()
{
    NotifyChanged();
    if (TGBasePanel* panel = Panel()) panel->ClipboardOperation(ClipboardKind::Delete, this);
}

TGGraphicControl* TGGraphicControl::Clone()
{
    TGBasePanel* panel = Panel();
    if (!panel) return nullptr;
    TGLabelObjectFiler::CloneObject(*this, *panel);
    // Pending events run before the search. The copy is taken to be the last object in the panel's
    // list whose class is this one's or derived from it. Finding nothing, or only this object,
    // returns nullptr.
    QCoreApplication::processEvents();
    TGGraphicControl* copy = FindNewestOfKind();
    if (!copy || copy == this) return nullptr;
    // The copy sits 25 pixels lower and in front.
    copy->SetTop(Top() + 25);
    copy->BringToFront();
    panel->AfterClone();
    TGHandle* handle = panel->SelectionHandle();
    // The copy takes the original's place in the selection only when the original was selected.
    if (handle->IsSelected(this)) {
        handle->RemoveFromSelection(this);
        handle->AddToSelection(copy);
    }
    panel->AttachObjects();
    NotifyChanged();
    return copy;
}

void TGGraphicControl::CenterVertically()
{
    TGBasePanel* panel = Panel();
    if (!panel) return;
    // Integer halves are used: a panel height of 101 and an object height of 21 give a Top of 50 −
    // 10 = 40.
    SetTop(panel->height() / 2 - Height() / 2);
    NotifyChanged();
    QCoreApplication::processEvents();
    panel->update();
}

void TGGraphicControl::CenterHorizontally()
{
    TGBasePanel* panel = Panel();
    if (!panel) return;
    SetLeft(panel->width() / 2 - Width() / 2);
    NotifyChanged();
    QCoreApplication::processEvents();
    panel->update();
}

TGGraphicControl* TGGraphicControl::FindNewestOfKind() const
{
    const TGBasePanel* panel = Panel();
    if (!panel) return nullptr;
    const auto& objects = panel->Objects();
    // The search walks from the end of the list. inherits() is also true for the same class.
    for (qsizetype i = objects.size() - 1; i >= 0; --i)
        if (objects[i]->metaObject()->inherits(metaObject())) return objects[i];
    return nullptr;
}

QString TGGraphicControl::TrimLeftSpaces(const QString& s)
{
    qsizetype i = 0;
    // Only the space character is trimmed. An empty or all-space string gives an empty one.
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString TGGraphicControl::TrimRightSpaces(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}
