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

QString choose()
{
    const QString home = qEnvironmentVariable("STICKWELL_HOME");
    if (!home.isEmpty()) return home;
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable()) return exeDir;
    return QDir::homePath() + QStringLiteral("/.local/share/Stickwell");
}
} // namespace

QString programDirectory()
{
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
