// The clip-art image: its size with AutoSize and the zoom, its menu (ticks, greyed entries and the
// changes it flags), drawing on screen with border and mirroring, the image browser, and its
// picture kept byte for byte in label files.
#include "ComponentKeeper.h"
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGImage.h"
#include "objects/TGImageBrowser.h"
#include "platform/Help.h"
#include "platform/ModalRunner.h"
#include "platform/ScopedMessageRecorder.h"
#include "surface/TGBasePanel.h"
#include "surface/TGStickwellPanel32.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using swtest::menuCaptions;
using swtest::menuEntry;

namespace {

// The exact RGB32 values that rendered pixels are compared against.
const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);

QString fixture(const char* name)
{
    // Picture files come from the folder that the STICKWELL_PICTURES macro names.
    return QDir(QStringLiteral(STICKWELL_PICTURES)).filePath(QString::fromLatin1(name));
}

// A bitmap picture of the given size, left half red and right half blue (top half only, so a flip
// shows too: the bottom half is white).
StoredPicture halves(int width, int height)
{
    // Example: halves(4, 2) has a top row of two red and two blue pixels and a white bottom row.
    // With an odd height the extra middle row stays white.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? red : blue);
    return StoredPicture::fromImage(image);
}

// A placeable Windows metafile of 2 x 1 inches holding only its header and end record.
StoredPicture metafile()
{
    const QByteArray wmf = swtest::fromHex("01 00 09 00 00 03 0c 00 00 00 00 00 00 00 00 00 00 00"
                                           " 03 00 00 00 00 00");
    return StoredPicture::fromWindowsMetafile(wmf, QSize(2 * 1440, 1440), 1440);
}

// Fixture for the image tests. SetUp registers the label kinds and sizes the inherited panel to
// 400 x 300.
class Images : public ObjectFixture {
protected:
    void SetUp() override
    {
        registerLabelObjectKinds();
        panel.resize(400, 300);
    }

    static QImage render(TGGraphicControl& object)
    {
        // The image is filled green before painting, so any pixel the object leaves untouched is
        // told apart from its own white and black.
        QImage image(object.Width(), object.Height(), QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter p(&image);
        object.Paint(p);
        return image;
    }

    // Answers the next image browser: picks the file (when given) and the options, then closes it.
    static void answerBrowser(const QString& file, bool ok, bool autoSize = false)
    {
        // Only the next modal dialog is answered. The cast assumes it is the image browser. An
        // empty file name selects nothing, which models "Ok" pressed with no choice.
        sw::setModalRunner([=](QDialog& dialog) {
            auto& browser = static_cast<TGImageBrowser&>(dialog);
            if (!file.isEmpty()) browser.SelectFile(file);
            browser.AutoSizeCheck->setChecked(autoSize);
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
};

} // namespace

TEST_F(Images, ANewImageIsAnEmptyStretchedBox)
{
    TGImage image;
    // A default image is 105 x 105, stretched, unframed and unmirrored, with no picture data
    // written.
    EXPECT_EQ(QSize(image.Width(), image.Height()), QSize(105, 105));
    EXPECT_TRUE(image.Stretch());
    EXPECT_FALSE(image.AutoSize());
    EXPECT_EQ(image.BorderStyle(), TGImage::bsNone);
    EXPECT_FALSE(image.Flip());
    EXPECT_FALSE(image.Reverse());
    EXPECT_TRUE(image.Picture().isEmpty());
    EXPECT_TRUE(image.PictureData().isEmpty()); // no property written
}

TEST_F(Images, AutoSizeTakesThePictureTimesTheZoomRoundedHalfToEven)
{
    const struct {
        QSize picture;
        float zoom;
        std::optional<QSize> size;
    } cases[] = {
        {{200, 100}, 0.5f, QSize(100, 50)}, {{200, 100}, 1.0f, QSize(200, 100)},
        {{3, 5}, 0.5f, QSize(2, 2)},  // 1.5 -> 2 and 2.5 -> 2
        {{7, 1}, 1.5f, QSize(10, 2)}, // 10.5 -> 10, 1.5 -> 2
        {{0, 100}, 1.0f, std::nullopt},     {{100, -1}, 1.0f, std::nullopt},
    };
    // SCOPED_TRACE labels each failure with the picture size and zoom of its case.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.picture.width() << "x" << c.picture.height() << " at " << c.zoom);
        EXPECT_EQ(TGImage::autoSizeFor(c.picture, c.zoom), c.size);
    }
}

TEST_F(Images, AnAutoSizedPictureFollowsTheZoom)
{
    auto* image = add<TGImage>({10, 20, 50, 50});
    image->AdoptZoom(0.5f);
    image->SetAutoSize(true);
    image->SetPicture(halves(200, 100));
    // AutoSize keeps the top-left corner at (10, 20) and sets the box to 200 x 100 at zoom 0.5,
    // which gives 100 x 50.
    EXPECT_EQ(image->BoundsRect(), QRect(10, 20, 100, 50));
    image->SetZoom(1.0f);
    EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(200, 100));
    // Stretched pictures keep the box the user gave them.
    image->SetStretch(true);
    image->SetZoom(0.5f);
    image->SetPicture(halves(30, 30));
    // With Stretch on, the box is not taken from the picture: 30 x 30 at zoom 0.5 would give 15 x
    // 15, yet the box stays 100 x 50.
    EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(100, 50));
}

