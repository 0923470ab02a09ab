#include "PictureFile.h"

#include "LittleEndian.h"
#include "PcxDecoder.h"
#include "RegularFile.h"
#include "TgaDecoder.h"
#include "WindowsMetafile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace sw {

using namespace le;

namespace {

LoadedPicture failed()
{
    return {{}, {}, pictureLoadError()};
}

// A Windows metafile without the placeable header gets one for the box its drawing covers; its
// units are taken as hundredths of a millimetre, as when a metafile names none.
LoadedPicture plainMetafile(const QByteArray& wmf)
{
    const std::optional<QRect> box = plainMetafileBounds(wmf);
    if (!box) return failed();
    return {{}, placeableMetafile(wmf, *box, 2540), {}};
}

bool isMetafileSuffix(const QString& suffix)
{
    return suffix == QLatin1String("WMF") || suffix == QLatin1String("EMF");
}

// An uncompressed bitmap whose header claims more rows than the file holds would make the reader
// allocate the whole claimed size for nothing; compressed ones are bounded by the pixel limit.
bool bitmapHeaderFitsFile(const QByteArray& b)
{
    if (b.size() < 34 || !b.startsWith("BM") || u32(b, 14) < 40) return true; // left to the reader
    const qint64 width = qint32(u32(b, 18));
    const qint64 height = qAbs(qint64(qint32(u32(b, 22))));
    const int bitsPerPixel = u16(b, 28);
    const uint32_t compression = u32(b, 30);
    if (width <= 0 || height == 0 || width * height > MaxPicturePixels) return false;
    if (compression != 0 && compression != 3) return true;
    const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
    return stride * height <= qint64(b.size()) - qint64(u32(b, 10));
}

QImage composedOnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel()) return image;
    QImage white(image.size(), QImage::Format_RGB32);
    white.setDotsPerMeterX(image.dotsPerMeterX());
    white.setDotsPerMeterY(image.dotsPerMeterY());
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

// PCX and Targa files are read by the program's own decoders: Qt reads no PCX, and only some kinds
// of Targa file.
LoadedPicture decodeOwnFormat(const QImage& image)
{
    if (image.isNull()) return failed();
    return {composedOnWhite(image), {}, {}};
}

LoadedPicture decodeRaster(const QByteArray& bytes, const QString& suffix)
{
    if (suffix == QLatin1String("PCX")) return decodeOwnFormat(decodePcx(bytes));
    if (suffix == QLatin1String("TGA")) return decodeOwnFormat(decodeTga(bytes));
    if (suffix == QLatin1String("BMP") || suffix == QLatin1String("DIB") || suffix == QLatin1String("RLE")) {
        if (!bitmapHeaderFitsFile(bytes)) return failed();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize claimed = reader.size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > MaxPicturePixels) return failed();
    QImage image;
    if (!reader.read(&image) || image.isNull()) return failed();
    if (qint64(image.width()) * image.height() > MaxPicturePixels) return failed();
    return {composedOnWhite(image), {}, {}};
}

} // namespace

QImage decodeBitmapFile(const QByteArray& bmp)
{
    if (!bmp.startsWith("BM")) return {};
    const LoadedPicture loaded = decodeRaster(bmp, QStringLiteral("BMP"));
    return loaded.ok() ? loaded.image : QImage();
}

QString pictureLoadError()
{
    return QStringLiteral("Error loading file!");
}

QStringList pictureFilePatterns()
{
    QStringList patterns;
    for (const char* suffix : {"bmp", "dib", "jpg", "jif", "pcx", "rle", "tga", "wmf", "ico", "emf", "jpeg",
                               "png", "gif", "tif", "tiff", "svg"}) {
        patterns << QStringLiteral("*.") + QLatin1String(suffix);
        patterns << QStringLiteral("*.") + QLatin1String(suffix).toString().toUpper();
    }
    return patterns;
}

LoadedPicture decodePicture(const QByteArray& bytes, const QString& suffix)
{
    const QString upper = suffix.toUpper();
    if (isEnhancedMetafile(bytes) || isPlaceableMetafile(bytes)) return {{}, bytes, {}};
    if (isPlainWindowsMetafile(bytes)) return plainMetafile(bytes);
    if (isMetafileSuffix(upper)) return failed();
    return decodeRaster(bytes, upper);
}

LoadedPicture loadPictureFile(const QString& path)
{
    const RegularFile::Result file = RegularFile::read(path, MaxPictureFileBytes);
    if (!file.ok()) return failed();
    return decodePicture(file.bytes, QFileInfo(path).suffix());
}

} // namespace sw
