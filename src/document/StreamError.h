#pragma once
// A failure while reading or writing the component stream or a label file. The message is the
// one the user sees ("Stream read error", "Class TGFoo not found", "Cannot create file ...").
#include <QString>
#include <stdexcept>

class StreamError : public std::runtime_error {
public:
    explicit StreamError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

    static StreamError readError() { return StreamError(QStringLiteral("Stream read error")); }
    static StreamError invalidValue() { return StreamError(QStringLiteral("Invalid property value")); }
    static StreamError invalidFormat() { return StreamError(QStringLiteral("Invalid stream format")); }

private:
    QString text;
};
