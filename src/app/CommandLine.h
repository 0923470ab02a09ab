#pragma once
// The command-line modes that bypass the window (scripts and checks), on the same code paths as
// the window: --version, --dump FILE.SW, --convert IN.SW OUT.SW, --export-pdf FILE.SW OUT.pdf
// [--pages N] [--positions LIST] (the print job on the PDF printer, with the printer nudges of
// SW.INI) and --export-png FILE.SW OUT.png [--zoom PERCENT] (the preview's page).
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace CommandLine {

// Whether the arguments (without the program name) ask for a mode without a window.
bool isBatchMode(const QStringList& args);
// Runs a batch mode; nothing when the arguments are for the window (a file to open, or none).
std::optional<int> run(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace CommandLine
