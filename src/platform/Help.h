#pragma once
// Opening the help window at a numbered topic. The help window itself lives higher up (help/), so
// it installs itself here; until then, and in tests, a request is only logged. Tests install a
// handler to see which topic a Help button asked for.
#include <functional>

class QWidget;

namespace sw {

using HelpTopicHandler = std::function<void(int topic)>;

// Topic 0 stands for the contents page.
void showHelpTopic(int topic);
void showHelpContents();
// Installs a handler and returns the previous one; an empty handler restores the logging default.
HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler);

// What's-this mode for a window (its mouse-help button), and "What's this?" for one control. The
// help folder installs the real ones; until then the requests are only logged.
using WhatsThisHandler = std::function<void(QWidget* window, QWidget* control)>;
void enterWhatsThisMode(QWidget* window);
void showWhatsThis(QWidget* control);
// control is null for the mode; returns the previous handler.
WhatsThisHandler setWhatsThisHandler(WhatsThisHandler handler);

} // namespace sw
