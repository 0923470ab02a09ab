/*
 * Builds the panel's context menu of command actions. Each action is connected to a TGPanelMenu
 * method or to a panel clipboard call. Actions are sorted into two lists, those that need a
 * selection and those that need any object on the panel, plus the Paste item. UpdateEnabled runs
 * on aboutToShow and enables each entry from the handle's selection count, the panel's object list
 * and whether the clipboard file exists. The commands act on the selection handle's current list
 * or on every panel object.
 */
#include "TGPanelMenu.h"

#include "CommonDialogs.h"
#include "TGBasePanel.h"
#include "TGGraphicControl.h"
#include "TGHandle.h"

#include <QFile>

TGPanelMenu::TGPanelMenu(TGBasePanel& panel) : panel(panel)
{
    // Each clipboard entry captures its own kind by value. The panel is captured by reference, so
    // the panel must outlive the menu.
    const auto clipboard = [&panel](ClipboardKind kind) {
        return [&panel, kind] { panel.ClipboardOperation(kind); };
    };
    needSelection << add(QStringLiteral("Bring To Front"), &TGPanelMenu::BringToFront)
                  << add(QStringLiteral("Send To Back"), &TGPanelMenu::SendToBack);
    addSeparator();
    needSelection << add(QStringLiteral("Cut"), clipboard(ClipboardKind::Cut))
                  << add(QStringLiteral("Copy"), clipboard(ClipboardKind::Copy));
    // Paste is enabled on its own rule, the clipboard file's presence, not on the selection.
    pasteItem = add(QStringLiteral("Paste"), clipboard(ClipboardKind::Paste));
    addSeparator();
    needSelection << add(QStringLiteral("Delete"), clipboard(ClipboardKind::Delete));
    addSeparator();
    needSelection << add(QStringLiteral("Align Left"), &TGPanelMenu::AlignLeft)
                  << add(QStringLiteral("Align Right"), &TGPanelMenu::AlignRight)
                  << add(QStringLiteral("Align Tops"), &TGPanelMenu::AlignTops)
                  << add(QStringLiteral("Align Bottoms"), &TGPanelMenu::AlignBottoms);
    addSeparator();
    needSelection << add(QStringLiteral("Center Vertically"), &TGPanelMenu::CenterVertically)
                  << add(QStringLiteral("Center Horizontally"), &TGPanelMenu::CenterHorizontally);
    addSeparator();
    needObjects << add(QStringLiteral("Lock All"), [this] { LockAll(true); })
                << add(QStringLiteral("Unlock All"), [this] { LockAll(false); });
    addSeparator();
    // These entries and Select All go on neither list, so they are always enabled.
    add(QStringLiteral("Mark All Selectable"), [this] { MarkAll(false); });
    add(QStringLiteral("Mark All Unselectable"), [this] { MarkAll(true); });
    add(QStringLiteral("Select All"), &TGPanelMenu::SelectAll);
    addSeparator();
    needSelection << add(QStringLiteral("Font"), &TGPanelMenu::ChooseFont);
    connect(this, &QMenu::aboutToShow, this, &TGPanelMenu::UpdateEnabled);
}

QAction* TGPanelMenu::add(const QString& caption, void (TGPanelMenu::*command)())
{
    // Wraps a member command in a lambda so both overloads connect the same way.
    return add(caption, [this, command] { (this->*command)(); });
}

template <class F> QAction* TGPanelMenu::add(const QString& caption, F command)
{
    QAction* action = addAction(caption);
    // With the menu as context object, Qt removes the connection when the menu is destroyed.
    connect(action, &QAction::triggered, this, command);
    return action;
}

QAction* TGPanelMenu::Entry(const QString& caption) const
{
    // Returns the first action whose text matches exactly.
    for (QAction* a : actions())
        if (a->text() == caption) return a;
    return nullptr;
}

void TGPanelMenu::UpdateEnabled()
{
    const bool selection = panel.SelectionHandle()->SelectedCount() > 0;
    const bool anyObject = !panel.Objects().isEmpty();
    for (QAction* a : needSelection)
        a->setEnabled(selection);
    for (QAction* a : needObjects)
        a->setEnabled(anyObject);
    pasteItem->setEnabled(QFile::exists(panel.ClipboardFile()));
}

void TGPanelMenu::BringToFront()
{
    panel.SelectionHandle()->BringSelectionToFront();
    panel.FireLabelChanged();
}

void TGPanelMenu::SendToBack()
{
    TGHandle* handle = panel.SelectionHandle();
    handle->SendSelectionToBack();
    // Unlike Bring To Front, the selection is cleared afterwards.
    handle->ClearSelection();
    panel.FireLabelChanged();
}

// The align commands ignore Locked and start from the panel's far edge, so objects beyond it are
// pulled back onto the label.
void TGPanelMenu::AlignLeft()
{
    panel.FireLabelChanged();
    // auto drops the reference, so this is a copy of the selection list.
    const auto selected = panel.SelectionHandle()->Selection();
    int left = panel.width();
    for (const TGGraphicControl* o : selected)
        left = std::min(left, o->Left());
    for (TGGraphicControl* o : selected)
        o->SetLeft(left);
    panel.update();
}

void TGPanelMenu::AlignRight()
{
    panel.FireLabelChanged();
    const auto selected = panel.SelectionHandle()->Selection();
    int right = 0;
    for (const TGGraphicControl* o : selected)
        right = std::max(right, o->Left() + o->Width());
    for (TGGraphicControl* o : selected)
        o->SetLeft(right - o->Width());
    panel.update();
}

void TGPanelMenu::AlignTops()
{
    panel.FireLabelChanged();
    const auto selected = panel.SelectionHandle()->Selection();
    int top = panel.height();
    for (const TGGraphicControl* o : selected)
        top = std::min(top, o->Top());
    for (TGGraphicControl* o : selected)
        o->SetTop(top);
    panel.update();
}

void TGPanelMenu::AlignBottoms()
{
    panel.FireLabelChanged();
    const auto selected = panel.SelectionHandle()->Selection();
    int bottom = 0;
    for (const TGGraphicControl* o : selected)
        bottom = std::max(bottom, o->Top() + o->Height());
    for (TGGraphicControl* o : selected)
        o->SetTop(bottom - o->Height());
    panel.update();
}

void TGPanelMenu::CenterVertically()
{
    const auto selected = panel.SelectionHandle()->Selection();
    for (TGGraphicControl* o : selected)
        o->CenterVertically();
}

void TGPanelMenu::CenterHorizontally()
{
    const auto selected = panel.SelectionHandle()->Selection();
    for (TGGraphicControl* o : selected)
        o->CenterHorizontally();
}

void TGPanelMenu::LockAll(bool locked)
{
    for (TGGraphicControl* o : panel.Objects())
        if (o->Locked() != locked) o->SetLocked(locked);
}

void TGPanelMenu::MarkAll(bool unselectable)
{
    // Iterates a copy of the panel's object list.
    for (TGGraphicControl* o : QList<TGGraphicControl*>(panel.Objects()))
        o->SetUnselectable(unselectable);
}

void TGPanelMenu::SelectAll()
{
    panel.SelectAll();
}

void TGPanelMenu::ChooseFont()
{
    // The dialog starts from the panel's font; a cancelled dialog changes nothing.
    const auto chosen = sw::chooseFont(panel.PanelFont());
    if (!chosen) return;
    const auto selected = panel.SelectionHandle()->Selection();
    for (TGGraphicControl* o : selected)
        o->SetObjectFont(*chosen);
    // A new font is a change to save like any other.
    if (!selected.isEmpty()) selected.first()->NotifyChanged();
}
