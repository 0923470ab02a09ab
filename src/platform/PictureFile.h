#pragma once
// The one way a picture file on disk becomes something a label can hold: a raster image (every
// raster format, icons included, arrives as pixels) or a metafile's bytes kept as they are, or a
// message saying why not. Damaged or hostile files are refused before anything large is allocated.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace sw {

struct LoadedPicture {
    QImage image;        // a raster picture, composed on white when it had transparency
    QByteArray metafile; // a Windows (placeable) or enhanced metafile, byte for byte
    QString error;       // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Pictures with more pixels than this are refused: one is far beyond any label, and a header that
// claims more is the usual sign of a damaged or hostile file.
constexpr qint64 MaxPicturePixels = 100'000'000;
// Files larger than this are not read at all.
constexpr qint64 MaxPictureFileBytes = 256LL * 1024 * 1024;

// The file patterns the image browser lists (upper and lower case are both matched).
QStringList pictureFilePatterns();

LoadedPicture loadPictureFile(const QString& path);
// The same for bytes already read; `suffix` (without the dot) picks the format as a file name would.
LoadedPicture decodePicture(const QByteArray& bytes, const QString& suffix);

// The pixels of a Windows BMP file as a label file holds it; a null image when the file is damaged
// or its header claims more pixels than the limit or than its bytes can hold.
QImage decodeBitmapFile(const QByteArray& bmp);

// The program's message for a picture that could not be read.
QString pictureLoadError();

} // namespace sw
