#pragma once
// Test double for MessageService: records every message and answers questions from a script.
#include "MessageService.h"

#include <QStringList>
#include <deque>

namespace sw {

class RecordingMessageService : public MessageService {
public:
    struct Record {
        QString kind; // "information", "question", "error", "beep"
        QString text;
        QString caption = {};
    };

    void information(const QString& text, const QString& caption = QStringLiteral("Information")) override
    {
        records.push_back({"information", text, caption});
    }
    bool question(const QString& text, const QString& caption) override;
    // Takes the next of `choices`; else the next of `answers` (Yes or No); else No, as `question`.
    Answer questionWithCancel(const QString& text, const QString& caption) override;
    void error(const QString& text) override { records.push_back({"error", text, QStringLiteral("Error")}); }
    void beep() override { records.push_back({"beep", {}, {}}); }

    QStringList texts() const;
    std::deque<bool> answers;   // next answers to questions; No when empty
    std::deque<Answer> choices; // next answers to questions that offer Cancel
    std::vector<Record> records;
};

} // namespace sw
