#pragma once
// The quick-tips assistant's questions and answers as the main window holds them.
#include <QStringList>

namespace sw {

struct AssistantTopics {
    QStringList questions;
    QStringList answers; // answer i belongs to question i
};

// The ten topics the program ships with.
AssistantTopics shippedAssistantTopics();

} // namespace sw
