/*
 * Checks StoredPicture's storage formats. A QImage is kept as the bytes of a BMP file.
 * encodePictureProperty writes a length-prefixed class name, then a 32-bit count, then the data.
 * Enhanced metafiles are told apart from Windows metafiles by their header. fromWindowsMetafile
 * puts a 22-byte header with a checksum in front of the raw data. Damaged properties fail with a
 * StreamError whose message the tests compare.
 */
#include "TestSupport.h"
#include "document/StoredPicture.h"
#include "document/StreamError.h"

#include <QtEndian>
#include <gtest/gtest.h>

using swtest::fromHex;
using swtest::hex;

namespace {
// A successful decode returns "(no error)", so that case fails with a readable text rather than
// matching an empty message.
QString decodeError(const QByteArray& property)
{
    try {
        StoredPicture::decodePictureProperty(property);
    } catch (const StreamError& e) {
        return e.message();
    }
    return "(no error)";
}

QByteArray fakeEnhancedMetafile()
{
    // 120 zero bytes, with a 32-bit value written at offset 0 and another at offset 40, little
    // endian.
    QByteArray emf(120, '\0');
    qToLittleEndian<uint32_t>(1, emf.data());
    qToLittleEndian<uint32_t>(0x464D4520, emf.data() + 40);
    return emf;
}
} // namespace

TEST(StoredPicture, BitmapsTravelAsCountAndBmpFile)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    const StoredPicture picture = StoredPicture::fromImage(image);
    ASSERT_EQ(picture.kind(), StoredPicture::Kind::Bitmap);
    const QByteArray& bmp = picture.bytes();
    EXPECT_TRUE(bmp.startsWith("BM"));
    // In a BMP file, bytes 2 to 5 hold the total file size, little endian.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(bmp.constData() + 2),
              uint32_t(bmp.size())); // file size in the header

    const QByteArray property = picture.encodePictureProperty();
    // The first byte is the length of the class name that follows: 7 for "TBitmap".
    EXPECT_EQ(property.left(8), QByteArray("\x07TBitmap"));
    // For a bitmap, the count equals the BMP size exactly.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(property.constData() + 8), uint32_t(bmp.size()));
    const StoredPicture back = StoredPicture::decodePictureProperty(property);
    EXPECT_EQ(back, picture);
    // Pixel (2, 1) is the bottom-right one of the 3 × 2 image.
    EXPECT_EQ(back.toImage().pixelColor(2, 1), QColor(10, 20, 30));

    EXPECT_EQ(hex(StoredPicture().encodeBitmapProperty()),
              "00 00 00 00"); // an empty bitmap is the count alone
    EXPECT_TRUE(StoredPicture::decodeBitmapProperty(fromHex("00 00 00 00")).isEmpty());
    EXPECT_TRUE(StoredPicture().encodePictureProperty().isEmpty());
}

TEST(StoredPicture, MetafilesAreToldApartByTheirHeaders)
{
    const StoredPicture emf = StoredPicture::fromMetafile(fakeEnhancedMetafile());
    EXPECT_TRUE(emf.isEnhancedMetafile());
    const QByteArray property = emf.encodePictureProperty();
    EXPECT_EQ(property.left(10), QByteArray("\x09TMetafile"));
    // For a metafile, the count includes its own four bytes: 120 + 4 = 124.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(property.constData() + 10), uint32_t(120 + 4)); // counts itself
    EXPECT_EQ(StoredPicture::decodePictureProperty(property), emf);

    // 88 bytes still hold both values written at offsets 0 and 40, so only the length makes it
    // fail the enhanced test.
    QByteArray shortEmf = fakeEnhancedMetafile().left(88); // too short to be enhanced
    EXPECT_FALSE(StoredPicture::fromMetafile(shortEmf).isEnhancedMetafile());

    const StoredPicture wmf = StoredPicture::fromWindowsMetafile(fromHex("01 00 09 00"), QSize(100, 50));
    EXPECT_FALSE(wmf.isEnhancedMetafile());
    // Key, handle 0, box (0, 0, 100, 50), 2540 per inch, reserved 0, then the XOR of the first ten words.
    uint16_t sum = 0;
    for (uint16_t w : {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 2540, 0, 0})
        sum ^= w;
    // The checksum goes low byte first, and the four data bytes follow the header unchanged.
    EXPECT_EQ(hex(wmf.bytes()),
              hex(fromHex("D7 CD C6 9A 00 00 00 00 00 00 64 00 32 00 EC 09 00 00 00 00") +
                  QByteArray(1, char(sum & 0xFF)) + QByteArray(1, char(sum >> 8)) + fromHex("01 00 09 00")));
}

TEST(StoredPicture, DamagedDataIsRefused)
{
    struct Case {
        const char* what;
        QByteArray property;
        const char* message;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "Stream read error"},
        {"name past the end", fromHex("09 54 42"), "Stream read error"},
        {"unknown graphic", QByteArray("\x05TIcon\x00\x00\x00\x00", 10), "Invalid property value"},
        {"bitmap count past the end", QByteArray("\x07TBitmap", 8) + fromHex("FF FF FF 7F 42 4D"),
         "Stream read error"},
        {"bitmap that is no BMP", QByteArray("\x07TBitmap", 8) + fromHex("10 00 00 00") + QByteArray(16, 'x'),
         "Bitmap image is not valid"},
        {"metafile count below itself", QByteArray("\x09TMetafile", 10) + fromHex("02 00 00 00"),
         "Stream read error"},
        {"metafile count past the end", QByteArray("\x09TMetafile", 10) + fromHex("00 01 00 00 00"),
         "Stream read error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeError(c.property), c.message) << c.what;
}
