/*
 * Locates SW.INI in the program directory and maps each Preferences field to a key in one of four
 * sections: Printer, User, Default Font and Misc. load and save use the same section and key
 * names, so a value written by save reads back unchanged through load. save only fills the
 * in-memory IniFile, and the caller writes the file out.
 */
#include "Preferences.h"

#include "platform/IniFile.h"
#include "platform/PrinterNudges.h"
#include "platform/ProgramDirectory.h"

#include <QDir>
#include <QFile>

namespace {
// These section names are shared by load and save; renaming one leaves values already stored under
// the old name unread.
const QString printer = QStringLiteral("Printer");
const QString user = QStringLiteral("User");
const QString font = QStringLiteral("Default Font");
const QString misc = QStringLiteral("Misc");
} // namespace

QString Preferences::iniFileName()
{
    const QDir dir(sw::programDirectory());
    const QString usual = dir.filePath(QStringLiteral("SW.INI"));
    // The exact upper-case name is tried first, then any directory entry that matches it in any
    // case. When neither exists, the upper-case path is still returned, so a new file is created
    // under that name.
    if (QFile::exists(usual)) return usual;
    // A file copied from Windows may be spelt "sw.ini"; names there ignore case.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(QLatin1String("SW.INI"), Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return usual;
}

void Preferences::load(const sw::IniFile& ini)
{
    sw::PrinterNudges& nudges = Nudges;
    nudges.TopMargin = ini.readInteger(printer, QStringLiteral("TopMarginNudge"), 0);
    nudges.LeftMargin = ini.readInteger(printer, QStringLiteral("LeftMarginNudge"), 0);
    nudges.VerticalSpacing = ini.readInteger(printer, QStringLiteral("VerticalSpacing"), 0);
    nudges.HorizontalSpacing = ini.readInteger(printer, QStringLiteral("HorizontalSpacing"), 0);
    UseMM = ini.readBool(user, QStringLiteral("UseMM"), false);
    // A default-constructed DefaultFontSettings supplies the fallback name and size, so those
    // defaults live only in the struct (Arial and 10 points).
    const DefaultFontSettings defaults;
    DefaultFont.Name = ini.readString(font, QStringLiteral("Name"), defaults.Name);
    DefaultFont.Size = ini.readInteger(font, QStringLiteral("Size"), defaults.Size);
    // The style flags fall back to false directly, which matches the struct's own defaults.
    DefaultFont.Bold = ini.readBool(font, QStringLiteral("Bold"), false);
    DefaultFont.Italic = ini.readBool(font, QStringLiteral("Italic"), false);
    DefaultFont.Underline = ini.readBool(font, QStringLiteral("Underline"), false);
    ShowHints = ini.readBool(misc, QStringLiteral("Show Hints"), true);
    ShowFileNote = ini.readBool(misc, QStringLiteral("Show File Note"), true);
    ContinueCounters = ini.readBool(misc, QStringLiteral("Continue Counters"), false);
}

void Preferences::save(sw::IniFile& ini) const
{
    const sw::PrinterNudges& nudges = Nudges;
    ini.writeInteger(printer, QStringLiteral("TopMarginNudge"), nudges.TopMargin);
    ini.writeInteger(printer, QStringLiteral("LeftMarginNudge"), nudges.LeftMargin);
    ini.writeInteger(printer, QStringLiteral("VerticalSpacing"), nudges.VerticalSpacing);
    ini.writeInteger(printer, QStringLiteral("HorizontalSpacing"), nudges.HorizontalSpacing);
    ini.writeBool(user, QStringLiteral("UseMM"), UseMM);
    ini.writeString(font, QStringLiteral("Name"), DefaultFont.Name);
    ini.writeInteger(font, QStringLiteral("Size"), DefaultFont.Size);
    ini.writeBool(font, QStringLiteral("Bold"), DefaultFont.Bold);
    ini.writeBool(font, QStringLiteral("Italic"), DefaultFont.Italic);
    ini.writeBool(font, QStringLiteral("Underline"), DefaultFont.Underline);
    ini.writeBool(misc, QStringLiteral("Show Hints"), ShowHints);
    // Written only once turned off, so a settings file stays as the Windows program writes it.
    if (!ShowFileNote) ini.writeBool(misc, QStringLiteral("Show File Note"), false);
    ini.writeBool(misc, QStringLiteral("Continue Counters"), ContinueCounters);
}
