/*
 * Passes every event to QApplication::notify and catches any exception a handler lets escape,
 * reporting its text in the error box (or a fixed message for non-standard exceptions).
 */
#include "StickwellApplication.h"

#include "MessageService.h"

#include <exception>

namespace sw {

StickwellApplication::StickwellApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Stickwell"));
}

bool StickwellApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        messages().error(QString::fromUtf8(e.what()));
    } catch (...) {
        messages().error(QStringLiteral("An unexpected error occurred."));
    }
    // A caught exception marks the event as not handled.
    return false;
}

} // namespace sw
