/*
 * Help requests go to handlers installed at run time, each kept in its own function-local static.
 * When no handler is installed, the request is only logged under stickwell.help. The setters swap
 * in the new handler and return the previous one. Topic 0 is the contents.
 */
#include "Help.h"

#include <QLoggingCategory>
#include <QWidget>

namespace sw {

namespace {
Q_LOGGING_CATEGORY(helpLog, "stickwell.help")

HelpTopicHandler& current()
{
    static HelpTopicHandler handler;
    return handler;
}
WhatsThisHandler& whatsThis()
{
    static WhatsThisHandler handler;
    return handler;
}
} // namespace

void showHelpTopic(int topic)
{
    if (current())
        current()(topic);
    else
        qCInfo(helpLog) << "help topic" << topic << "requested; no help window installed";
}

void showHelpContents()
{
    showHelpTopic(0);
}

HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler)
{
    HelpTopicHandler previous = std::move(current());
    current() = std::move(handler);
    return previous;
}

void enterWhatsThisMode(QWidget* window)
{
    if (whatsThis())
        whatsThis()(window, nullptr);
    else
        qCInfo(helpLog) << "what's-this mode requested; no notes installed";
}

void showWhatsThis(QWidget* control)
{
    // A null control is logged rather than passed on, even when a handler is installed.
    if (whatsThis() && control)
        whatsThis()(control->window(), control);
    else
        qCInfo(helpLog) << "what's-this note requested; no notes installed";
}

WhatsThisHandler setWhatsThisHandler(WhatsThisHandler handler)
{
    WhatsThisHandler previous = std::move(whatsThis());
    whatsThis() = std::move(handler);
    return previous;
}

} // namespace sw
