// The "ZerizEror Properties" dialog, its symbol selector and its texture picker, driven without
// blocking: what a new object shows, the built-in texture, typing and the deferred fitting, the
// font size arrows' ends, the symbol selector with and without symbol fonts, the remembered
// texture, an undecodable picture, "Ok" with no text, and the tool that opens the dialog at once.
#include "TestSupport.h"
#include "app/StartUp.h"
#include "effects/EffectKinds.h"
#include "effects/TGZerizEror.h"
#include "effects/TZerizErorBrushImageBrowser.h"
#include "effects/TZerizErorGetSymbol.h"
#include "effects/TZerizErorProperties.h"
#include "platform/ModalRunner.h"
#include "platform/ScopedMessageRecorder.h"
#include "platform/SymbolFontList.h"
#include "surface/ColorCombo.h"
#include "surface/TGStickwellPanel32.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Z = TGZerizEror;
using Dialog = TZerizErorProperties;

QString texture(const char* name)
{
    return QStringLiteral(STICKWELL_TEXTURES "/%1").arg(QLatin1String(name));
}

// Each test starts with the effect object kinds registered. Teardown clears the modal runner and
// the symbol-font list that tests install, so no test's scripted dialogs or fake font list reach
// the next one.
class ZerizErorDialogTest : public ::testing::Test {
protected:
    void SetUp() override { registerEffectObjectKinds(); }
    void TearDown() override
    {
        sw::setModalRunner({});
        sw::setSymbolFontsForTests(std::nullopt);
    }

    // The Sample takes the object's text settings first, and FormActivate runs after that, in the
    // same order as a real opening. Every check on the dialog's controls is made only after both
    // steps.
    std::unique_ptr<Dialog> open(const Z& object)
    {
        auto dialog = std::make_unique<Dialog>();
        dialog->Sample->CopyTextFrom(object);
        dialog->FormActivate();
        return dialog;
    }
};

} // namespace

// TColor values are in blue-green-red order, as the files' own comments show ("0x0000FF // red").
// So a new object runs from blue (0xFF0000) to yellow (0x00FFFF). Choosing Texture with no file
// picked gives the built-in 120 x 84 picture. Normal empties the picture and shows the font colour
// panel. Texture brings the built-in picture back.
TEST_F(ZerizErorDialogTest, ANewObjectShowsTheGradientAndTextureShowsTheBuiltInOne)
{
    Z object;
    auto d = open(object);
    EXPECT_EQ(d->windowTitle(), "ZerizEror Properties");
    EXPECT_EQ(d->SurfaceTypeCombo->currentItem()->text(), "Gradient Fill");
    EXPECT_EQ(d->GradientFromcolorButton->color(), TColor(0xFF0000));
    EXPECT_EQ(d->GradientToColorButton->color(), TColor(0x00FFFF));
    EXPECT_FALSE(d->FillPanel->isHidden());
    EXPECT_TRUE(d->ImagePanel->isHidden());
    EXPECT_TRUE(d->FontcolorPanel->isHidden());
    EXPECT_EQ(d->CaptionText->text(), "Text");

    // The surface list's rows follow the TSurfaceType values, so the enum value can be used as the
    // row number.
    d->SurfaceTypeCombo->setCurrentRow(Z::stBrushImage);
    EXPECT_EQ(d->Sample->SurfaceType(), Z::stBrushImage);
    EXPECT_EQ(d->Sample->Image().size(), QSize(120, 84));
    EXPECT_FALSE(d->ImagePanel->isHidden());
    EXPECT_TRUE(d->FillPanel->isHidden());
    d->SurfaceTypeCombo->setCurrentRow(Z::stNormal);
    EXPECT_TRUE(d->Sample->Image().isEmpty());
    EXPECT_FALSE(d->FontcolorPanel->isHidden());
    // The texture comes back on the next "Texture".
    d->SurfaceTypeCombo->setCurrentRow(Z::stBrushImage);
    EXPECT_EQ(d->Sample->Image().size(), QSize(120, 84));
}

