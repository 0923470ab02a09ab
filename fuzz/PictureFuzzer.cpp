// Stored pictures and bitmaps (the binary properties of clip art and textures): decoding a
// property, turning a bitmap into an image, and writing it back, which must give the same bytes.
#include "FuzzSupport.h"
#include "document/StoredPicture.h"
#include "document/StreamError.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_picture");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const StoredPicture picture = StoredPicture::decodePictureProperty(bytes);
        picture.toImage();
        if (StoredPicture::decodePictureProperty(picture.encodePictureProperty()) != picture) abort();
    } catch (const StreamError&) {
    }
    try {
        const StoredPicture bitmap = StoredPicture::decodeBitmapProperty(bytes);
        bitmap.toImage();
        if (StoredPicture::decodeBitmapProperty(bitmap.encodeBitmapProperty()) != bitmap) abort();
    } catch (const StreamError&) {
    }
    return 0;
}
