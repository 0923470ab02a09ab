// Metafiles are drawn as vectors: an enhanced metafile through its SVG translation, a Windows
// metafile translated record by record into an enhanced one first. Both fixtures draw the same
// figure on a 2 x 1 inch frame (tools/make_metafile_fixtures.py), so both must land on the same pixels.
#include "platform/MetafileDrawing.h"
#include "platform/PictureFile.h"
#include "platform/WindowsMetafile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QDir(QStringLiteral(STICKWELL_PICTURES)).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The figure drawn at twice its own size onto a green ground.
QImage drawn(const sw::MetafileDrawing& drawing)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    drawing.draw(painter, QRectF(0, 0, 400, 200));
    return image;
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return dark;
}

} // namespace

TEST(Metafile, BothKindsDrawTheirShapesAndTextInPlace)
{
    for (const char* name : {"logo.emf", "logo.wmf"}) {
        SCOPED_TRACE(name);
        const sw::MetafileDrawing drawing(fixture(name));
        ASSERT_FALSE(drawing.isNull());
        const QImage image = drawn(drawing);
        // Rectangle (10, 30)-(90, 90) red, ellipse centred on (150, 60) blue, outside both green.
        EXPECT_EQ(image.pixel(100, 120), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(10, 100), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(300, 120), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(226, 66), qRgb(0, 255, 0)); // the ellipse's corner stays empty
        // The bottom line and the word at the top centre.
        EXPECT_GT(darkPixels(image, QRect(20, 188, 360, 8)), 300);
        EXPECT_GT(darkPixels(image, QRect(150, 4, 100, 48)), 200);
        EXPECT_EQ(darkPixels(image, QRect(0, 4, 120, 48)), 0);
        EXPECT_TRUE(drawing.svg().contains("Logo"));
    }
}

TEST(Metafile, PlainWindowsMetafileGetsThePlaceableHeaderOfItsWindow)
{
    const QByteArray placeable = fixture("logo.wmf");
    const QByteArray plain = placeable.mid(22);
    ASSERT_TRUE(sw::isPlainWindowsMetafile(plain));
    EXPECT_EQ(sw::plainMetafileBounds(plain), QRect(0, 0, 200, 100));

    const sw::LoadedPicture loaded = sw::decodePicture(plain, QStringLiteral("wmf"));
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded.metafile.endsWith(plain));
    EXPECT_TRUE(sw::isPlaceableMetafile(loaded.metafile));
    EXPECT_FALSE(sw::MetafileDrawing(loaded.metafile).isNull());
}

// The header the program writes for a metafile is the one other readers check, checksum included.
TEST(Metafile, PlaceableHeaderCarriesBoxUnitsAndChecksum)
{
    const QByteArray placeable = fixture("logo.wmf");
    EXPECT_EQ(sw::placeableMetafile(placeable.mid(22), QRect(0, 0, 200, 100), 100), placeable);
}

TEST(Metafile, DamagedMetafilesDrawNothing)
{
    QByteArray truncated = fixture("logo.emf").left(120);
    QByteArray badPlaceable = fixture("logo.wmf");
    badPlaceable[24] = 7; // the metafile header's size
    QByteArray emptyBox = fixture("logo.wmf");
    emptyBox[10] = emptyBox[11] = 0; // right edge 0
    for (const QByteArray& bytes : {QByteArray(), QByteArray(200, '\0'), truncated, badPlaceable, emptyBox}) {
        const sw::MetafileDrawing drawing(bytes);
        QImage image = drawn(drawing); // never crashes; at most draws what it could read
        EXPECT_EQ(image.pixel(399, 199), qRgb(0, 255, 0));
    }
    EXPECT_TRUE(sw::MetafileDrawing(badPlaceable).isNull());
    EXPECT_TRUE(sw::MetafileDrawing(emptyBox).isNull());
    EXPECT_FALSE(sw::plainMetafileBounds(QByteArray(18, '\0')));
}

// Text given as glyph numbers would make the converter shut fontconfig down under the program's
// feet; it is left out and the rest of the picture draws.
TEST(Metafile, TextOfGlyphNumbersIsLeftOutAndTheRestDraws)
{
    QByteArray emf = fixture("logo.emf");
    qsizetype at = 0;
    while (at + 8 <= emf.size() && qFromLittleEndian<uint32_t>(emf.constData() + at) != 84)
        at += qFromLittleEndian<uint32_t>(emf.constData() + at + 4);
    ASSERT_LT(at + 56, emf.size());
    emf[at + 52] = char(emf[at + 52] | 0x10);
    const sw::MetafileDrawing drawing(emf);
    ASSERT_FALSE(drawing.isNull());
    const QImage image = drawn(drawing);
    EXPECT_EQ(image.pixel(100, 120), qRgb(255, 0, 0));
    EXPECT_EQ(darkPixels(image, QRect(150, 4, 100, 48)), 0);
}
