#pragma once
// Every user-facing message goes through this one service: the information box (caption
// "Information"), the Yes/No question box and the error box. Tests install a recording double.
#include <QString>
#include <memory>

namespace sw {

// The answer to a question that also offers Cancel. Escape and the box's close button give Cancel.
enum class Answer { Yes, No, Cancel };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void information(const QString& text, const QString& caption = QStringLiteral("Information")) = 0;
    // True for Yes.
    virtual bool question(const QString& text, const QString& caption = QStringLiteral("Confirm")) = 0;
    // Yes / No / Cancel, for questions asked before something the user made could be thrown away:
    // only an explicit No may discard it.
    virtual Answer questionWithCancel(const QString& text, const QString& caption) = 0;
    virtual void error(const QString& text) = 0;
    virtual void beep() = 0;
};

// "\r" in the program's texts is a line break in a message box.
QString messageText(const QString& text);

MessageService& messages();
// Installs a service and returns the previous one (the default shows real dialogs).
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service);

} // namespace sw