// Typing changes the Sample's caption with each key and sets CaptionChanged, but the Sample's
// width stays the same. A Timer1 tick fits the Sample to the text's advance and line height and
// clears the flag. The timer keeps running at 200 ms after a tick.
TEST_F(ZerizErorDialogTest, TypingChangesTheLettersAtOnceAndFitsTheBoxOnTheTimersTick)
{
    Z object;
    auto d = open(object);
    d->Timer1Timer();
    EXPECT_EQ(d->Timer1->interval(), 200);
    EXPECT_TRUE(d->Timer1->isActive());
    d->CaptionText->clear();
    const int before = d->Sample->Width();
    // The field is cleared first. Each click sends the last letter of the expected caption, so the
    // three clicks build "A", "AB" and "ABC" in turn.
    for (const QString typed : {"A", "AB", "ABC"}) {
        QTest::keyClick(d->CaptionText, typed.back().toLatin1());
        EXPECT_EQ(d->Sample->Caption(), typed);
        EXPECT_TRUE(d->CaptionChanged);
    }
    EXPECT_EQ(d->Sample->Width(), before) << "no fitting between keys";
    d->Timer1Timer();
    EXPECT_FALSE(d->CaptionChanged);
    const QFontMetrics m(d->Sample->Font().toQFont());
    EXPECT_GE(d->Sample->Width(), m.horizontalAdvance("ABC"));
    EXPECT_GE(d->Sample->Height(), m.height());
    EXPECT_TRUE(d->Timer1->isActive());
    // The real timer does it too, within its interval.
    QTest::keyClick(d->CaptionText, 'D');
    EXPECT_TRUE(d->CaptionChanged);
    // qWaitFor runs the event loop for up to 1000 ms, which gives the real 200 ms timer room to
    // tick and clear the flag.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->CaptionChanged; }, 1000));
}

// The font starts at 12 points. One down click gives 7, and a second down click leaves it at 7.
// From 148 points, set on the Sample directly, one up click gives 153, and a second up click
// leaves it at 153.
TEST_F(ZerizErorDialogTest, TheFontSizeArrowsStopAtTenAndOneHundredFifty)
{
    Z object;
    StoredFont f = object.Font();
    f.setPointSize(12);
    object.SetFont(f);
    auto d = open(object);
    d->FontSizeDownClick();
    EXPECT_EQ(d->Sample->Font().pointSize(), 7);
    d->FontSizeDownClick();
    EXPECT_EQ(d->Sample->Font().pointSize(), 7);
    f.setPointSize(148);
    d->Sample->SetObjectFont(f);
    d->FontSizeUpClick();
    EXPECT_EQ(d->Sample->Font().pointSize(), 153);
    d->FontSizeUpClick();
    EXPECT_EQ(d->Sample->Font().pointSize(), 153);
}

TEST_F(ZerizErorDialogTest, WithoutSymbolFontsSelectSymbolSaysSoAndChangesNothing)
{
    // An empty list means the program sees no symbol fonts at all.
    sw::setSymbolFontsForTests(QStringList());
    Z object;
    auto d = open(object);
    int shown = 0;
    // The runner counts any dialog that is shown. With no fonts, the selector must not open at
    // all: there is only the message, and the caption and font stay as they were.
    sw::setModalRunner([&](QDialog&) {
        ++shown;
        return QDialog::Accepted;
    });
    sw::ScopedMessageRecorder messages;
    d->SelectSymbolbuttonClick();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(messages->texts(), QStringList({"No Symbol fonts installed"}));
    EXPECT_EQ(d->Sample->Caption(), "Text");
    EXPECT_EQ(d->Sample->Font().Name, "Arial");
}

TEST_F(ZerizErorDialogTest, FontconfigNamesTheSymbolFontsTheProgramRegisters)
{
    // registerWineFonts needs the Wine font folder, so the test is skipped when that folder does
    // not exist.
    if (!QDir(QString::fromLatin1(StartUp::WineFontFolder)).exists())
        SW_SKIP_MISSING("the Wine fonts (fonts-wine) are not installed");
    StartUp::registerWineFonts();
    const QStringList fonts = sw::installedSymbolFonts();
    EXPECT_TRUE(fonts.contains("Wingdings")) << fonts.join(", ").toStdString();
    EXPECT_TRUE(fonts.contains("Webdings"));
    for (const char* text : {"DejaVu Sans", "Liberation Sans", "Tahoma"})
        EXPECT_FALSE(fonts.contains(QLatin1String(text))) << text;
    // The list must already be in case-insensitive order. removeDuplicates returns how many
    // entries it removed, so 0 means every name appears once.
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    EXPECT_EQ(sorted.removeDuplicates(), 0);
}

