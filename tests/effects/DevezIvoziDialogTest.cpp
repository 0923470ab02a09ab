// The "Super Shape Properties" dialog and the texture picker, driven without blocking: the panels
// that share a place, the spin boxes' limits and change rule, the colour boxes that show one
// property, the remembered texture, "Ok" and "Cancel" on the edited shape, the tool that opens the
// dialog at once, and the shipped textures.
#include "TestSupport.h"
#include "effects/EffectKinds.h"
#include "effects/SampleObjectView.h"
#include "effects/TDevezIvozi.h"
#include "effects/TDevezIvoziProperties.h"
#include "effects/TGBrushImageBrowser.h"
#include "platform/Help.h"
#include "platform/ModalRunner.h"
#include "platform/PictureFile.h"
#include "platform/RecordingMessageService.h"
#include "platform/ScopedMessageRecorder.h"
#include "surface/ColorCombo.h"
#include "surface/TGStickwellPanel32.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using D = TDevezIvozi;
using Dialog = TDevezIvoziProperties;

// Joins the texture folder fixed at build time with a file name, so texture("bricks.bmp") is that
// folder followed by "/bricks.bmp"; every test that needs a shipped picture goes through it.
QString texture(const char* name)
{
    return QStringLiteral(STICKWELL_TEXTURES "/%1").arg(QLatin1String(name));
}

// SetUp registers the effect kinds so the panel's tools can make these shapes. TearDown clears the
// modal runner, because a runner set in one test captures that test's locals by reference and must
// not outlive it.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { registerEffectObjectKinds(); }
    void TearDown() override { sw::setModalRunner({}); }

    // The dialog on a copy of the shape, activated as on opening.
    std::unique_ptr<Dialog> open(const D& shape)
    {
        // The dialog edits a copy of the shape in its Sample, never the shape passed in, so a test
        // can compare the two.
        auto dialog = std::make_unique<Dialog>();
        dialog->Sample->CopyShapeFrom(shape);
        // FormActivate is what shows and hides the panels and applies the spin box limits; the
        // tests read those only after this call.
        dialog->FormActivate();
        return dialog;
    }
};

// isHidden is used rather than isVisible because the dialog is never put on screen, and isVisible
// is false for every child of a window that is not shown.
bool shown(const QWidget* w)
{
    return !w->isHidden();
}

} // namespace

TEST_F(DialogTest, ShapePanelsShareOnePlaceAndAStarGetsWhatItNeeds)
{
    D shape;
    shape.SetShape(D::gstRoundRect);
    shape.SetInVectorPercent(0);
    shape.SetVectors(6);
    auto d = open(shape);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Super Shape Properties"));
    EXPECT_TRUE(shown(d->RRPanel));
    EXPECT_FALSE(shown(d->StarPanel));
    // The combo index is set from the enum value, so this relies on the list's order matching
    // gstStar's value.
    d->ShapeCombo->setCurrentIndex(D::gstStar);
    EXPECT_FALSE(shown(d->RRPanel));
    EXPECT_TRUE(shown(d->StarPanel));
    EXPECT_EQ(d->Sample->Vectors(), 10);
    EXPECT_EQ(d->Sample->InVectorPercent(), 50);
    EXPECT_EQ(d->Sample->StartingAngle(), 90);
    // The sample keeps twice the number of points: 7 points give 14 vectors, as 5 gave 10.
    d->PointsOnStar->setValue(7);
    EXPECT_EQ(d->Sample->Vectors(), 14);
    d->ShapeCombo->setCurrentIndex(D::gstEllipse);
    EXPECT_FALSE(shown(d->RRPanel));
    EXPECT_FALSE(shown(d->StarPanel));
}

TEST_F(DialogTest, SurfacePanelsFollowTheSurface)
{
    D shape;
    auto d = open(shape);
    // Each surface index shows at most one of the three panels; index 0 shows none of them.
    const struct {
        int surface;
        bool pattern, fill, image;
    } cases[] = {
        {0, false, false, false}, {1, true, false, false}, {2, false, false, true}, {3, false, true, false}};
    for (const auto& c : cases) {
        d->SurfaceTypeCombo->setCurrentIndex(c.surface);
        // The combo index is taken as the sample's surface type unchanged.
        EXPECT_EQ(d->Sample->SurfaceType(), c.surface);
        EXPECT_EQ(shown(d->PatternPanel), c.pattern) << c.surface;
        EXPECT_EQ(shown(d->FillPanel), c.fill) << c.surface;
        EXPECT_EQ(shown(d->ImagePanel), c.image) << c.surface;
    }
}

