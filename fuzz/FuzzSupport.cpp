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
    // Damaged input makes Qt warn on almost every run; writing that out would dominate the run.
    if (!qEnvironmentVariableIsSet("STICKWELL_FUZZ_VERBOSE"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // In memory where there is such a file system: saving syncs to disk, which would dominate.
    static QTemporaryDir home(QDir(QStringLiteral("/dev/shm")).exists()
                                  ? QStringLiteral("/dev/shm/stickwell-fuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/stickwell-fuzz-XXXXXX"));
    setenv("STICKWELL_HOME", QFile::encodeName(home.path()).constData(), 1);
    sw::resetProgramDirectory();
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    // Never destroyed: libFuzzer ends a timed run with exit(), and tearing Qt's GUI down from
    // static destructors, in whatever order they run, crashed inside Qt after clean runs.
    static auto* app = new QApplication(argc, argv);
    (void)app;
    return home.path() + QLatin1Char('/');
}

} // namespace fuzzsupport
