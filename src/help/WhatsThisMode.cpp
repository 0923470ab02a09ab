/*
 * Runs a single what's-this mode at a time: Start ends any running one, and the new mode filters
 * every application event, shows the question-mark cursor and remembers the focused control. A
 * left click hands the widget under the mouse to its window's notes. Esc, another mouse button or
 * the program losing activation ends the mode with OnHelpDone.
 */
#include "WhatsThisMode.h"

#include "TODSHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {
// The one live mode. The destructor clears it, so Active and Cancel only ever see a mode that has
// not finished.
WhatsThisMode* running = nullptr;
} // namespace

WhatsThisMode::WhatsThisMode(TODSHelp& help) : help(&help), activeControl(QApplication::focusWidget())
{
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

WhatsThisMode::~WhatsThisMode()
{
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    running = nullptr;
}

void WhatsThisMode::Start(TODSHelp& help)
{
    if (running) running->finish(true);
    running = new WhatsThisMode(help);
}

bool WhatsThisMode::Active()
{
    return running != nullptr;
}

void WhatsThisMode::Cancel()
{
    if (running) running->finish(true);
}

void WhatsThisMode::finish(bool raiseDone)
{
    QPointer<TODSHelp> asked = help;
    if (activeControl) activeControl->setFocus();
    // Deleting before emitting lets a slot of OnHelpDone start a new mode without meeting this
    // one. No member may be touched after this line, which is why the help pointer was copied
    // first.
    delete this;
    if (raiseDone && asked) emit asked->OnHelpDone();
}

void WhatsThisMode::chooseAt(const QPoint& globalPos)
{
    QPointer<TODSHelp> asked = help;
    // Disabled controls answer too: what they are for is worth knowing while they wait.
    QWidget* control = QApplication::widgetAt(globalPos);
    finish(false);
    if (!asked) return;
    QWidget* window = control ? control->window() : nullptr;
    TODSHelp* notes = window && window->isEnabled() ? TODSHelp::Of(window) : nullptr;
    if (notes)
        notes->WhatsThis(control);
    else
        emit asked->OnHelpDone();
}

bool WhatsThisMode::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ApplicationDeactivate:
        finish(true);
        return false;
    case QEvent::Shortcut:
        return true; // menu and button shortcuts wait too
    default:
        break;
    }
    if (!watched->isWidgetType()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            chooseAt(mouse->globalPosition().toPoint());
        else
            finish(true);
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) finish(true);
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
