/*
 * Scripted answers for tests: question records each call and pops the next scripted bool,
 * answering No once the script runs out.
 */
#include "RecordingMessageService.h"

namespace sw {

bool RecordingMessageService::question(const QString& text, const QString& caption)
{
    records.push_back({"question", text, caption});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

Answer RecordingMessageService::questionWithCancel(const QString& text, const QString& caption)
{
    // A scripted choice wins and is recorded here; otherwise question records the call, so each
    // call leaves exactly one record.
    if (!choices.empty()) {
        records.push_back({"question", text, caption});
        const Answer answer = choices.front();
        choices.pop_front();
        return answer;
    }
    return question(text, caption) ? Answer::Yes : Answer::No;
}

QStringList RecordingMessageService::texts() const
{
    QStringList out;
    for (const auto& r : records)
        out << r.text;
    return out;
}

} // namespace sw
