#include "FuzzSupport.h"

#include "platform/ProgramDirectory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzsupport {

QString startQt(const char* name)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // In memory where there is such a file system: saving syncs to disk, which would dominate.
    static QTemporaryDir home(QDir(QStringLiteral("/dev/shm")).exists()
                                  ? QStringLiteral("/dev/shm/stickwell-fuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/stickwell-fuzz-XXXXXX"));
    setenv("STICKWELL_HOME", QFile::encodeName(home.path()).constData(), 1);
    sw::resetProgramDirectory();
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static QApplication app(argc, argv);
    return home.path() + QLatin1Char('/');
}

} // namespace fuzzsupport
