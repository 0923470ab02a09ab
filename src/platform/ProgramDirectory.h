#pragma once
// The folder that holds SW.INI, label files, "Clipbrd.tmp", scratch files and an optional SWTPL.dat:
// STICKWELL_HOME if set; else the executable's folder when writable; else ~/.local/share/Stickwell.
#include <QString>

namespace sw {

// With a trailing slash; created on first use.
QString programDirectory();
// Forgets the cached choice (tests change STICKWELL_HOME).
void resetProgramDirectory();

} // namespace sw
