#pragma once
// The folder that holds SW.INI, label files, "Clipbrd.tmp", scratch files and an optional SWTPL.dat:
// STICKWELL_HOME if set; else, for an installed program, the user's data folder
// ($XDG_DATA_HOME or ~/.local/share, then "Stickwell"); else the executable's folder when writable
// (a program run from its build folder); else the user's data folder.
#include <QString>

namespace sw {

// With a trailing slash; created on first use.
QString programDirectory();
// Forgets the cached choice (tests change STICKWELL_HOME).
void resetProgramDirectory();

// A folder of data shipped with the program (e.g. "bmbrush"): beside the executable in the build
// folder, in <prefix>/share/stickwell once installed. Empty when neither exists.
QString programDataFolder(const QString& name);
// True for a program installed under a prefix (its share/stickwell folder exists).
bool isInstalledProgram();

} // namespace sw
