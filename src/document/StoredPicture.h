#pragma once
// A picture or bitmap as label objects store it: a Windows BMP file, an enhanced metafile, or a
// Windows metafile with its 22-byte placeable header. The bytes are kept exactly as they came, so
// a file from another machine re-saves unchanged.
#include <QByteArray>
#include <QImage>
#include <QSize>

class StoredPicture {
public:
    enum class Kind { Empty, Bitmap, Metafile };

    StoredPicture() = default;
    // A complete BMP file ("BM", its size, ...).
    static StoredPicture fromBmpFile(const QByteArray& bmp);
    // Takes any image; it is kept as a 24-bit (or 32-bit with transparency) BMP file.
    static StoredPicture fromImage(const QImage& image);
    // Either an enhanced metafile or a placeable Windows metafile, told apart by their headers.
    static StoredPicture fromMetafile(const QByteArray& bytes);
    // A Windows metafile without its placeable header: one is built for the given bounds.
    static StoredPicture fromWindowsMetafile(const QByteArray& wmf, QSize bounds, int unitsPerInch = 2540);

    Kind kind() const { return pictureKind; }
    bool isEmpty() const { return pictureKind == Kind::Empty; }
    bool isEnhancedMetafile() const;
    // The BMP file or the metafile's bytes.
    const QByteArray& bytes() const { return data; }
    // A bitmap as an image (nothing for a metafile or damaged bits).
    QImage toImage() const;

    // The binary property of a picture holder: graphic class name, then that graphic's data.
    // Empty for an empty picture (no property is written then).
    QByteArray encodePictureProperty() const;
    static StoredPicture decodePictureProperty(const QByteArray& property);
    // The binary property of a bitmap: a 4-byte count and the BMP file (count 0 when empty).
    QByteArray encodeBitmapProperty() const;
    static StoredPicture decodeBitmapProperty(const QByteArray& property);

    bool operator==(const StoredPicture&) const = default;

private:
    StoredPicture(Kind kind, QByteArray data) : pictureKind(kind), data(std::move(data)) {}
    QByteArray encodeMetafileData() const;

    Kind pictureKind = Kind::Empty;
    QByteArray data;
};
