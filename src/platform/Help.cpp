#include "Help.h"

#include <QLoggingCategory>

namespace sw {

namespace {
Q_LOGGING_CATEGORY(helpLog, "stickwell.help")

HelpTopicHandler& current()
{
    static HelpTopicHandler handler;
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

} // namespace sw