TEST_F(Images, StretchAndAutoSizeAreOpposites)
{
    auto* image = add<TGImage>({0, 0, 60, 40});
    image->SetPicture(halves(20, 10));
    // Turning AutoSize on clears Stretch and takes the picture's 20 x 10 at once. Clearing Stretch
    // later turns AutoSize back on.
    image->SetAutoSize(true);
    EXPECT_FALSE(image->Stretch());
    EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(20, 10));
    // "Stretch to Fit" on an auto-sized object switches AutoSize off and keeps the size.
    menuEntry(image->ObjectMenu(), "Stretch to Fit")->trigger();
    EXPECT_TRUE(image->Stretch());
    EXPECT_FALSE(image->AutoSize());
    EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(20, 10));
    image->SetStretch(false);
    EXPECT_TRUE(image->AutoSize());
}

TEST_F(Images, TheMenuTicksAndGreysByThePicture)
{
    auto* image = add<TGImage>({0, 0, 60, 40});
    QMenu* menu = image->ObjectMenu();
    const QStringList captions = menuCaptions(menu);
    // The image's own entries start at the separator just before "Load Image From Disk".
    // Everything above it belongs to entries shared with other objects.
    const QStringList own = captions.mid(captions.indexOf(QStringLiteral("Load Image From Disk")) - 1);
    EXPECT_EQ(own, (QStringList{"-", "Load Image From Disk", "-", "Border", "Stretch to Fit", "AutoSize",
                                "Flip", "Reverse"}));
    const struct {
        const char* what;
        StoredPicture picture;
        bool mirrorable;
    } cases[] = {{"no picture", {}, false}, {"bitmap", halves(4, 4), true}, {"metafile", metafile(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetPicture(c.picture);
        // Ticks and greyed states change only when UpdatePopupChecks runs, so it is called after
        // each picture change.
        image->UpdatePopupChecks();
        EXPECT_EQ(menuEntry(menu, "Flip")->isEnabled(), c.mirrorable);
        EXPECT_EQ(menuEntry(menu, "Reverse")->isEnabled(), c.mirrorable);
        EXPECT_TRUE(menuEntry(menu, "Border")->isEnabled());
    }
    image->SetBorderStyle(TGImage::bsSingle);
    image->SetFlip(true);
    image->UpdatePopupChecks();
    EXPECT_TRUE(menuEntry(menu, "Border")->isChecked());
    EXPECT_TRUE(menuEntry(menu, "Flip")->isChecked());
    EXPECT_FALSE(menuEntry(menu, "Reverse")->isChecked());
    // Stretch is still on from the default, and so AutoSize is off.
    EXPECT_TRUE(menuEntry(menu, "Stretch to Fit")->isChecked());
    EXPECT_FALSE(menuEntry(menu, "AutoSize")->isChecked());
}

TEST_F(Images, EveryMenuChangeFlagsTheLabelChanged)
{
    auto* image = add<TGImage>({0, 0, 60, 40});
    image->SetPicture(halves(4, 4));
    // A new spy for each entry shows that each one flags a change on its own. Every toggle starts
    // from the default, so Border, Flip and Reverse all end up on.
    for (const char* entry : {"Border", "Stretch to Fit", "AutoSize", "Flip", "Reverse"}) {
        SCOPED_TRACE(entry);
        QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
        menuEntry(image->ObjectMenu(), entry)->trigger();
        EXPECT_GE(changed.count(), 1);
    }
    EXPECT_EQ(image->BorderStyle(), TGImage::bsSingle);
    EXPECT_TRUE(image->Flip());
    EXPECT_TRUE(image->Reverse());
}

TEST_F(Images, PaintingShowsTheFramedBoxThePictureAndItsMirrors)
{
    TGImage image;
    image.SetBounds(0, 0, 10, 6);
    // An empty 10 x 6 box is drawn with a black outline, seen at its corners, and a white inside.
    QImage empty = render(image);
    EXPECT_EQ(empty.pixel(0, 0), black);
    EXPECT_EQ(empty.pixel(9, 5), black);
    EXPECT_EQ(empty.pixel(5, 3), white);

    // The 4 x 2 picture is stretched over 10 x 6. Pixels (1, 1) and (8, 1) fall in its left and
    // right top halves, and (1, 4) falls in its white bottom half.
    image.SetPicture(halves(4, 2)); // top row red | blue, bottom row white
    const struct {
        bool flip, reverse;
        QRgb topLeft, topRight, bottomLeft;
    } cases[] = {{false, false, red, blue, white},
                 {false, true, blue, red, white},
                 {true, false, white, white, red},
                 {true, true, white, white, blue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flip << " reverse " << c.reverse);
        image.SetFlip(c.flip);
        image.SetReverse(c.reverse);
        const QImage shown = render(image);
        EXPECT_EQ(shown.pixel(1, 1), c.topLeft);
        EXPECT_EQ(shown.pixel(8, 1), c.topRight);
        EXPECT_EQ(shown.pixel(1, 4), c.bottomLeft);
        // The figure function gives the same, and so does the picture mirrored at its own size.
        const QImage printed = TGImage::mirroredCopy(image.Bitmap(), QSize(10, 6), c.flip, c.reverse);
        EXPECT_EQ(printed.pixel(1, 1), c.topLeft);
        EXPECT_EQ(printed.pixel(1, 4), c.bottomLeft);
        // QImage::mirrored takes the horizontal flag first, so Reverse goes there and Flip second.
        // At 4 x 2, pixel (0, 1) is the bottom-left.
        const QImage own = image.Bitmap().mirrored(c.reverse, c.flip);
        EXPECT_EQ(own.pixel(0, 0), c.topLeft);
        EXPECT_EQ(own.pixel(0, 1), c.bottomLeft);
    }
    image.SetBorderStyle(TGImage::bsSingle);
    // A single border is black along every edge, including the middles of the sides and the top.
    const QImage framed = render(image);
    EXPECT_EQ(framed.pixel(0, 3), black);
    EXPECT_EQ(framed.pixel(9, 3), black);
    EXPECT_EQ(framed.pixel(5, 0), black);
}

TEST_F(Images, ABitmapAsLargeAsTheBoxIsOpaque)
{
    TGImage image;
    image.SetBounds(0, 0, 8, 4);
    image.SetPicture(halves(8, 4));
    // Opaque only when a bitmap exactly matches the box. A bitmap one row taller, or any metafile,
    // is not.
    EXPECT_TRUE(image.Opaque());
    image.SetPicture(halves(8, 5));
    EXPECT_FALSE(image.Opaque());
    image.SetPicture(metafile());
    EXPECT_FALSE(image.Opaque());
}

TEST_F(Images, LoadingFromDiskTakesThePictureAndTheOptions)
{
    auto* image = add<TGImage>({5, 5, 60, 40});
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    // The browser is answered with the icon fixture, "Ok" and AutoSize on.
    answerBrowser(fixture("ico.ico"), true, true);
    ASSERT_TRUE(image->LoadImageFromDisk());
    // An icon becomes a bitmap, so it can be flipped.
    EXPECT_TRUE(image->HoldsBitmap());
    EXPECT_TRUE(image->AutoSize());
    // 8 x 4 is the box that AutoSize gives for the icon fixture.
    EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(8, 4));
    EXPECT_GE(changed.count(), 1);
    image->UpdatePopupChecks();
    EXPECT_TRUE(menuEntry(image->ObjectMenu(), "Flip")->isEnabled());
    // The icon is kept as a BMP file, which starts with "BM".
    EXPECT_TRUE(image->Picture().bytes().startsWith("BM"));
}

TEST_F(Images, CancellingOrABadFileChangesNothing)
{
    auto* image = add<TGImage>({5, 5, 60, 40});
    image->SetPicture(halves(6, 6));
    const QByteArray before = image->PictureData();
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    // Each of the three failures (cancel, "Ok" with no file, a file that is not a picture) makes
    // LoadImageFromDisk return false. The old picture data stays, and no change is flagged.
    answerBrowser(fixture("bmp24.bmp"), false);
    EXPECT_FALSE(image->LoadImageFromDisk());
    answerBrowser(QString(), true); // "Ok" without a file
    EXPECT_FALSE(image->LoadImageFromDisk());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(image->PictureData(), before);

    // The recorder collects the error message, so the test can check its text.
    sw::ScopedMessageRecorder messages;
    answerBrowser(fixture("notapicture.bmp"), true);
    EXPECT_FALSE(image->LoadImageFromDisk());
    EXPECT_EQ(messages->texts(), QStringList{"Error loading file!"});
    EXPECT_EQ(image->PictureData(), before); // the picture the user had stays
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(Images, TheBrowserRemembersItsFolderAndLeavesTheWorkingDirectory)
{
    const QString workingDirectory = QDir::currentPath();
    QTemporaryDir dir;
    {
        TGImageBrowser browser;
        browser.SetFolder(dir.path());
        EXPECT_EQ(browser.Folder(), QDir(dir.path()).absolutePath());
    }
    // The folder outlives the browser through the static StartFolder, and the next browser opens
    // there. Changing folders never touches the process working directory.
    EXPECT_EQ(TGImageBrowser::StartFolder(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(QDir::currentPath(), workingDirectory);
    TGImageBrowser next;
    EXPECT_EQ(next.Folder(), QDir(dir.path()).absolutePath());
    // A folder that has gone is not an error: the next browser starts elsewhere.
    ASSERT_TRUE(dir.remove());
    // Once the folder is deleted, StartFolder is some other folder that exists.
    EXPECT_NE(TGImageBrowser::StartFolder(), QDir(dir.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(TGImageBrowser::StartFolder()).isDir());
}

TEST_F(Images, TheBrowserOptionsExcludeEachOtherAndHelpIsTopic40003)
{
    TGImageBrowser browser;
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Load Image File "));
    browser.SetOptions(true, false);
    // Checking one option clears the other, in both directions.
    browser.AutoSizeCheck->setChecked(true);
    EXPECT_FALSE(browser.StretchChecked());
    browser.StretchCheck->setChecked(true);
    EXPECT_FALSE(browser.AutoSizeChecked());
    EXPECT_EQ(browser.StretchCheck->toolTip(), QStringLiteral("Stretch image to max display size"));
    EXPECT_EQ(browser.AutoSizeCheck->toolTip(), QStringLiteral("AutoSize TImage"));
    int topic = 0;
    // The help handler is replaced so the Help button's topic can be caught, then the previous
    // handler is put back.
    const auto previous = sw::setHelpTopicHandler([&topic](int t) { topic = t; });
    browser.findChild<QAbstractButton*>(QStringLiteral("HelpBtn"))->click();
    sw::setHelpTopicHandler(previous);
    EXPECT_EQ(topic, 40003);
}

// The preview shows a metafile drawn (not just named); "Stretch" fills the box with it, otherwise
// it shows at its own size (the fixture's frame is 2 x 1 inches); the places box names the place
// the folder lies in.
TEST_F(Images, TheBrowserPreviewsEveryPictureAtItsSizeOrStretched)
{
    TGImageBrowser browser;
    browser.resize(700, 500);
    browser.show();
    QTemporaryDir inHome(QDir::homePath() + QStringLiteral("/browser-XXXXXX"));
    browser.SetFolder(inHome.path());
    // The places box picks the home folder for a folder below it, and "/" for the root.
    EXPECT_EQ(browser.Places->currentData().toString(), QDir::homePath());
    browser.SetFolder(QStringLiteral("/"));
    EXPECT_EQ(browser.Places->currentData().toString(), QStringLiteral("/"));

    browser.SelectFile(fixture("logo.wmf"));
    browser.SetOptions(false, true);
    // 192 x 96 is the 2 x 1 inch frame at 96 pixels per inch.
    EXPECT_EQ(browser.Preview->size(), QSize(192, 96));
    const QImage own = browser.Preview->pixmap().toImage();
    EXPECT_EQ(own.pixel(48, 58), qRgb(255, 0, 0));
    EXPECT_EQ(own.pixel(144, 58), qRgb(0, 0, 255));

    browser.SetOptions(true, false);
    const QSize box = browser.PreviewBox->viewport()->size();
    // When stretched, the preview and its pixmap take the viewport's size, and they follow it when
    // the dialog is resized.
    EXPECT_EQ(browser.Preview->size(), box);
    EXPECT_EQ(browser.Preview->pixmap().size(), box);
    browser.resize(800, 600);
    EXPECT_EQ(browser.Preview->size(), browser.PreviewBox->viewport()->size());
    EXPECT_NE(browser.Preview->size(), box);

    browser.SelectFile(fixture("notapicture.bmp"));
    // A file that cannot be read shows the error text in place of a picture.
    EXPECT_TRUE(browser.Preview->pixmap().isNull());
    EXPECT_EQ(browser.Preview->text(), QStringLiteral("Error loading file!"));
}

TEST_F(Images, PicturesAreKeptByteForByteInTheLabelFile)
{
    // A generated bitmap, a metafile and an RLE-compressed BMP file read as bytes are each
    // written, read back and written again.
    for (const StoredPicture& picture :
         {halves(5, 3), metafile(),
          StoredPicture::fromBmpFile(swtest::fileContents(fixture("bmp8rle.rle")))}) {
        auto* image = add<TGImage>({0, 0, 30, 30});
        image->SetPicture(picture);
        image->SetFlip(true);
        // The keeper holds the objects the filer creates, as their owner for the read.
        swtest::ComponentKeeper host;
        const QByteArray bytes = TGLabelObjectFiler::encodeObjects({image});
        const auto read = TGLabelObjectFiler::decodeObjects(bytes, host, false);
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(static_cast<TGImage*>(read.at(0))->Picture(), picture);
        // Everything from the picture on; the object read gets a fresh name.
        const auto fromPicture = [](const QByteArray& b) { return b.mid(b.indexOf("Picture.Data")); };
        EXPECT_EQ(fromPicture(TGLabelObjectFiler::encodeObjects(read)), fromPicture(bytes));
        // The picture's bytes appear in the file as they are, not re-encoded.
        EXPECT_TRUE(bytes.contains(picture.bytes()));
    }
}

TEST_F(Images, ADamagedPictureRefusesTheWholeFile)
{
    auto* image = add<TGImage>({0, 0, 30, 30});
    image->SetPicture(halves(5, 3));
    const QByteArray good = TGLabelObjectFiler::encodeObjects({image});
    // After the "TBitmap" name, 7 bytes long, come a 4-byte length and then the BMP file. In a BMP
    // file, offset 18 holds the width and height and offset 28 holds the bits per pixel.
    const qsizetype at = good.indexOf("TBitmap") + 7; // the count, then the BMP file
    const qsizetype bmp = at + 4;
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"count beyond the data",
         [=](QByteArray& b) { b.replace(at, 4, QByteArray("\xff\xff\xff\x7f", 4)); }},
        {"not a bitmap", [=](QByteArray& b) { b[bmp] = 'X'; }},
        {"30000 x 30000 pixels claimed",
         [=](QByteArray& b) { b.replace(bmp + 18, 8, QByteArray("\x30\x75\0\0\x30\x75\0\0", 8)); }},
        {"7 bits per pixel", [=](QByteArray& b) { b[bmp + 28] = 7; }},
    };
    {
        swtest::ComponentKeeper host;
        // The undamaged bytes are read first, so each throw below can be traced to its damage
        // alone.
        ASSERT_EQ(TGLabelObjectFiler::decodeObjects(good, host, false).size(), 1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bad = good;
        c.damage(bad);
        swtest::ComponentKeeper host;
        // Every damaged copy makes the whole decode throw StreamError instead of giving a partial
        // result.
        EXPECT_THROW(TGLabelObjectFiler::decodeObjects(bad, host, false), StreamError);
    }
}

TEST_F(Images, TheImageToolDrawsAnEmptyBoxAndOpensTheBrowserAtOnce)
{
    TGStickwellPanel32 tool;
    tool.resize(400, 300);
    ASSERT_NE(TGStickwellPanel32::kind(psImage), nullptr); // the tool button is enabled
    int browsers = 0;
    sw::setModalRunner([&browsers](QDialog& dialog) {
        // Only image browsers are counted. Every dialog is cancelled.
        browsers += qobject_cast<TGImageBrowser*>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    tool.SetPanelState(psImage);
    tool.CreateObject(QRect(10, 10, 120, 80));
    EXPECT_EQ(browsers, 1);
    // Drawing the box opens the browser once and returns the tool to pointing.
    EXPECT_EQ(tool.PanelState(), psPointing);
    ASSERT_EQ(tool.Objects().size(), 1);
    auto* image = qobject_cast<TGImage*>(tool.Objects()[0]);
    ASSERT_TRUE(image);
    // After the cancel, the drawn object is kept with no picture.
    EXPECT_TRUE(image->Picture().isEmpty()); // cancelled: the framed box the user drew stays
}