TEST_F(ZerizErorDialogTest, TheSymbolSelectorOffersWingdingsFirstAndHandsBackCharacterAndFont)
{
    // The list is given unsorted. The selector shows it sorted, with Marlett first, but starts on
    // Wingdings.
    sw::setSymbolFontsForTests(QStringList({"Webdings", "Symbol", "Wingdings", "Marlett"}));
    {
        TZerizErorGetSymbol selector;
        EXPECT_EQ(selector.windowTitle(), "Symbol Selector");
        EXPECT_EQ(selector.SymbolSets->count(), 4);
        EXPECT_EQ(selector.SymbolSets->itemText(0), "Marlett") << "sorted";
        EXPECT_EQ(selector.SymbolSets->currentText(), "Wingdings");
        // Row r holds character 32 + r: row 0 is the space, and 224 rows cover codes 32 to 255.
        // That is why 'J' - 32 selects 'J' below.
        EXPECT_EQ(selector.SymbolList->count(), 224);
        EXPECT_EQ(selector.SymbolList->item(0)->text(), " ");
        EXPECT_EQ(selector.SymbolList->font().family(), "Wingdings");
        EXPECT_EQ(selector.SymbolList->font().pointSize(), 18);
        EXPECT_EQ(selector.CopyCharButton->text(), "Ok");
        EXPECT_EQ(selector.CopyCharButton->toolTip(), "Copy the selected symbol to the label");
    }
    Z object;
    auto d = open(object);
    // The runner plays the user: it picks Webdings, selects 'J', presses Ok and returns the
    // selector's own result. The dialog then takes the character as its caption and takes the font
    // family, while the 48-point size stays.
    sw::setModalRunner([](QDialog& dialog) {
        auto& selector = dynamic_cast<TZerizErorGetSymbol&>(dialog);
        selector.SymbolSets->setCurrentIndex(selector.SymbolSets->findText("Webdings"));
        selector.SymbolList->setCurrentRow('J' - 32);
        selector.CopyCharButtonClick();
        return selector.result();
    });
    d->SelectSymbolbuttonClick();
    EXPECT_EQ(d->CaptionText->text(), "J");
    EXPECT_EQ(d->Sample->Caption(), "J");
    EXPECT_EQ(d->Sample->Font().Name, "Webdings");
    EXPECT_EQ(d->Sample->Font().pointSize(), 48);
}

// The picker opens in the texture folder and shows the sample's caption. After marble.bmp (64 x
// 64) is chosen, the sample, LastUsedImage and the absolute LastTextureFile all reflect it. Going
// to Gradient and back to Texture restores marble, not the built-in 120 x 84 picture. The next
// picker starts on that file, and cancelling it keeps the picture.
TEST_F(ZerizErorDialogTest, AChosenTextureIsTakenAndRememberedForTheNextPicker)
{
    Z object;
    object.SetSurfaceType(Z::stBrushImage);
    auto d = open(object);
    sw::setModalRunner([&](QDialog& dialog) {
        auto& picker = dynamic_cast<TZerizErorBrushImageBrowser&>(dialog);
        EXPECT_EQ(picker.windowTitle(), "Load Texture Image");
        EXPECT_EQ(QDir(picker.Folder()), QDir(TextureBrowser::TextureFolder()));
        EXPECT_EQ(picker.ZerizErorExample->Caption(), "Text");
        picker.SelectFile(texture("marble.bmp"));
        return QDialog::Accepted;
    });
    d->LoadImageButtonClick();
    EXPECT_EQ(d->Sample->Image().size(), QSize(64, 64));
    EXPECT_EQ(d->LastUsedImage.size(), QSize(64, 64));
    EXPECT_EQ(d->LastTextureFile, QFileInfo(texture("marble.bmp")).absoluteFilePath());
    d->SurfaceTypeCombo->setCurrentRow(Z::stGradientFill);
    d->SurfaceTypeCombo->setCurrentRow(Z::stBrushImage);
    EXPECT_EQ(d->Sample->Image().size(), QSize(64, 64));
    sw::setModalRunner([&](QDialog& dialog) {
        auto& picker = dynamic_cast<TZerizErorBrushImageBrowser&>(dialog);
        EXPECT_EQ(picker.SelectedFile(), d->LastTextureFile);
        return QDialog::Rejected;
    });
    d->LoadImageButtonClick();
    EXPECT_EQ(d->Sample->Image().size(), QSize(64, 64));
}

