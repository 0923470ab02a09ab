/*
 * Captures both output streams as strings; a missing exit code becomes -1.
 */
#include "CommandLineRun.h"

#include "app/CommandLine.h"

#include <QTextStream>

Outcome run(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const auto code = CommandLine::run(args, o, e);
    return {code.value_or(-1), out, err};
}
