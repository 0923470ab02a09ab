#pragma once
// The texture picture of an effect object's surface: kept as the BMP file a label file holds (so a
// file re-saves byte for byte) together with its decoded pixels. Textures from other picture
// formats become a BMP when they are taken.
#include "document/StoredPicture.h"

#include <QImage>

class SurfaceTexture {
public:
    SurfaceTexture() = default;
    // Any image; kept as a BMP file. A null image gives an empty texture.
    static SurfaceTexture fromImage(const QImage& image);
    // The bitmap property of a label file: a 4-byte count and a BMP file. A damaged bitmap, or
    // one that claims more pixels than the limit or its bytes, raises the file's error.
    static SurfaceTexture fromBitmapProperty(const QByteArray& property);

    // Empty when it has no width or no height.
    bool isEmpty() const { return pixels.isNull() || pixels.width() < 1 || pixels.height() < 1; }
    const QImage& image() const { return pixels; }
    QSize size() const { return isEmpty() ? QSize(0, 0) : pixels.size(); }
    // Empty for an empty texture (the property is then not written).
    QByteArray bitmapProperty() const;

    bool operator==(const SurfaceTexture& other) const { return picture == other.picture; }

private:
    StoredPicture picture;
    QImage pixels;
};
