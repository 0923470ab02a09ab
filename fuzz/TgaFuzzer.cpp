// The program's own TGA decoder on untrusted bytes: it must refuse or decode, never read or write out
// of bounds, and never make a picture beyond the pixel limit.
#include "FuzzSupport.h"
#include "platform/PictureFile.h"
#include "platform/TgaDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_tga");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = sw::decodeTga(bytes);
    if (!image.isNull() && qint64(image.width()) * image.height() > sw::MaxPicturePixels) abort();
    // The whole way a file takes: the decoder, then the picture composed on white.
    sw::decodePicture(bytes, QStringLiteral("tga"));
    return 0;
}
