// The "CircleText Properties" dialog: its controls show the object's values and edit the sample
// alone, the size arrows and the preview zoom keep to their ranges, an empty text is refused with
// its message, and "Ok" hands the values (and the object's own size) back while "Cancel" changes
// nothing. A picture of the dialog is kept for looking at with STICKWELL_KEEP_PICTURES.
#include "TestSupport.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/EffectKinds.h"
#include "effects/TCircleTextProperties.h"
#include "effects/TGPCircleText.h"
#include "platform/Help.h"
#include "platform/ModalRunner.h"
#include "platform/ScopedMessageRecorder.h"
#include "surface/ColorCombo.h"
#include "surface/TGStickwellPanel32.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives each test a panel holding one circle text with a caption, a 270-degree arc starting at 90
// degrees, mirroring and a navy font, so the dialog has set values to show and the object's state
// can be checked after the dialog closes.
class CircleTextDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerEffectObjectKinds();
        object = new TGPCircleText;
        object->Loaded();
        // The 220 by 180 box is what later tests expect back on the object at (10, 10) and, moved
        // to the origin, on the dialog's sample.
        panel.AddObject(object, {10, 10, 220, 180});
        object->SetCaption(QStringLiteral("Seal of quality"));
        object->SetDegrees(TGPCircleText::dg270);
        object->SetStartingVector(TGPCircleText::dg90);
        object->SetMirror(true);
        StoredFont font = object->Font();
        font.Color = sw::clNavy;
        object->SetFont(font);
    }
    // Clears any runner a test installed, so a later dialog does not run a lambda holding
    // references to an ended test's locals, as the zoomed-panel test's one does.
    void TearDown() override { sw::setModalRunner({}); }

    TGStickwellPanel32 panel;
    TGPCircleText* object = nullptr;
};

} // namespace

TEST_F(CircleTextDialog, ItsControlsShowTheObjectsValues)
{
    TCircleTextProperties dialog;
    EXPECT_EQ(dialog.windowTitle(), "CircleText Properties");
    EXPECT_EQ(dialog.size(), QSize(582, 423));
    EXPECT_EQ(dialog.Panel1->size(), QSize(298, 334));
    dialog.Load(*object);
    EXPECT_EQ(dialog.CaptionText->text(), "Seal of quality");
    // The bars count quarter turns: 3 shows 270 degrees and 1 shows 90, so a bar's value is the
    // angle divided by 90.
    EXPECT_EQ(dialog.DegreesBar->value(), 3);
    EXPECT_EQ(dialog.DegreesLabel->text(), "270 degrees");
    EXPECT_EQ(dialog.StartingAngleBar->value(), 1);
    EXPECT_EQ(dialog.StartingAngleLabel->text(), "90 degrees");
    EXPECT_TRUE(dialog.cbDrawLettersAngled->isChecked());
    EXPECT_TRUE(dialog.cbMirrored->isChecked());
    EXPECT_EQ(dialog.FontColorButton->color(), sw::clNavy);
    EXPECT_EQ(dialog.ZoomLabel->text(), "100%");
    // At 100% zoom the sample takes the object's size but sits at the origin rather than at the
    // object's place on the panel.
    EXPECT_EQ(dialog.Sample().BoundsRect(), QRect(0, 0, 220, 180));
    // Each control is looked up by object name; later tests reach the Ok and Help buttons only
    // this way.
    for (const char* name :
         {"OKButton", "Cancelbutton", "Helpbutton", "MouseHelpButton", "CaptionText", "DegreesBar",
          "StartingAngleBar", "cbDrawLettersAngled", "cbMirrored", "FontColorButton", "Fontbutton",
          "RapidChangeFontSize", "ZoomPlusButton", "ZoomMinusButton", "ZoomLabel", "Panel1"})
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;

    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.CaptionText);
    if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES"))
        dialog.grab().save(QDir::temp().filePath("circletext-dialog.png"));
}

