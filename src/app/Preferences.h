#pragma once
// The user's settings kept in SW.INI in the program directory: the units of the user-defined
// layout dialog, the default font for new objects, whether hints are shown, and the four printer
// nudges. Missing keys and unreadable numbers give the defaults below.
#include "platform/PrinterNudges.h"

#include <QString>

namespace sw {
class IniFile;
}

// The default font as SW.INI keeps it; strike-out is neither stored nor changed.
struct DefaultFontSettings {
    QString Name = QStringLiteral("Arial");
    int Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const DefaultFontSettings&) const = default;
};

struct Preferences {
    bool UseMM = false;
    DefaultFontSettings DefaultFont;
    bool ShowHints = true;
    // The note on saving a design the Windows program cannot open (TFileNote).
    bool ShowFileNote = true;
    // After a completed print job counters start at their next unused number.
    bool ContinueCounters = false;
    sw::PrinterNudges Nudges;

    // Program directory + "SW.INI".
    static QString iniFileName();

    // Reads every setting.
    void load(const sw::IniFile& ini);
    // Writes every setting (into memory: the caller saves the file).
    void save(sw::IniFile& ini) const;
};
