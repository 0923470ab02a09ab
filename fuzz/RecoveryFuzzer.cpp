// The crash-recovery copy as start-up reads it from the program directory: a damaged copy is
// never offered (nothing), and a copy that reads must hold a design that reads.
#include "FuzzSupport.h"
#include "app/ObjectKinds.h"
#include "app/RecoveryFile.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_recovery");
    registerAllObjectKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(RecoveryFile::path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto kept = RecoveryFile::read();
    if (kept && !(kept->design.zoom > 0.0f)) abort();
    return 0;
}
