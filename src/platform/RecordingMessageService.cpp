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

QStringList RecordingMessageService::texts() const
{
    QStringList out;
    for (const auto& r : records) out << r.text;
    return out;
}

} // namespace sw
