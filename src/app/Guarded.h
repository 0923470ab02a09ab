#pragma once
// Runs a command and shows any error it raises in the error box, as the program's general error
// report does. Commands are run through here because an exception must not pass through Qt's
// signal delivery.
#include "platform/MessageService.h"

#include <exception>
#include <utility>

template <class Command> void guarded(Command&& command)
{
    try {
        std::forward<Command>(command)();
    } catch (const std::exception& e) {
        sw::messages().error(QString::fromUtf8(e.what()));
    } catch (...) {
        sw::messages().error(QStringLiteral("An unexpected error occurred."));
    }
}