TEST_F(DialogTest, SpinBoxesLimitWhatTheyShowAndReportOnlyAChangeOfTheirNumber)
{
    D shape;
    shape.SetShape(D::gstPolyGon);
    shape.SetVectors(6);
    auto d = open(shape);
    // A polygon has no entry in the list.
    EXPECT_EQ(d->ShapeCombo->currentIndex(), -1);
    // 6 div 2 = 3 limits to 5, the number shown already: no change reported.
    EXPECT_EQ(d->PointsOnStar->value(), 5);
    EXPECT_EQ(d->Sample->Vectors(), 6);
    // A new number is a change, so 6 points reach the sample as 12 vectors.
    d->PointsOnStar->setValue(6);
    EXPECT_EQ(d->Sample->Vectors(), 12);

    D many;
    many.SetShape(D::gstPolyGon);
    // 60 vectors ask for 30 points, more than the spin box allows; opening alone cuts the sample
    // to 40 vectors (20 points), and 100 percent to 90.
    many.SetVectors(60);
    many.SetInVectorPercent(100);
    auto e = open(many);
    EXPECT_EQ(e->Sample->Vectors(), 40);
    EXPECT_EQ(e->Sample->InVectorPercent(), 90);
}

TEST_F(DialogTest, BothBackgroundBoxesShowTheOneColour)
{
    D shape;
    auto d = open(shape);
    EXPECT_EQ(d->BackGroundColorCombo->color(), sw::clRed);
    EXPECT_EQ(d->BackGroundColorCombo2->color(), sw::clRed);
    // Emitting colorChosen stands for the user's pick without opening a colour list; the other box
    // and the sample must both follow.
    emit d->BackGroundColorCombo2->colorChosen(sw::clTeal);
    EXPECT_EQ(d->BackGroundColorCombo->color(), sw::clTeal);
    EXPECT_EQ(d->Sample->BackColor(), sw::clTeal);
    emit d->BackGroundColorCombo->colorChosen(sw::clNavy);
    EXPECT_EQ(d->BackGroundColorCombo2->color(), sw::clNavy);
    EXPECT_EQ(d->Sample->BackColor(), sw::clNavy);
}

TEST_F(DialogTest, TransparentDropsTheShadowAndTheLastTextureComesBack)
{
    D shape;
    shape.SetShadowOrient(D::soUpperLeft);
    auto d = open(shape);
    EXPECT_EQ(d->ShadowOrientationCombo->currentIndex(), D::soUpperLeft);
    d->SurfaceTypeCombo->setCurrentIndex(D::stBrushTransparent);
    EXPECT_EQ(d->Sample->ShadowOrient(), D::soNone);
    // Activating again refreshes the combos from the sample, which is how the cleared shadow shows
    // as "None".
    d->FormActivate();
    EXPECT_EQ(d->ShadowOrientationCombo->currentText(), QStringLiteral("None"));

    d->SurfaceTypeCombo->setCurrentIndex(D::stBrushImage);
    // LastUsedImage is set directly here rather than through the picker, so the test checks only
    // the remembering: leaving the image surface empties the sample, and returning brings back the
    // 64 by 64 bricks.
    d->LastUsedImage =
        SurfaceTexture::fromImage(sw::decodeBitmapFile(swtest::fileContents(texture("bricks.bmp"))));
    d->Sample->SetImage(d->LastUsedImage);
    d->SurfaceTypeCombo->setCurrentIndex(D::stGradientFill);
    EXPECT_TRUE(d->Sample->Image().isEmpty());
    d->SurfaceTypeCombo->setCurrentIndex(D::stBrushImage);
    EXPECT_EQ(d->Sample->Image().size(), QSize(64, 64));
}

TEST_F(DialogTest, OkCopiesTheSampleBackAndCancelChangesNothing)
{
    TGStickwellPanel32 panel;
    auto* shape = new D;
    shape->Loaded();
    panel.AddObject(shape, {10, 10, 80, 60});
    // Cancel runs first, so the accepted run still starts from the untouched default star with an
    // outline of 1.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        // The runner takes the place of the modal loop: it edits the open dialog and returns the
        // result code as if a button had been pressed.
        sw::setModalRunner([&](QDialog& dialog) {
            auto& d = dynamic_cast<Dialog&>(dialog);
            d.FormActivate();
            EXPECT_EQ(d.Sample->Width(), 80); // the sample has the object's size
            d.ShapeCombo->setCurrentIndex(D::gstDiamond);
            d.OutLineWidthSpinner->setValue(4);
            // The sample is resized to 30 by 30 on purpose; the object must keep its width of 80
            // even when "Ok" copies the rest back.
            d.Sample->SetBounds(10, 10, 30, 30);
            d.LastTextureFile = QStringLiteral("/somewhere/wood.bmp");
            return accept ? QDialog::Accepted : QDialog::Rejected;
        });
        EXPECT_EQ(shape->ShowPropertiesDialog(), accept);
        EXPECT_EQ(shape->Shape(), accept ? D::gstDiamond : D::gstStar);
        EXPECT_EQ(shape->OutlineWidth(), accept ? 4 : 1);
        EXPECT_EQ(shape->LastBitmapFileNameandPath(),
                  accept ? QStringLiteral("/somewhere/wood.bmp") : QString());
        EXPECT_EQ(shape->Width(), 80); // the size is not copied back
    }
}

