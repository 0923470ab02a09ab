// Picture files on disk: each format the browser lists comes in with the right pixels, and every
// damaged or hostile file is refused with the program's message before anything large is made.
#include "platform/PictureFile.h"

#include <QColor>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    return QDir(QStringLiteral(STICKWELL_PICTURES)).filePath(QString::fromLatin1(name));
}

// Within the loss a JPEG may have.
bool near(QRgb got, QRgb want, int tolerance)
{
    return std::abs(qRed(got) - qRed(want)) <= tolerance &&
           std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
           std::abs(qBlue(got) - qBlue(want)) <= tolerance;
}

struct FormatCase {
    const char* file;
    QSize size;
    QRgb right;  // the right half of the top rows (the left half is red)
    QRgb bottom; // the bottom row's left end: anything but red shows the rows are the right way up
    int tolerance;
};

} // namespace

TEST(PictureFile, EachFormatLoadsToItsPixels)
{
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    const QRgb grey4 = qRgb(0x24, 0x24, 0x24), grey8 = qRgb(0xbc, 0xbc, 0xbc);
    const FormatCase cases[] = {
        {"bmp1.bmp", {8, 4}, blue, blue, 0},    {"bmp4.bmp", {8, 4}, blue, grey4, 0},
        {"bmp8.bmp", {8, 6}, blue, grey8, 0},   {"bmp8rle.rle", {8, 6}, blue, grey8, 0},
        {"bmp24.bmp", {8, 4}, blue, blue, 0},   {"bmp32.bmp", {8, 4}, blue, blue, 0},
        {"jpeg.jpg", {8, 4}, blue, blue, 40},   {"gif.gif", {8, 4}, blue, blue, 0},
        {"ico.ico", {8, 4}, blue, blue, 0},     {"tiff.tif", {8, 4}, blue, blue, 0},
        {"tga.tga", {8, 4}, blue, blue, 0},    // uncompressed, top row first
        {"tgarle.tga", {8, 4}, blue, blue, 0}, // run-length coded, bottom row first, no footer
        {"tgamap.tga", {8, 4}, blue, blue, 0}, // colour-mapped
        {"pcx8.pcx", {8, 4}, blue, blue, 0},    {"pcx24.pcx", {8, 4}, blue, blue, 0},
        {"alpha.png", {8, 4}, white, white, 0}, // transparency is composed on white
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.file);
        const sw::LoadedPicture loaded = sw::loadPictureFile(fixture(c.file));
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.metafile.isEmpty());
        EXPECT_EQ(loaded.image.size(), c.size);
        EXPECT_FALSE(loaded.image.hasAlphaChannel());
        for (const int y : {0, 2}) {
            EXPECT_TRUE(near(loaded.image.pixel(1, y), red, c.tolerance)) << y;
            EXPECT_TRUE(near(loaded.image.pixel(6, y), c.right, c.tolerance)) << y;
        }
        EXPECT_TRUE(near(loaded.image.pixel(1, c.size.height() - 1), c.bottom, c.tolerance));
    }
}

TEST(PictureFile, DamagedAndHostileFilesAreRefusedWithTheMessage)
{
    const QByteArray bmpHead("BM", 2);
    const struct {
        const char* what;
        QByteArray bytes;
        const char* suffix;
    } cases[] = {
        {"text named .bmp", QByteArray("This is not a picture."), "bmp"},
        {"empty file", QByteArray(), "png"},
        {"a truncated PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16), "png"},
        {"a metafile without either header", QByteArray(64, '\x01'), "wmf"},
        {"a bitmap header cut short", bmpHead + QByteArray(10, '\0'), "bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sw::LoadedPicture loaded = sw::decodePicture(c.bytes, QString::fromLatin1(c.suffix));
        EXPECT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error, QStringLiteral("Error loading file!"));
        EXPECT_TRUE(loaded.image.isNull());
    }
    // 30,000 x 30,000 pixels claimed by a file of 70 bytes.
    const sw::LoadedPicture huge = sw::loadPictureFile(fixture("huge.bmp"));
    EXPECT_EQ(huge.error, QStringLiteral("Error loading file!"));
    EXPECT_EQ(sw::loadPictureFile(fixture("no such file.bmp")).error, QStringLiteral("Error loading file!"));
    EXPECT_EQ(sw::loadPictureFile(QDir::tempPath()).error, QStringLiteral("Error loading file!"));
}

TEST(PictureFile, MetafilesAreKeptByteForByte)
{
    QByteArray placeable("\xd7\xcd\xc6\x9a", 4);
    placeable += QByteArray(36, '\0');
    QByteArray enhanced(100, '\0');
    enhanced[0] = 1;
    enhanced.replace(40, 4, QByteArray(" EMF", 4));
    for (const QByteArray& bytes : {placeable, enhanced}) {
        const sw::LoadedPicture loaded = sw::decodePicture(bytes, QStringLiteral("wmf"));
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded.metafile, bytes);
        EXPECT_TRUE(loaded.image.isNull());
    }
}

TEST(PictureFile, TheBrowserListsEveryFormatInBothCases)
{
    const QStringList patterns = sw::pictureFilePatterns();
    for (const char* p : {"*.BMP", "*.bmp", "*.DIB", "*.JPG", "*.JIF", "*.PCX", "*.RLE", "*.TGA", "*.WMF",
                          "*.ICO", "*.png", "*.gif", "*.jpeg", "*.tif", "*.tiff", "*.svg", "*.emf"})
        EXPECT_TRUE(patterns.contains(QString::fromLatin1(p))) << p;
}
