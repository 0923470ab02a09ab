#pragma once
// Opening the help window at a numbered topic. The help window itself lives higher up (help/), so
// it installs itself here; until then, and in tests, a request is only logged. Tests install a
// handler to see which topic a Help button asked for.
#include <functional>

namespace sw {

using HelpTopicHandler = std::function<void(int topic)>;

// Topic 0 stands for the contents page.
void showHelpTopic(int topic);
void showHelpContents();
// Installs a handler and returns the previous one; an empty handler restores the logging default.
HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler);

} // namespace sw
