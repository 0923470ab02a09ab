// Clip-art images through the command line: bitmaps and metafiles convert byte for byte, a photo
// prints at its own resolution, and a flipped and reversed logo prints as the panel shows it.
#include "CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGImage.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& b, int v)
{
    put16(b, v & 0xFFFF);
    put16(b, (v >> 16) & 0xFFFF);
}

// A Windows metafile made by hand: window of 1000 x 500 units, a rectangle, the end record.
QByteArray windowsMetafile()
{
    QByteArray records;
    const auto record = [&records](int function, std::initializer_list<int> params) {
        put32(records, 3 + int(params.size()));
        put16(records, function);
        for (int p : params)
            put16(records, p);
    };
    record(0x020B, {0, 0});               // SETWINDOWORG
    record(0x020C, {500, 1000});          // SETWINDOWEXT (height, width)
    record(0x041B, {400, 900, 100, 100}); // RECTANGLE (bottom, right, top, left)
    record(0x0000, {});                   // end
    QByteArray header;
    put16(header, 1); // in memory
    put16(header, 9); // header words
    put16(header, 0x0300);
    put32(header, (18 + records.size()) / 2);
    put16(header, 0); // objects
    put32(header, 7); // largest record
    put16(header, 0);
    return header + records;
}

// An enhanced metafile made by hand: the header record of a 2 x 1 cm frame and the end record.
QByteArray enhancedMetafile()
{
    QByteArray emf;
    put32(emf, 1);
    put32(emf, 88);
    for (int v : {0, 0, 75, 37, 0, 0, 2000, 1000})
        put32(emf, v); // bounds in pixels, frame in hundredths of a millimetre
    put32(emf, 0x464D4520);
    put32(emf, 0x10000);
    put32(emf, 108);
    put32(emf, 2);
    put16(emf, 1);
    put16(emf, 0);
    for (int v : {0, 0, 0, 1920, 1080, 508, 286})
        put32(emf, v);
    for (int v : {14, 20, 0, 16, 20})
        put32(emf, v);
    return emf;
}

QImage photo(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(x * 255 / size, y * 255 / size, (x ^ y) & 0xFF));
    return image;
}

// Left half red, right half blue in the top half; white below.
QImage logo()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 10, Qt::red);
    p.fillRect(20, 0, 20, 10, Qt::blue);
    return image;
}

class ImageExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
    }
    void TearDown() override { QFile::remove(Preferences::iniFileName()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    TGImage* addImage(const StoredPicture& picture, QRect box)
    {
        auto* image = new TGImage;
        panel.AddObject(image, box);
        image->SetPicture(picture);
        return image;
    }
    void save(const QString& name, int across = 1, int down = 1)
    {
        LabelLayout layout;
        layout.PaperCode = "LTR";
        layout.LabelsAcross = across;
        layout.LabelsDown = down;
        layout.LabelWidth = 4;
        layout.LabelHeight = 3;
        layout.LeftMargin = 0.5;
        layout.TopMargin = 0.5;
        layout.HorizontalPitch = 4;
        layout.VerticalPitch = 3;
        TGLabelObjectFiler::SaveDesign(panel, path(name), layout);
    }

    TGBasePanel panel;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImageExports, BitmapsAndMetafilesConvertByteForByte)
{
    addImage(StoredPicture::fromImage(logo()), {10, 10, 80, 40})->SetFlip(true);
    addImage(StoredPicture::fromWindowsMetafile(windowsMetafile(), QSize(1000, 500), 1000), {10, 60, 96, 48})
        ->SetBorderStyle(TGImage::bsSingle);
    addImage(StoredPicture::fromMetafile(enhancedMetafile()), {120, 60, 75, 37});
    addImage({}, {200, 10, 50, 50}); // no picture: no property
    save(QStringLiteral("pictures.SW"));
    const QByteArray saved = swtest::fileContents(path("pictures.SW"));
    EXPECT_EQ(saved.count("Picture.Data"), 3);

    const Outcome r = run({"--convert", path("pictures.SW"), path("copy.SW")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(swtest::fileContents(path("copy.SW")), saved);
}

TEST_F(ImageExports, APhotoPrintsAtItsOwnResolution)
{
    if (!swtest::haveProgram("pdfimages")) SW_SKIP_MISSING("pdfimages (poppler-utils) is not installed");
    // 600 x 600 pixels in a one-inch box: far finer than the screen's 96 pixels.
    // Mirrored or not, a photo keeps its pixels.
    addImage(StoredPicture::fromImage(photo(600)), {20, 20, 96, 96});
    addImage(StoredPicture::fromImage(photo(600)), {140, 20, 96, 96})->SetFlip(true);
    addImage(StoredPicture::fromImage(photo(600)), {20, 140, 96, 96})->SetReverse(true);
    save(QStringLiteral("photo.SW"));
    const Outcome r = run({"--export-pdf", path("photo.SW"), path("photo.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString list = QString::fromUtf8(swtest::runProgram("pdfimages", {"-list", path("photo.pdf")}));
    EXPECT_EQ(list.count(QRegularExpression(QStringLiteral("image\\s+600\\s+600\\s"))), 3)
        << list.toStdString();
}

TEST_F(ImageExports, AFlippedReversedLogoPrintsAsTheScreenShowsIt)
{
    if (!swtest::haveProgram("pdftoppm")) SW_SKIP_MISSING("pdftoppm (poppler-utils) is not installed");
    TGImage* image = addImage(StoredPicture::fromImage(logo()), {0, 0, 96, 48});
    image->SetFlip(true);
    image->SetReverse(true);
    image->SetBorderStyle(TGImage::bsSingle);
    save(QStringLiteral("logo.SW"));
    const Outcome r = run({"--export-pdf", path("logo.SW"), path("logo.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QImage page = swtest::renderPdfPage(path("logo.pdf"), 1, 96, false);
    ASSERT_FALSE(page.isNull());
    QImage screen(96, 48, QImage::Format_RGB32);
    QPainter p(&screen);
    image->Paint(p);
    p.end();
    // The label's corner lies half an inch from the sheet's; compare the quarters' middles.
    for (const QPoint at : {QPoint(24, 12), QPoint(72, 12), QPoint(24, 36), QPoint(72, 36)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        const QColor printed = page.pixelColor(at + QPoint(48, 48));
        const QColor shown = screen.pixelColor(at);
        EXPECT_NEAR(printed.red(), shown.red(), 40);
        EXPECT_NEAR(printed.green(), shown.green(), 40);
        EXPECT_NEAR(printed.blue(), shown.blue(), 40);
    }
    EXPECT_EQ(screen.pixelColor(72, 36), QColor(Qt::red)); // reversed and flipped: red lands bottom right
}

TEST_F(ImageExports, EveryLabelOfASheetPrintsTheOneImageOfAPicture)
{
    if (!swtest::haveProgram("pdfimages")) SW_SKIP_MISSING("pdfimages (poppler-utils) is not installed");
    addImage(StoredPicture::fromImage(photo(300)), {20, 20, 96, 96});
    addImage(StoredPicture::fromImage(photo(200)), {140, 20, 96, 96})->SetFlip(true);
    addImage(StoredPicture::fromImage(photo(100)), {20, 140, 96, 96})->SetReverse(true);
    save(QStringLiteral("sheet.SW"), 2, 3);
    const Outcome r = run({"--export-pdf", path("sheet.SW"), path("sheet.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString list = QString::fromUtf8(swtest::runProgram("pdfimages", {"-list", path("sheet.pdf")}));
    // Columns: page, number, type, width, height, ..., object ID.
    std::map<QString, std::set<QString>> objectsBySize;
    int drawn = 0;
    for (const QString& line : list.split('\n')) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() < 11 || f[2] != QLatin1String("image")) continue;
        ++drawn;
        objectsBySize[f[3] + 'x' + f[4]].insert(f[10]);
    }
    EXPECT_EQ(drawn, 18) << list.toStdString();
    ASSERT_EQ(objectsBySize.size(), 3u) << list.toStdString();
    for (const auto& [size, objects] : objectsBySize)
        EXPECT_EQ(objects.size(), 1u) << size.toStdString();
}

// The fixtures' figure (tools/make_metafile_fixtures.py): 2 x 1 inches, a red rectangle from
// (0.1, 0.3) to (0.9, 0.9) inches, a blue ellipse, a line and the word "Logo". The SVG renderer
// draws the word's glyphs as outlines, so it is checked as crisp dark pixels, not as PDF text.
TEST_F(ImageExports, MetafilesPrintAsVectorsWhereTheScreenShowsThem)
{
    if (!swtest::haveProgram("pdftoppm")) SW_SKIP_MISSING("pdftoppm (poppler-utils) is not installed");
    for (const char* name : {"logo.wmf", "logo.emf"}) {
        SCOPED_TRACE(name);
        panel.ClearObjects();
        const QByteArray bytes = swtest::fileContents(QStringLiteral(STICKWELL_PICTURES "/") + name);
        TGImage* image = addImage(StoredPicture::fromMetafile(bytes), {0, 0, 192, 96});
        save(QStringLiteral("vectors.SW"));
        const Outcome r = run({"--export-pdf", path("vectors.SW"), path("vectors.pdf")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();

        EXPECT_EQ(swtest::runProgram("pdfimages", {"-list", path("vectors.pdf")}).count('\n'), 2)
            << "a header and its rule only: no picture of the metafile";

        // At 600 dpi the rectangle's left edge (0.5 + 0.1 inches) is sharp to a pixel or two, where a
        // picture at screen resolution would smear it over six. (The letter page at 600 dpi is larger
        // than Qt reads by default.)
        QImageReader::setAllocationLimit(512);
        const QImage page = swtest::renderPdfPage(path("vectors.pdf"), 1, 600, false);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.pixelColor(356, 600), QColor(Qt::white));
        EXPECT_EQ(page.pixelColor(364, 600), QColor(Qt::red));
        int dark = 0; // the word, centred 1.5 inches across, 0.52 to 0.76 inches down the page
        for (int y = 312; y < 456; ++y)
            for (int x = 780; x < 1020; ++x)
                dark += qGray(page.pixel(x, y)) < 64 ? 1 : 0;
        EXPECT_GT(dark, 3000);

        QImage screen(192, 96, QImage::Format_RGB32);
        QPainter p(&screen);
        image->Paint(p);
        p.end();
        for (const QPoint at : {QPoint(48, 58), QPoint(144, 58), QPoint(4, 20)}) {
            SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
            EXPECT_EQ(page.pixelColor((at + QPoint(48, 48)) * 600 / 96), screen.pixelColor(at));
        }
    }
}
