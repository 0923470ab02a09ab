/*
 * The exact name SW.INI is checked first. Otherwise the first directory entry that matches it
 * regardless of case is used, and with none the exact name is returned so the file can be created.
 */
#include "SettingsFile.h"

#include "ProgramDirectory.h"

#include <QDir>
#include <QFile>

namespace sw {

QString settingsFileName()
{
    const QDir dir(programDirectory());
    const QString usual = dir.filePath(QStringLiteral("SW.INI"));
    if (QFile::exists(usual)) return usual;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(QLatin1String("SW.INI"), Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return usual;
}

} // namespace sw
