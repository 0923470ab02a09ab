/*
 * Picks, creates and caches the program directory, and finds the data folders shipped with the
 * program. programDirectory asks choose only once, cleans the path, creates the folder and appends
 * a slash. Later calls return the cached string until resetProgramDirectory clears it. choose and
 * isInstalledProgram both rest on installedDataFolder, the executable's ../share/stickwell, so an
 * installed layout sends the program's files to the user's data folder.
 */
#include "ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sw {

namespace {
QString& cached()
{
    static QString dir;
    return dir;
}

QString installedDataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // An empty executable folder gives an empty result, which isInstalledProgram and
    // programDataFolder treat as no such folder.
    return exeDir.isEmpty() ? QString() : QDir::cleanPath(exeDir + QStringLiteral("/../share/stickwell"));
}

QString userDataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Stickwell");
}

QString choose()
{
    const QString home = qEnvironmentVariable("STICKWELL_HOME");
    if (!home.isEmpty()) return home;
    // An installed program's folder is shared by every user (and writable by root): never there.
    if (isInstalledProgram()) return userDataFolder();
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable()) return exeDir;
    return userDataFolder();
}
} // namespace

bool isInstalledProgram()
{
    const QString shared = installedDataFolder();
    return !shared.isEmpty() && QFileInfo(shared).isDir();
}

QString programDataFolder(const QString& name)
{
    for (const QString& base : {QCoreApplication::applicationDirPath(), installedDataFolder()}) {
        if (base.isEmpty()) continue;
        const QString folder = base + QLatin1Char('/') + name;
        if (QFileInfo(folder).isDir()) return folder;
    }
    return {};
}

QString programDirectory()
{
    // The cache is filled only while empty; the trailing slash lets callers append file names
    // directly, e.g. "/tmp/sw" becomes "/tmp/sw/".
    if (cached().isEmpty()) {
        QString dir = QDir::cleanPath(choose());
        QDir().mkpath(dir);
        if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
        cached() = dir;
    }
    return cached();
}

void resetProgramDirectory()
{
    cached().clear();
}

} // namespace sw
