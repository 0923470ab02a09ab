/*
 * Builds pictures from BMP bytes, images or metafile bytes, and converts them to and from the two
 * binary property layouts the component stream carries. fromImage goes through fromBmpFile, and
 * empty input to fromBmpFile or fromMetafile yields an empty picture. Decoding checks every length
 * against the bytes actually present and throws StreamError rather than reading past the end.
 */
#include "StoredPicture.h"

#include "StreamError.h"
#include "platform/LittleEndian.h"
#include "platform/WindowsMetafile.h"

#include <QBuffer>
#include <QtEndian>

namespace {

using namespace sw::le;

StreamError invalidBitmap()
{
    return StreamError(QStringLiteral("Bitmap image is not valid"));
}

} // namespace

StoredPicture StoredPicture::fromBmpFile(const QByteArray& bmp)
{
    if (bmp.isEmpty()) return {};
    // Only the "BM" mark and room for the 14-byte file header are checked; the rest of the bytes
    // are kept unexamined.
    if (bmp.size() < 14 || !bmp.startsWith("BM")) throw invalidBitmap();
    return StoredPicture(Kind::Bitmap, bmp);
}

StoredPicture StoredPicture::fromImage(const QImage& image)
{
    if (image.isNull()) return {};
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // If saving produces no bytes, fromBmpFile turns the empty buffer into an empty picture.
    image.save(&buffer, "BMP");
    return fromBmpFile(bmp);
}

StoredPicture StoredPicture::fromMetafile(const QByteArray& bytes)
{
    return bytes.isEmpty() ? StoredPicture() : StoredPicture(Kind::Metafile, bytes);
}

StoredPicture StoredPicture::fromWindowsMetafile(const QByteArray& wmf, QSize bounds, int unitsPerInch)
{
    return StoredPicture(Kind::Metafile,
                         sw::placeableMetafile(wmf, QRect(QPoint(0, 0), bounds), unitsPerInch));
}

bool StoredPicture::isEnhancedMetafile() const
{
    return pictureKind == Kind::Metafile && sw::isEnhancedMetafile(data);
}

QImage StoredPicture::toImage() const
{
    return pictureKind == Kind::Bitmap ? QImage::fromData(data, "BMP") : QImage();
}

QByteArray StoredPicture::encodeMetafileData() const
{
    QByteArray out;
    // For 100 bytes of metafile the count is 104; decodePictureProperty subtracts those 4 again.
    put32(out, uint32_t(data.size() + 4)); // the count covers itself
    return out + data;
}

QByteArray StoredPicture::encodeBitmapProperty() const
{
    QByteArray out;
    // An empty or metafile picture writes just a zero count, which decodeBitmapProperty reads back
    // as an empty BMP and so as an empty picture.
    put32(out, pictureKind == Kind::Bitmap ? uint32_t(data.size()) : 0u);
    return pictureKind == Kind::Bitmap ? out + data : out;
}

QByteArray StoredPicture::encodePictureProperty() const
{
    switch (pictureKind) {
    case Kind::Empty:
        return {};
    case Kind::Bitmap:
        // The class name carries its own length byte, 7 before "TBitmap" and 9 before "TMetafile",
        // which is the first byte decodePictureProperty reads.
        return QByteArray("\x07TBitmap", 8) + encodeBitmapProperty();
    case Kind::Metafile:
        return QByteArray("\x09TMetafile", 10) + encodeMetafileData();
    }
    return {};
}

StoredPicture StoredPicture::decodeBitmapProperty(const QByteArray& property)
{
    if (property.size() < 4) throw StreamError::readError();
    const uint32_t n = u32(property, 0);
    // Compared as unsigned against what follows the count, so a count near 4 GB fails here; bytes
    // after the counted BMP are ignored.
    if (n > uint32_t(property.size() - 4)) throw StreamError::readError();
    return fromBmpFile(property.mid(4, qsizetype(n)));
}

StoredPicture StoredPicture::decodePictureProperty(const QByteArray& property)
{
    if (property.isEmpty()) throw StreamError::readError();
    const int nameLength = uint8_t(property[0]);
    if (property.size() < 1 + nameLength) throw StreamError::readError();
    const QByteArray name = property.mid(1, nameLength);
    const QByteArray rest = property.mid(1 + nameLength);
    if (name == "TBitmap") return decodeBitmapProperty(rest);
    if (name != "TMetafile") throw StreamError::invalidValue();
    if (rest.size() < 4) throw StreamError::readError();
    const uint32_t count = u32(rest, 0);
    // The count includes its own 4 bytes, so below 4 it is malformed; bytes beyond the count are
    // ignored.
    if (count < 4 || count > uint32_t(rest.size())) throw StreamError::readError();
    return fromMetafile(rest.mid(4, qsizetype(count) - 4));
}