TEST_F(CircleTextDialog, TheControlsEditTheSampleOnly)
{
    TCircleTextProperties dialog;
    dialog.Load(*object);
    dialog.CaptionText->setText(QStringLiteral("New"));
    // setText does not emit textEdited, which Qt sends only for user edits, so the signal is sent
    // by hand to reach the dialog's handler.
    emit dialog.CaptionText->textEdited(QStringLiteral("New"));
    dialog.DegreesBar->setValue(1);
    dialog.StartingAngleBar->setValue(4);
    dialog.cbDrawLettersAngled->setChecked(false);
    dialog.cbMirrored->setChecked(false);
    // Sends the colour as if picked with the button, with no colour chooser opened.
    emit dialog.FontColorButton->colorChosen(sw::clRed);
    const TGPCircleText& s = dialog.Sample();
    EXPECT_EQ(s.Caption(), "New");
    EXPECT_EQ(s.Degrees(), TGPCircleText::dg90);
    EXPECT_EQ(dialog.DegreesLabel->text(), "90 degrees");
    EXPECT_EQ(s.StartingVector(), TGPCircleText::dg360);
    EXPECT_EQ(dialog.StartingAngleLabel->text(), "360 degrees");
    EXPECT_FALSE(s.DrawLettersAngled());
    EXPECT_FALSE(s.Mirror());
    EXPECT_EQ(s.Font().Color, sw::clRed);
    // The object keeps its caption and arc while only the sample has changed.
    EXPECT_EQ(object->Caption(), "Seal of quality");
    EXPECT_EQ(object->Degrees(), TGPCircleText::dg270);
}

// The arrows step the size by 5 points: down only above 10, up only below 150.
TEST_F(CircleTextDialog, TheSizeArrowsStepByFiveWithinTheirRange)
{
    TCircleTextProperties dialog;
    dialog.Load(*object);
    struct Case {
        int from;
        bool up;
        int to;
    };
    // 10 up gives 15 but 10 down stays, since down needs more than 10; 11 down gives 6 and 148 up
    // gives 153, because only the starting size is checked; 400 up stays, as it is not below 150.
    for (const Case& c : {Case{10, true, 15}, Case{10, false, 10}, Case{11, false, 6}, Case{148, true, 153},
                          Case{150, true, 150}, Case{150, false, 145}, Case{400, true, 400}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.from).arg(c.up).toStdString());
        StoredFont font = dialog.Sample().Font();
        font.setPointSize(c.from);
        // The size is set straight on the sample's font, so each case starts from its own size
        // whatever the previous click left.
        dialog.Sample().SetObjectFont(font);
        (c.up ? dialog.FontSizeUp : dialog.FontSizeDown)->click();
        EXPECT_EQ(dialog.Sample().Font().pointSize(), c.to);
    }
}

// The preview zooms in tenths between 50 and 100 %; its size always comes from the object's, so
// after any steps back at 100 % the sample has the object's size exactly.
TEST_F(CircleTextDialog, ThePreviewZoomsBetweenHalfAndFullSize)
{
    // Odd sizes make the 50% size land on halves, showing the rounding.
    object->SetBounds(10, 10, 143, 97);
    TCircleTextProperties dialog;
    dialog.Load(*object);
    // Plus at 100% has no effect: the zoom is already at its top.
    dialog.ZoomPlusButton->click();
    EXPECT_EQ(dialog.ZoomLabel->text(), "100%");
    QStringList shown;
    for (int i = 0; i < 7; ++i) {
        dialog.ZoomMinusButton->click();
        shown << dialog.ZoomLabel->text();
    }
    EXPECT_EQ(shown, QStringList({"90%", "80%", "70%", "60%", "50%", "50%", "50%"}));
    EXPECT_EQ(dialog.Sample().BoundsRect().size(), QSize(72, 48)); // 71.5 and 48.5 to even
    EXPECT_FLOAT_EQ(dialog.Sample().Zoom(), 0.5f);
    for (int i = 0; i < 3; ++i)
        dialog.ZoomPlusButton->click();
    EXPECT_EQ(dialog.ZoomLabel->text(), "80%");
    for (int i = 0; i < 4; ++i)
        dialog.ZoomPlusButton->click();
    EXPECT_EQ(dialog.ZoomLabel->text(), "100%");
    // Doubling the 72 by 48 sample would give 144 by 96; getting 143 by 97 back shows the size is
    // worked out from the object's each time.
    EXPECT_EQ(dialog.Sample().BoundsRect().size(), QSize(143, 97));
}

