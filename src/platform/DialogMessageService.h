#pragma once
// The real message boxes, modal over the active window.
#include "MessageService.h"

namespace sw {

class DialogMessageService : public MessageService {
public:
    void information(const QString& text, const QString& caption = QStringLiteral("Information")) override;
    bool question(const QString& text, const QString& caption) override;
    Answer questionWithCancel(const QString& text, const QString& caption) override;
    void error(const QString& text) override;
    void beep() override;
};

} // namespace sw
