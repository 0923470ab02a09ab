#pragma once
// The recent-files list: the files opened or saved last, most recent first, shown at the end of
// the File menu as "&1 name", "&2 name"... and kept in one section of an initialisation file as
// "F0" (most recent), "F1"... The owner decides when to save; with AutoSave the list also saves
// itself when destroyed.
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <cstdint>

class QAction;
class QMenu;
class TMRUMenuItem;

class TMRUFileList : public QObject {
    Q_OBJECT
public:
    explicit TMRUFileList(QObject* owner = nullptr);
    ~TMRUFileList() override;

    uint8_t Maximum() const { return maximum; }
    // Lowering it drops the entries beyond the new maximum.
    void SetMaximum(uint8_t value);
    bool RemoveOnClick() const { return removeOnClick; }
    void SetRemoveOnClick(bool value) { removeOnClick = value; }
    bool UseSubmenu() const { return useSubmenu; }
    void SetUseSubmenu(bool value);
    QString SubmenuName() const { return submenuName; }
    void SetSubmenuName(const QString& value);
    QMenu* FileMenu() const { return fileMenu; }
    void SetFileMenu(QMenu* menu);
    bool AutoSave() const { return autoSave; }
    void SetAutoSave(bool value) { autoSave = value; }
    QString AutoSaveName() const { return autoSaveName; }
    void SetAutoSaveName(const QString& value) { autoSaveName = value; }
    QString AutoSaveKey() const { return autoSaveKey; }
    void SetAutoSaveKey(const QString& value) { autoSaveKey = value; }

    const QStringList& Items() const { return items; }
    // To the top; a name already listed (ignoring case) moves there instead. A name that cannot be
    // kept on one line of the file is not listed.
    void AddItem(const QString& fileName);
    // 0-based.
    void RemoveItem(int index);
    void Clear();

    // From and to the section AutoSaveKey of the file AutoSaveName. Saving throws IniWriteError.
    void Load();
    void Save() const;

    void RebuildMenu();
    // What a click on the menu entry with this 1-based number does.
    void ItemClicked(int itemNumber);
    // The menu entries, in list order (for the owner and the tests).
    QList<TMRUMenuItem*> MenuItems() const;

signals:
    void MRUItemClick(TMRUMenuItem* sender, const QString& fileName);

private:
    void removeMenuEntries();
    void trim();

    uint8_t maximum = 5;
    bool removeOnClick = true;
    bool useSubmenu = false;
    QString submenuName = QStringLiteral("Reopen");
    QPointer<QMenu> fileMenu;
    bool autoSave = true;
    QString autoSaveName = QStringLiteral("\\Software\\My Application");
    QString autoSaveKey = QStringLiteral("MRU Items");
    QStringList items;
    // What RebuildMenu added to the File menu.
    QList<QPointer<QAction>> added;
    QPointer<QMenu> submenu;
    bool loaded = false;
};