TEST_F(DialogTest, TheToolOpensTheDialogAtOnceAndCancelLeavesTheDefaultStar)
{
    TGStickwellPanel32 panel;
    panel.resize(400, 300);
    int opened = 0;
    sw::setModalRunner([&](QDialog& dialog) {
        // Adding the bool counts only dialogs of this type, so any other dialog the tool opened
        // would leave the count at 0.
        opened += dynamic_cast<Dialog*>(&dialog) != nullptr;
        return QDialog::Rejected;
    });
    panel.SetPanelState(psDevezIvozi);
    panel.CreateObject({20, 20, 100, 80});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(panel.PanelState(), psPointing);
    ASSERT_EQ(panel.storedComponents().size(), 1);
    const auto* star = qobject_cast<D*>(panel.storedComponents().at(0));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Shape(), D::gstStar);
    EXPECT_EQ(star->SurfaceType(), D::stGradientFill);
    EXPECT_TRUE(panel.HasSpecialEffectObjects());
}

TEST_F(DialogTest, LoadTextureTakesThePickedFileAndLeavesTheWorkingDirectory)
{
    D shape;
    shape.SetSurfaceType(D::stBrushImage);
    auto d = open(shape);
    const QString before = QDir::currentPath();
    QString startedIn;
    sw::setModalRunner([&](QDialog& dialog) {
        auto& picker = dynamic_cast<TGBrushImageBrowser&>(dialog);
        startedIn = picker.Folder();
        EXPECT_EQ(picker.ExampleDevezIvozi->SurfaceType(), D::stBrushImage);
        picker.SelectFile(texture("marble.bmp"));
        return QDialog::Accepted;
    });
    // The picker must start in the texture folder and give back marble.bmp as a 64 by 64 texture
    // and as an absolute path, without changing the process's working directory.
    d->LoadImageButtonClick();
    ASSERT_TRUE(QFileInfo(TGBrushImageBrowser::TextureFolder()).isDir());
    EXPECT_EQ(QDir(startedIn), QDir(TGBrushImageBrowser::TextureFolder()));
    EXPECT_EQ(d->Sample->Image().size(), QSize(64, 64));
    EXPECT_EQ(d->LastUsedImage.size(), QSize(64, 64));
    EXPECT_EQ(d->LastTextureFile, QFileInfo(texture("marble.bmp")).absoluteFilePath());
    EXPECT_EQ(QDir::currentPath(), before);

    // The next time the picker starts on that file.
    sw::setModalRunner([&](QDialog& dialog) {
        auto& picker = dynamic_cast<TGBrushImageBrowser&>(dialog);
        startedIn = picker.Folder();
        EXPECT_EQ(picker.SelectedFile(), d->LastTextureFile);
        return QDialog::Rejected;
    });
    // Rejecting this second picker keeps the marble texture already in the sample.
    d->LoadImageButtonClick();
    EXPECT_EQ(startedIn, QFileInfo(texture("marble.bmp")).absolutePath());
    EXPECT_EQ(d->Sample->Image().size(), QSize(64, 64));
}

TEST_F(DialogTest, APictureThatDoesNotLoadEmptiesTheExample)
{
    QTemporaryDir dir;
    swtest::writeFileContents(dir.filePath("bad.bmp"), "BM not really a bitmap");
    swtest::writeFileContents(dir.filePath("bad.jpg"), "not a jpeg");
    TGBrushImageBrowser picker;
    // The recorder collects messages instead of showing them, so texts() lists what the picker
    // reported.
    sw::ScopedMessageRecorder messages;
    picker.SelectFile(texture("dots.bmp"));
    EXPECT_FALSE(picker.ExampleDevezIvozi->Image().isEmpty());
    picker.SelectFile(dir.filePath("bad.bmp"));
    EXPECT_TRUE(picker.ExampleDevezIvozi->Image().isEmpty());
    EXPECT_EQ(messages->texts(), QStringList({"Error loading file!"}));
    // Loading dots.bmp again first makes the sample non-empty, so the empty check after bad.jpg
    // proves that failure emptied it.
    picker.SelectFile(texture("dots.bmp"));
    picker.SelectFile(dir.filePath("bad.jpg"));
    EXPECT_TRUE(picker.ExampleDevezIvozi->Image().isEmpty());
    EXPECT_EQ(messages->texts().size(), 1); // no message for other formats
}

