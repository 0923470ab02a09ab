#pragma once
// The command-line modes that bypass the window (scripts and checks), on the same code paths as
// the window: --version, --dump FILE.SW, --convert IN.SW OUT.SW.
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace CommandLine {

// Whether the arguments (without the program name) ask for a mode without a window.
bool isBatchMode(const QStringList& args);
// Runs a batch mode; nothing when the arguments are for the window (a file to open, or none).
std::optional<int> run(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace CommandLine
