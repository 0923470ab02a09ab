#pragma once
// Gives every window of the program its what's-this notes and every control its "What's this?"
// menu item. The notes of a window are written once, in resources/notes/<window class>.notes (the
// buttons every dialog shares in common.notes); a window gets them when it is first shown.
#include "HelpTextList.h"

#include <QObject>

class TODSHelp;
class QContextMenuEvent;
class QMenu;
class QWidget;

class WindowNotes : public QObject {
    Q_OBJECT
public:
    // Watches the program's windows and routes the mouse-help buttons and "What's this?" here.
    static void install();

    // The window's notes, made the first time from the notes files of its class and the classes it
    // is built on, then the shared ones.
    static TODSHelp& Attach(QWidget* window);
    // The widget whose note a right-click on `clicked` asks for: the spin box or combo box around
    // an inner edit, an item view around its viewport; null for widgets with menus of their own.
    static QWidget* ControlFor(QWidget* clicked);
    // The control's right-click menu with "What's this?" at its end (the edit commands first for
    // text boxes). The caller owns it.
    static QMenu* MenuFor(QWidget* control, const QPoint& localPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool showMenu(QWidget* clicked, QContextMenuEvent* event);
};
