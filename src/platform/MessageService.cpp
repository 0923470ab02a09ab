/*
 * Keeps one process-wide message service, created on first use as the dialog-based one, and lets
 * tests swap it out.
 */
#include "MessageService.h"

#include "DialogMessageService.h"

namespace sw {

namespace {
std::unique_ptr<MessageService>& current()
{
    static std::unique_ptr<MessageService> service = std::make_unique<DialogMessageService>();
    return service;
}
} // namespace

QString messageText(const QString& text)
{
    QString out = text;
    // CRLF first, then a lone CR: "a\r\nb\rc" becomes "a\nb\nc".
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

MessageService& messages()
{
    return *current();
}

std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service)
{
    auto previous = std::move(current());
    // A null replacement puts in a fresh dialog service, so messages() still has an object to
    // return; the caller owns the previous one.
    current() = service ? std::move(service) : std::make_unique<DialogMessageService>();
    return previous;
}

} // namespace sw
