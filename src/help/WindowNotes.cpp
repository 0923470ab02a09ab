/*
 * Hooks the application's events once. Each window that is not a popup or tooltip gets its notes
 * when shown, and a right-click on a standard control opens a menu that ends with "What's this?".
 * Attach builds a window's TODSHelp from the notes files of its class chain plus the common file.
 * ControlFor decides which control a click means. The handler that install registers sends a
 * request for a control to WhatsThis, and a request without one to what's-this mode.
 */
#include "WindowNotes.h"

#include "TODSHelp.h"
#include "platform/Help.h"
#include "platform/MenuPopup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

// The notes are a resource of this (static) library, so they are registered on first use.
static void registerNotes()
{
    // A function-local static runs the lambda only once, even under concurrent first calls, so the
    // resource is registered a single time.
    static const bool done = [] {
        Q_INIT_RESOURCE(notes);
        return true;
    }();
    (void)done;
}

namespace {

QString readNotes(const QString& name)
{
    registerNotes();
    // A class without a notes file reads as an empty string.
    QFile file(QStringLiteral(":/notes/%1.notes").arg(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "@MaxWidth: 200" in a notes file narrows that window's notes.
int maxWidthIn(const QString& notes, int fallback)
{
    for (const QString& line : notes.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("@MaxWidth:"))) return line.mid(10).trimmed().toInt();
    return fallback;
}

QLineEdit* innerEdit(QWidget* control)
{
    return control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void WindowNotes::install()
{
    // A second call finds the watcher and returns, so the filter and the handler are installed
    // once.
    static WindowNotes* watcher = nullptr;
    if (watcher) return;
    watcher = new WindowNotes(qApp);
    qApp->installEventFilter(watcher);
    sw::setWhatsThisHandler([](QWidget* window, QWidget* control) {
        if (!window) return;
        TODSHelp& help = Attach(window);
        if (control)
            help.WhatsThis(control);
        else
            help.EnterWhatsThisMode();
    });
}

TODSHelp& WindowNotes::Attach(QWidget* window)
{
    if (TODSHelp* help = TODSHelp::Of(window)) return *help;
    auto* help = new TODSHelp(window);
    // A window shares the notes of the window class it is built on (the texture pickers do).
    for (const QMetaObject* meta = window->metaObject(); meta; meta = meta->superClass()) {
        const QString className = QString::fromLatin1(meta->className());
        help->HelpText.Append(HelpTextList::FromNotes(readNotes(className)));
        if (meta == window->metaObject()) help->MaxWidth = maxWidthIn(readNotes(className), help->MaxWidth);
    }
    help->HelpText.Append(HelpTextList::FromNotes(readNotes(QStringLiteral("common"))));
    return *help;
}

QWidget* WindowNotes::ControlFor(QWidget* clicked)
{
    // Climbs from the clicked widget toward its window, and the first widget that decides wins.
    // Reaching the window gives null. A widget with a non-default menu policy, or a class name not
    // starting with Q, stops the search.
    for (QWidget* w = clicked; w && !w->isWindow(); w = w->parentWidget()) {
        // The program's own widgets (the design panel, its objects) keep their own menus.
        if (w->contextMenuPolicy() != Qt::DefaultContextMenu || w->metaObject()->className()[0] != 'Q')
            return nullptr;
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QLineEdit*>(w) &&
            (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
            return parent;
        if (qobject_cast<QScrollBar*>(w)) return nullptr; // keeps its scrolling menu
        // A click on an item view's viewport names the view, whose object name keys the note.
        if (auto* view = qobject_cast<QAbstractItemView*>(parent); view && view->viewport() == w) return view;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            return w;
    }
    return nullptr;
}

QMenu* WindowNotes::MenuFor(QWidget* control, const QPoint& localPos)
{
    QMenu* menu = nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        menu = edit->createStandardContextMenu();
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        menu = text->createStandardContextMenu(localPos);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        menu = plain->createStandardContextMenu(localPos);
    else if (QLineEdit* inner = innerEdit(control);
             inner && (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)))
        menu = inner->createStandardContextMenu();
    // A control without standard edit commands gets an empty menu. Otherwise a separator sets the
    // item apart from the edit commands.
    if (!menu)
        menu = new QMenu;
    else
        menu->addSeparator();
    QAction* whatsThis = menu->addAction(QStringLiteral("What's this?"));
    whatsThis->setObjectName(QStringLiteral("WhatsThisMenu"));
    // The control is the connection's context, so the connection goes away when the control is
    // deleted.
    QObject::connect(whatsThis, &QAction::triggered, control, [control] { sw::showWhatsThis(control); });
    return menu;
}

bool WindowNotes::showMenu(QWidget* clicked, QContextMenuEvent* event)
{
    QWidget* control = ControlFor(clicked);
    if (!control) return false;
    QMenu* menu = MenuFor(control, control->mapFromGlobal(event->globalPos()));
    // The menu is built new for each right-click and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    sw::popupMenu(*menu, event->globalPos());
    return true;
}

bool WindowNotes::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Show arrives each time a window is shown, but Attach returns the existing notes after the
    // first. A handled ContextMenu is swallowed so the widget does not open its own menu as well.
    if (event->type() == QEvent::Show && widget->isWindow() && widget->windowType() != Qt::Popup &&
        widget->windowType() != Qt::ToolTip)
        Attach(widget);
    else if (event->type() == QEvent::ContextMenu && !widget->isWindow())
        return showMenu(widget, static_cast<QContextMenuEvent*>(event));
    return false;
}
