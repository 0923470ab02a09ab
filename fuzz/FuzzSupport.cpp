#include "FuzzSupport.h"

#include "platform/ProgramDirectory.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzsupport {

QString startQt(const char* name)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QTemporaryDir home;
    setenv("STICKWELL_HOME", QFile::encodeName(home.path()).constData(), 1);
    sw::resetProgramDirectory();
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static QApplication app(argc, argv);
    return home.path() + QLatin1Char('/');
}

} // namespace fuzzsupport