TEST_F(CircleTextDialog, OkWithoutTextIsRefusedWithItsMessage)
{
    // Catches the message so no message box waits for a click, and keeps its text for checking.
    sw::ScopedMessageRecorder messages;
    TCircleTextProperties dialog;
    dialog.Load(*object);
    dialog.show();
    dialog.CaptionText->clear();
    dialog.findChild<QPushButton*>("OKButton")->click();
    EXPECT_EQ(messages->texts(), QStringList({"Please enter some text"}));
    EXPECT_TRUE(dialog.isVisible());
    // After the refusal the dialog stays open with the caption field focused again for typing.
    EXPECT_EQ(dialog.focusWidget(), dialog.CaptionText);
    dialog.CaptionText->setText(QStringLiteral("x"));
    dialog.findChild<QPushButton*>("OKButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// "Ok" copies everything back, with the object's own size however the preview was zoomed;
// "Cancel" leaves the object as it was.
TEST_F(CircleTextDialog, OkHandsTheValuesBackAndCancelKeepsTheObject)
{
    // A byte encoding of the whole object catches any changed value, not only the ones this test
    // touches.
    const QByteArray before = TGLabelObjectFiler::encodeObjects({object});
    sw::setModalRunner([](QDialog& d) {
        auto& dialog = dynamic_cast<TCircleTextProperties&>(d);
        dialog.cbMirrored->setChecked(false);
        dialog.ZoomMinusButton->click();
        return int(QDialog::Rejected);
    });
    // Rejecting makes ShowPropertiesDialog return false, and the unmirroring and zooming done in
    // the dialog must not reach the object.
    EXPECT_FALSE(object->ShowPropertiesDialog());
    EXPECT_EQ(TGLabelObjectFiler::encodeObjects({object}), before);

    sw::setModalRunner([](QDialog& d) {
        auto& dialog = dynamic_cast<TCircleTextProperties&>(d);
        dialog.cbMirrored->setChecked(false);
        // Value 2 is 180 degrees, the two-quarter-turn start.
        dialog.StartingAngleBar->setValue(2);
        // One step up ending at 15 means the object's font started at 10.
        dialog.FontSizeUp->click();
        // Three steps down and one up leave the preview at 80%, yet the object below keeps its own
        // bounds and a zoom of 1.
        for (int i = 0; i < 3; ++i)
            dialog.ZoomMinusButton->click();
        dialog.ZoomPlusButton->click();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(object->ShowPropertiesDialog());
    EXPECT_FALSE(object->Mirror());
    EXPECT_EQ(object->StartingVector(), TGPCircleText::dg180);
    EXPECT_EQ(object->Font().pointSize(), 15);
    EXPECT_EQ(object->BoundsRect(), QRect(10, 10, 220, 180));
    EXPECT_FLOAT_EQ(object->Zoom(), 1.0f);
}

// On a zoomed panel the sample is drawn as the panel draws the object, and the object keeps its
// zoomed size.
TEST_F(CircleTextDialog, OnAZoomedPanelTheSampleDrawsAtThePanelsZoom)
{
    // At zoom 2 the object's bounds are the zoomed ones, and the sample must match them.
    panel.SetZoom(2.0f);
    const QRect zoomed = object->BoundsRect();
    sw::setModalRunner([&](QDialog& d) {
        auto& dialog = dynamic_cast<TCircleTextProperties&>(d);
        EXPECT_EQ(dialog.Sample().BoundsRect().size(), zoomed.size());
        EXPECT_FLOAT_EQ(dialog.Sample().Zoom(), 2.0f);
        // Equal character heights show the sample measures its font at the panel's zoom as the
        // object does.
        EXPECT_EQ(dialog.Sample().Layout().charHeight, object->Layout().charHeight);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(object->ShowPropertiesDialog());
    EXPECT_EQ(object->BoundsRect(), zoomed);
    // Going back to zoom 1 gives the first box again, so Ok did not store the zoomed size as the
    // object's own.
    panel.SetZoom(1.0f);
    EXPECT_EQ(object->BoundsRect(), QRect(10, 10, 220, 180));
}

TEST_F(CircleTextDialog, HelpOpensItsTopic)
{
    int topic = 0;
    // The handler that was set before is restored after the click so later tests see it unchanged.
    const auto previous = sw::setHelpTopicHandler([&topic](int t) { topic = t; });
    TCircleTextProperties dialog;
    dialog.findChild<QPushButton*>("Helpbutton")->click();
    sw::setHelpTopicHandler(previous);
    EXPECT_EQ(topic, 40017);
}
