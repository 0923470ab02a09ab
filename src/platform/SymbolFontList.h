#pragma once
// The installed outline fonts with a symbol character set (their characters stand at codes 32 to
// 255 in place of letters), as fontconfig knows them: the system's faces and the program's own.
#include <QStringList>
#include <optional>

namespace sw {

// Family names, sorted, each once.
QStringList installedSymbolFonts();
// Tests replace the answer (nothing returns to fontconfig's).
void setSymbolFontsForTests(std::optional<QStringList> families);

} // namespace sw
