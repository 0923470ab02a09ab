// Metafiles on untrusted bytes, the whole way a picture takes: the Windows-to-enhanced translation,
// the SVG conversion (in its child process) and the SVG renderer drawing the result. Nothing may
// fail in the program itself. Each input costs a process, so this target runs far fewer inputs
// than fuzz_wmf, which covers the program's own translation alone.
#include "FuzzSupport.h"
#include "platform/MetafileDrawing.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_metafile");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QImage target(64, 32, QImage::Format_RGB32);
    QPainter painter(&target);
    sw::MetafileDrawing(bytes).draw(painter, QRectF(0, 0, 64, 32));
    return 0;
}
