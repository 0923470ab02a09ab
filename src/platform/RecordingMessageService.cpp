#include "RecordingMessageService.h"

namespace sw {

bool RecordingMessageService::question(const QString& text, const QString&)
{
    records.push_back({"question", text});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

Answer RecordingMessageService::questionWithCancel(const QString& text, const QString&)
{
    if (!choices.empty()) {
        records.push_back({"question", text});
        const Answer answer = choices.front();
        choices.pop_front();
        return answer;
    }
    return question(text, {}) ? Answer::Yes : Answer::No;
}

QStringList RecordingMessageService::texts() const
{
    QStringList out;
    for (const auto& r : records)
        out << r.text;
    return out;
}

} // namespace sw
