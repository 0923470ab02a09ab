#pragma once
// Errors of the report canvas. ReportError carries a message for the user ("Invalid method call.
// ReportPrinter is not printing."); ReportAbort is the silent error that unwinds a print loop after
// the job was aborted, and Execute swallows it.
#include <QString>
#include <stdexcept>

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

    static ReportError notPrinting()
    {
        return ReportError(QStringLiteral("Invalid method call.  ReportPrinter is not printing."));
    }
    static ReportError alreadyPrinting()
    {
        return ReportError(QStringLiteral("Invalid method call.  ReportPrinter already printing."));
    }

private:
    QString text;
};

class ReportAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
