#pragma once
// The design panel's right-click menu (also the handle's menu for clicks that are not on a single
// selected object): z-order, clipboard, align, centre, lock, selectability, select all and font.
// Which entries are enabled is worked out each time the menu opens.
#include <QMenu>

class TGBasePanel;

class TGPanelMenu : public QMenu {
    Q_OBJECT
public:
    explicit TGPanelMenu(TGBasePanel& panel);

    void UpdateEnabled();
    // The entry with that caption; nothing if there is none.
    QAction* Entry(const QString& caption) const;

    // The commands.
    void BringToFront();
    void SendToBack();
    void AlignLeft();
    void AlignRight();
    void AlignTops();
    void AlignBottoms();
    void CenterVertically();
    void CenterHorizontally();
    void LockAll(bool locked);
    void MarkAll(bool unselectable);
    void SelectAll();
    void ChooseFont();

private:
    QAction* add(const QString& caption, void (TGPanelMenu::*command)());
    template <class F> QAction* add(const QString& caption, F command);

    TGBasePanel& panel;
    QList<QAction*> needSelection;
    QList<QAction*> needObjects;
    QAction* pasteItem = nullptr;
};