TEST_F(DialogTest, TheShippedTexturesAreSmallSeamlessBitmaps)
{
    const QStringList files = QDir(QStringLiteral(STICKWELL_TEXTURES)).entryList({"*.bmp"}, QDir::Files);
    EXPECT_GE(files.size(), 12);
    EXPECT_LE(files.size(), 20);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = swtest::fileContents(QStringLiteral(STICKWELL_TEXTURES "/") + name);
        EXPECT_LE(bytes.size(), 16 * 1024);
        const QImage image = sw::decodeBitmapFile(bytes);
        ASSERT_FALSE(image.isNull());
        // Opposite edges continue each other: the step across the seam is no larger than the
        // largest step inside the picture.
        const auto step = [&](int x1, int y1, int x2, int y2) {
            const QRgb a = image.pixel(x1, y1), b = image.pixel(x2, y2);
            // A step is the sum of the three channel differences, from 0 to 765: black to white
            // gives 255 times 3, 765.
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        };
        int inside = 0, seam = 0;
        const int w = image.width(), h = image.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + 1 < w; ++x)
                inside = std::max(inside, step(x, y, x + 1, y));
        // The seam compares the last column with the first and the last row with the first, as the
        // picture would meet itself when tiled.
        for (int y = 0; y < h; ++y)
            seam = std::max(seam, step(w - 1, y, 0, y));
        for (int x = 0; x < w; ++x)
            seam = std::max(seam, step(x, h - 1, x, 0));
        // The floor of 60 leaves room for very smooth textures: if the largest step inside is 20,
        // a seam step of up to 60 still passes.
        EXPECT_LE(seam, std::max(inside, 60));
    }
}

TEST_F(DialogTest, TheSampleShowsAtItsRealSize)
{
    D shape;
    shape.SetBounds(0, 0, 180, 140);
    shape.SetShadowOrient(D::soLowerRight);
    auto d = open(shape);
    d->show();
    // The view adds a margin of 10 on every side: 180 by 140 becomes 200 by 160.
    EXPECT_EQ(d->SampleView->size(), QSize(10 + 180 + 10, 10 + 140 + 10));
    const QImage sample = d->SampleView->grab().toImage();
    // The star's gradient at its middle; the white around it.
    EXPECT_EQ(sample.pixelColor(5, 5), QColor(Qt::white));
    // The point 87, 65 lies inside the 180 by 140 shape, offset by the 10 pixel margin, so it must
    // not be the white around the shape.
    EXPECT_NE(sample.pixelColor(10 + 87, 10 + 65), QColor(Qt::white));
    TGBrushImageBrowser picker;
    picker.ExampleDevezIvozi->CopyShapeFrom(*d->Sample);
    picker.ExampleDevezIvozi->SetSurfaceType(D::stBrushImage);
    picker.SelectFile(texture("bricks.bmp"));
    picker.show();
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES")) {
        d->grab().save(QDir::temp().filePath("shape-dialog.png"));
        picker.grab().save(QDir::temp().filePath("texture-picker.png"));
    }
}

TEST_F(DialogTest, HelpOpensEachDialogsTopic)
{
    int topic = 0;
    // The handler set here records the topic instead of opening help; the previous one it returns
    // is restored at the end.
    const auto previous = sw::setHelpTopicHandler([&topic](int t) { topic = t; });
    Dialog dialog;
    // The button is found by its object name, so renaming it in the dialog makes this lookup fail.
    dialog.findChild<QAbstractButton*>(QStringLiteral("Helpbutton"))->click();
    EXPECT_EQ(topic, 40011);
    TGBrushImageBrowser picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Load Texture Image"));
    picker.findChild<QAbstractButton*>(QStringLiteral("Helpbutton"))->click();
    EXPECT_EQ(topic, 40012);
    sw::setHelpTopicHandler(previous);
}

TEST_F(DialogTest, AHugeShapesSampleIsShownWithinLimits)
{
    D shape;
    shape.SetShape(D::gstRectangle);
    shape.SetBounds(0, 0, 100000, 100000);
    shape.SetShadowOrient(D::soLowerRight);
    auto d = open(shape);
    // A 100000 pixel square is cut down for drawing: the view stays within 4096 and the gradient
    // within MaxBitmapSide.
    EXPECT_LE(d->SampleView->width(), 4096);
    EXPECT_LE(d->Sample->GradientBitmap().width(), D::MaxBitmapSide);
    const QImage sample = d->SampleView->grab().toImage();
    // A point 2000 pixels in is still drawn, so the limited sample shows the shape rather than an
    // empty view.
    EXPECT_NE(sample.pixelColor(2000, 2000), QColor(Qt::white));
}
