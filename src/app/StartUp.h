#pragma once
// What the program does once before its window exists.
#include <QString>

class StartUp {
public:
    static constexpr const char* WineFontFolder = "/usr/share/wine/fonts";

    // A preferences file kept under the older name "sw2.ini" (any case) becomes SW.INI, unless the
    // directory holds one already. True when a file was renamed.
    static bool renameOldPreferences(const QString& directory);
    // The symbol and dialog fonts of Windows designs (Wingdings, Symbol, Webdings, MS Sans Serif)
    // from the Wine package, which the system's font list does not include. Returns how many
    // font files were added.
    static int registerWineFonts(const QString& folder = QString::fromLatin1(WineFontFolder));
};
