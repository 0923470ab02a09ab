/*
 * Keeps recent file names in items, most recent first and never more than maximum, and mirrors
 * them in the File menu. Every change to the list or to its menu settings calls RebuildMenu.
 * RebuildMenu removes everything it added before, then appends a separator, a submenu when one is
 * enabled, and one numbered entry per file. A click goes through ItemClicked, which may drop the
 * entry and then emits MRUItemClick.
 */
#include "TMRUFileList.h"

#include "TMRUMenuItem.h"
#include "platform/IniFile.h"

#include <QMenu>

TMRUFileList::TMRUFileList(QObject* owner) : QObject(owner) {}

TMRUFileList::~TMRUFileList()
{
    // The list saves itself on destruction only after Load has run, so a list that was never
    // loaded does not erase the stored section.
    if (!autoSave || !loaded) return;
    try {
        Save();
    } catch (const std::exception&) {
        // Nothing can be reported while the owner is going away.
    }
}

void TMRUFileList::SetMaximum(uint8_t value)
{
    if (value == maximum) return;
    maximum = value;
    trim();
    RebuildMenu();
}

void TMRUFileList::SetUseSubmenu(bool value)
{
    if (value == useSubmenu) return;
    useSubmenu = value;
    RebuildMenu();
}

void TMRUFileList::SetSubmenuName(const QString& value)
{
    if (value == submenuName) return;
    submenuName = value;
    RebuildMenu();
}

void TMRUFileList::SetFileMenu(QMenu* menu)
{
    if (menu == fileMenu) return;
    removeMenuEntries();
    fileMenu = menu;
    RebuildMenu();
}

void TMRUFileList::trim()
{
    while (items.size() > maximum)
        items.removeLast();
}

void TMRUFileList::AddItem(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('\n')) || fileName.contains(QLatin1Char('\r')))
        return;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The match ignores case: adding A.LBL while a.lbl is listed moves that entry to the top
        // under the new spelling.
        if (items[i].compare(fileName, Qt::CaseInsensitive) == 0) {
            items.removeAt(i);
            break;
        }
    }
    items.prepend(fileName);
    trim();
    RebuildMenu();
}

void TMRUFileList::RemoveItem(int index)
{
    if (index < 0 || index >= items.size()) return;
    items.removeAt(index);
    RebuildMenu();
}

void TMRUFileList::Clear()
{
    items.clear();
    RebuildMenu();
}

void TMRUFileList::Load()
{
    const sw::IniFile ini(autoSaveName);
    items.clear();
    for (const auto& entry : ini.readSectionValues(autoSaveKey)) {
        // A hand-edited file may list more than the menu can take, or blank entries.
        if (entry.second.isEmpty()) continue;
        if (items.size() >= maximum) break;
        items.append(entry.second);
    }
    loaded = true;
    RebuildMenu();
}

void TMRUFileList::Save() const
{
    sw::IniFile ini(autoSaveName);
    // The section is erased first, so entries beyond the current count do not linger; for example,
    // an old F4 is removed after the list shrank to three.
    ini.eraseSection(autoSaveKey);
    for (qsizetype i = 0; i < items.size(); ++i)
        ini.writeString(autoSaveKey, QStringLiteral("F%1").arg(i), items[i]);
    ini.save();
}

void TMRUFileList::removeMenuEntries()
{
    for (const QPointer<QAction>& action : added) {
        if (!action) continue;
        if (fileMenu) fileMenu->removeAction(action);
        // Deleted later: the entry being clicked may be the one removed.
        action->deleteLater();
    }
    added.clear();
    if (submenu) {
        if (fileMenu) fileMenu->removeAction(submenu->menuAction());
        submenu->deleteLater();
    }
    submenu = nullptr;
}

void TMRUFileList::RebuildMenu()
{
    removeMenuEntries();
    if (!fileMenu || items.isEmpty()) return;
    // The separator is recorded in added as well, so the next rebuild removes it.
    added.append(fileMenu->addSeparator());
    QMenu* target = fileMenu;
    if (useSubmenu) {
        submenu = new QMenu(submenuName, fileMenu);
        fileMenu->addMenu(submenu);
        target = submenu;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const int number = int(i) + 1;
        // An "&" in a file name is shown, not taken as the entry's key.
        QString name = items[i];
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Entry 1 for a&b.lbl reads "&1 a&&b.lbl", so 1 becomes its key and the ampersand is
        // shown.
        auto* item = new TMRUMenuItem(number, QStringLiteral("&%1 %2").arg(number).arg(name), target);
        // The lambda captures only the number, so ItemClicked looks up the name in items when the
        // entry is clicked.
        connect(item, &QAction::triggered, this, [this, number] { ItemClicked(number); });
        target->addAction(item);
        added.append(item);
    }
}

QList<TMRUMenuItem*> TMRUFileList::MenuItems() const
{
    QList<TMRUMenuItem*> out;
    for (const QPointer<QAction>& action : added)
        if (auto* item = qobject_cast<TMRUMenuItem*>(action.data())) out.append(item);
    return out;
}

void TMRUFileList::ItemClicked(int itemNumber)
{
    if (itemNumber < 1 || itemNumber > items.size()) return;
    const QString fileName = items[itemNumber - 1];
    TMRUMenuItem* sender = nullptr;
    for (TMRUMenuItem* item : MenuItems())
        if (item->ItemNumber() == itemNumber) sender = item;
    if (removeOnClick) RemoveItem(itemNumber - 1);
    emit MRUItemClick(sender, fileName);
}