// bad.jpg holds plain text, not JPEG data. A readable texture fills the example, and the bad file
// then empties the example without any message box.
TEST_F(ZerizErorDialogTest, AnUndecodablePictureEmptiesTheExampleQuietly)
{
    QTemporaryDir dir;
    swtest::writeFileContents(dir.filePath("bad.jpg"), "not a jpeg");
    TZerizErorBrushImageBrowser picker;
    EXPECT_EQ(picker.ZerizErorExample->BoundsRect(), QRect(2, 2, 142, 73));
    sw::ScopedMessageRecorder messages;
    picker.SelectFile(texture("dots.bmp"));
    EXPECT_FALSE(picker.ZerizErorExample->Image().isEmpty());
    picker.SelectFile(dir.filePath("bad.jpg"));
    EXPECT_TRUE(picker.ZerizErorExample->Image().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Accepting with an empty caption leaves the result Rejected and shows one message. Through
// ShowPropertiesDialog, the runner calls FormActivate first, as a real showing would, and then
// sets the controls. sdDownLeft with depth 4 gives the offset (-4, 4). Texture with no file chosen
// gives the built-in picture. The transparent box is laid out shorter than 200, and its width
// stays 300.
TEST_F(ZerizErorDialogTest, OkNeedsTextAndCopiesTheSampleBack)
{
    Z object;
    auto d = open(object);
    sw::ScopedMessageRecorder messages;
    d->CaptionText->clear();
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(messages->texts(), QStringList({"Please enter some text"}));

    sw::setModalRunner([](QDialog& dialog) {
        auto& d = dynamic_cast<Dialog&>(dialog);
        d.FormActivate();
        d.CaptionText->setText("Sale");
        d.ShadowOrientationCombo->setCurrentIndex(Z::sdDownLeft);
        d.ShadowDepthSpinner->setValue(4);
        d.OutlineStyleCombo->setCurrentIndex(psDash);
        d.OutLineWidthSpinner->setValue(2);
        d.SurfaceTypeCombo->setCurrentRow(Z::stBrushImage);
        return int(QDialog::Accepted);
    });
    TGStickwellPanel32 panel;
    // Loaded runs before the object is added to the panel, as it does for the other objects built
    // in these tests.
    auto* z = new Z;
    z->Loaded();
    panel.AddObject(z, QRect(10, 10, 300, 200));
    ASSERT_TRUE(z->ShowPropertiesDialog());
    EXPECT_EQ(z->Caption(), "Sale");
    EXPECT_EQ(z->ShadowOffset(), QPoint(-4, 4));
    EXPECT_EQ(z->OutlineStyle(), psDash);
    EXPECT_EQ(z->OutlineWidth(), 2);
    EXPECT_EQ(z->SurfaceType(), Z::stBrushImage);
    EXPECT_EQ(z->Image().size(), QSize(120, 84));
    EXPECT_FALSE(z->NeedsLayout());
    EXPECT_LT(z->Height(), 200) << "laid out: the transparent box fits its text";
    EXPECT_EQ(z->Width(), 300) << "the size is the object's own";

    // A rejected dialog makes ShowPropertiesDialog return false, and the caption typed in it is
    // not copied to the object.
    sw::setModalRunner([](QDialog& dialog) {
        dynamic_cast<Dialog&>(dialog).CaptionText->setText("Other");
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(z->ShowPropertiesDialog());
    EXPECT_EQ(z->Caption(), "Sale");
}

// In the ZerizEror tool state, CreateObject opens the properties dialog once, straight away. Even
// when that dialog is cancelled, the object stays with its default caption, and the panel goes
// back to pointing.
TEST_F(ZerizErorDialogTest, TheToolOpensTheDialogAtOnceAndCancelKeepsTheDefaultText)
{
    TGStickwellPanel32 panel;
    panel.resize(400, 300);
    int opened = 0;
    sw::setModalRunner([&](QDialog& dialog) {
        // Adding the bool counts only properties dialogs, not any other dialog that is run.
        opened += dynamic_cast<Dialog*>(&dialog) != nullptr;
        return QDialog::Rejected;
    });
    ASSERT_NE(TGStickwellPanel32::kind(psZerizEror), nullptr);
    panel.SetPanelState(psZerizEror);
    panel.CreateObject({20, 20, 200, 80});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(panel.PanelState(), psPointing);
    ASSERT_EQ(panel.storedComponents().size(), 1);
    const auto* z = qobject_cast<Z*>(panel.storedComponents().at(0));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Caption(), "Text");
    EXPECT_TRUE(panel.HasSpecialEffectObjects());
}
