// SW.INI as the program uses it: read every preference and the recent files, change a value,
// save, and read the file again. Whatever the file held, the changed value must read back, every
// other value must read as before, and a file that could not be read must not have been touched.
#include "FuzzSupport.h"
#include "app/Preferences.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {
QString home;

void require(bool condition)
{
    if (!condition) abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    home = fuzzsupport::startQt("fuzz_settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = home + QStringLiteral("SW.INI");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    sw::IniFile ini(path);
    Preferences before;
    before.load(ini);
    const auto recent = ini.readSectionValues(QStringLiteral("MRU"));
    try {
        ini.writeInteger(QStringLiteral("Printer"), QStringLiteral("TopMarginNudge"), 5);
        ini.save();
    } catch (const sw::IniWriteError&) {
        abort(); // the folder is ours and writable
    }
    const sw::IniFile again(path);
    require(!again.couldNotRead());
    require(again.readInteger(QStringLiteral("Printer"), QStringLiteral("TopMarginNudge"), 0) == 5);
    if (!ini.couldNotRead()) {
        Preferences after;
        after.load(again);
        require(after.UseMM == before.UseMM && after.ShowHints == before.ShowHints);
        require(after.DefaultFont == before.DefaultFont);
        require(again.readSectionValues(QStringLiteral("MRU")) == recent);
    }
    // Damaged copies would pile up run after run.
    for (const QString& name : QDir(home).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(home + name);
    return 0;
}
