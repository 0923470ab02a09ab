/*
 * Builds surface textures from an image or from a file's bitmap property. It keeps the stored BMP
 * and the pixels decoded back from those bytes, so the pixels shown are the ones the file holds.
 */
#include "SurfaceTexture.h"

#include "document/StreamError.h"
#include "platform/PictureFile.h"

SurfaceTexture SurfaceTexture::fromImage(const QImage& image)
{
    SurfaceTexture t;
    if (image.isNull() || image.width() < 1 || image.height() < 1) return t;
    t.picture = StoredPicture::fromImage(image);
    // The pixels come from the stored BMP, not from the given image. If that decoding fails, the
    // whole texture is empty.
    t.pixels = sw::decodeBitmapFile(t.picture.bytes());
    if (t.pixels.isNull()) return {};
    return t;
}

SurfaceTexture SurfaceTexture::fromBitmapProperty(const QByteArray& property)
{
    SurfaceTexture t;
    t.picture = StoredPicture::decodeBitmapProperty(property);
    // An empty property gives an empty texture, not an error.
    if (t.picture.isEmpty()) return {};
    t.pixels = sw::decodeBitmapFile(t.picture.bytes());
    // Unlike fromImage, a property that cannot be decoded raises a StreamError.
    if (t.pixels.isNull()) throw StreamError(QStringLiteral("Bitmap image is not valid"));
    return t;
}

QByteArray SurfaceTexture::bitmapProperty() const
{
    if (isEmpty()) return {};
    return picture.encodeBitmapProperty();
}
