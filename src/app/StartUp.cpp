#include "StartUp.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace {
// The entry of the directory with this name, compared as Windows does (ignoring case).
QString findIgnoringCase(const QDir& dir, const QString& name)
{
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}
} // namespace

bool StartUp::renameOldPreferences(const QString& directory)
{
    const QDir dir(directory);
    const QString old = findIgnoringCase(dir, QStringLiteral("sw2.ini"));
    if (old.isEmpty() || !findIgnoringCase(dir, QStringLiteral("sw.ini")).isEmpty()) return false;
    return QFile::rename(dir.filePath(old), dir.filePath(QStringLiteral("SW.INI")));
}

int StartUp::registerWineFonts(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists()) return 0;
    int added = 0;
    // Only the outline fonts: the bitmap .fon files duplicate faces the system has.
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files))
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0) ++added;
    return added;
}
