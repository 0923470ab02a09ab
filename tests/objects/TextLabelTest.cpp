// Text labels and counters: layout geometry, rotation, menus, dialogs and stepping.
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGPLabel.h"
#include "objects/TGetCounter.h"
#include "objects/TGetLabelText.h"
#include "platform/ModalRunner.h"
#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"
#include "surface/TGPanelMenu.h"
#include "surface/TGStickwellPanel32.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <limits>

using swtest::hex;

namespace {

class TextLabels : public ObjectFixture {
protected:
    void SetUp() override
    {
        ClassRegistry::instance().registerClass<TGPLabel>();
        ClassRegistry::instance().registerClass<TGCounterLabel>();
        panel.resize(400, 300);
    }
};

// A new label's face, Arial at 10 points (13 pixels), is drawn by Liberation Sans on the test
// machines. Measured there once: a line is 17 pixels (height 15, internal leading 2, no external
// leading) and the caption with its trailing blank, "Text ", is 27 pixels wide.
constexpr int LineHeight = 17, CaptionAdvance = 27;

void expectTheMeasuredFace(const TGBaseLabel& label)
{
    EXPECT_EQ(QFontInfo(label.Font().toQFont(label.Zoom())).family(), "Liberation Sans")
        << "the fixed numbers of these tests were measured with Liberation Sans";
}

} // namespace

TEST_F(TextLabels, ConstructionValues)
{
    // A freshly built label carries these defaults before it is placed on a panel. LayoutDirty
    // starts true, so the geometry is computed on the first Layout call rather than in the
    // constructor.
    TGPLabel label;
    EXPECT_EQ(label.Caption(), "Text");
    EXPECT_EQ(label.Width(), 142);
    EXPECT_EQ(label.Height(), 33);
    EXPECT_EQ(label.Font().Name, "Arial");
    EXPECT_EQ(label.Font().Height, -13); // 10 points at 96 pixels per inch
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.DirectionHighlight(), TGBaseLabel::hdUpLeft);
    EXPECT_EQ(label.DirectionShadow(), TGBaseLabel::sdDownRight);
    EXPECT_TRUE(label.LayoutDirty());
}

// A quarter turn swaps the 142 by 33 box to 33 by 142 and resets centred alignment to left. 45 is
// not a quarter turn, so the angle stays at 90. Going from 90 to 270 keeps the box on its side, so
// no second swap happens. Returning to 0 brings back 142 by 33.
TEST_F(TextLabels, TurningSwapsTheBoxAndForcesLeftAlignment)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 142, 33});
    label->SetAlignment(TGBaseLabel::taCenter);
    label->SetAngle(90);
    EXPECT_EQ(label->Width(), 33);
    EXPECT_EQ(label->Height(), 142);
    EXPECT_EQ(label->Alignment(), TGBaseLabel::taLeftJustify);
    label->SetAngle(45); // ignored
    EXPECT_EQ(label->Angle(), 90);
    label->SetAngle(270); // still upright-to-side: no swap
    EXPECT_EQ(label->Width(), 33);
    label->SetAngle(0);
    EXPECT_EQ(label->Width(), 142);
    EXPECT_EQ(label->Height(), 33);
}

// Layout keeps the user's width of 200 but shrinks the 300-pixel height to fit the text. The
// result lies between one line, 17, and 1.2 lines, which is int(20.4) = 20. A 4 by 4 box is too
// narrow for the caption, so its width grows to the text's width instead of staying.
TEST_F(TextLabels, HorizontalHeightEndsBetweenLAnd1point2L)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 200, 300});
    label->Layout();
    expectTheMeasuredFace(*label);
    EXPECT_GE(label->Height(), LineHeight);
    EXPECT_LE(label->Height(), int(LineHeight * 1.2));
    EXPECT_EQ(label->Width(), 200); // the user's width stays

    TGPLabel* tiny = add<TGPLabel>({10, 10, 4, 4});
    tiny->Layout();
    EXPECT_GT(tiny->Width(), 5); // a tiny box gets the text's width
}

// The highlight goes up-left by 2 and the shadow down-right by 3. So the highlight copy sits at
// the corner (0,0), the main text 2 pixels in at (2,2), and the shadow 3 pixels past the text at
// (5,5). The height must hold a line plus both depths: from 17 + 5 = 22 up to int(26.4) = 26.
TEST_F(TextLabels, ShadowAndHighlightPlaceTheThreeCopies)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 200, 40});
    label->SetDirectionShadow(TGBaseLabel::sdDownRight);
    label->SetDepthShadow(3);
    label->SetDirectionHighlight(TGBaseLabel::hdUpLeft);
    label->SetDepthHighlight(2);
    label->Layout();
    EXPECT_EQ(label->TextOrigin(), QPoint(2, 2));
    EXPECT_EQ(label->HighlightOrigin(), QPoint(0, 0));
    EXPECT_EQ(label->ShadowOrigin(), QPoint(5, 5));
    const int l = LineHeight + 5; // the shadow's and the highlight's depths
    EXPECT_GE(label->Height(), l);
    EXPECT_LE(label->Height(), int(l * 1.2));
}

// When right-aligned, the origin is the box width minus the caption's advance with its trailing
// blank: 200 − 27 = 173, leaving one blank's width at the right edge. When centred, it is 100 − 27
// / 2 = 100 − 13 = 87, with integer division.
TEST_F(TextLabels, RightAlignmentLeavesOneBlank)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 200, 40});
    label->SetAlignment(TGBaseLabel::taRightJustify);
    label->Layout();
    expectTheMeasuredFace(*label);
    EXPECT_EQ(label->TextOrigin().x(), 200 - CaptionAdvance);
    label->SetAlignment(TGBaseLabel::taCenter);
    label->Layout();
    EXPECT_EQ(label->TextOrigin().x(), 100 - CaptionAdvance / 2);
}

TEST_F(TextLabels, RotatedLayoutsKeepTheTextInsideTheBox)
{
    for (const int angle : {90, 180, 270}) {
        TGPLabel* label = add<TGPLabel>({10, 10, 142, 33});
        label->SetAngle(angle);
        label->Layout();
        // The turned layouts sit one pixel towards the text's start, as rotated text is placed.
        const QRect box = QRect(0, 0, label->Width(), label->Height()).adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(box.contains(label->TextRect().rect())) << angle;
        EXPECT_TRUE(box.contains(label->TextOrigin()) || label->TextOrigin().x() == box.width() ||
                    label->TextOrigin().y() == box.height())
            << angle;
    }
}

// Each runner lambda receives the dialog that EditText opens, and its return value is taken as the
// dialog's result. The first run edits the line but returns Rejected, so the caption must stay
// "Text". The second accepts the same edit.
TEST_F(TextLabels, TextDialogChangesTheCaptionOnOkOnly)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 50, 20});
    sw::setModalRunner([](QDialog& d) {
        auto& dialog = dynamic_cast<TGetLabelText&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Text");
        EXPECT_EQ(dialog.LabelText()->width(), 321);
        dialog.LabelText()->setText("A much longer caption than before");
        return int(QDialog::Rejected);
    });
    label->EditText();
    EXPECT_EQ(label->Caption(), "Text");
    sw::setModalRunner([](QDialog& d) {
        dynamic_cast<TGetLabelText&>(d).LabelText()->setText("A much longer caption than before");
        return int(QDialog::Accepted);
    });
    label->EditText();
    EXPECT_EQ(label->Caption(), "A much longer caption than before");
    const QFontMetrics fm(label->Font().toQFont());
    // After acceptance, the box must grow at least to the caption plus five blanks.
    EXPECT_GE(label->Width(), fm.horizontalAdvance(label->Caption() + "     ")); // grown to fit
}

// Both objects are written and read back, and none of the four has built its menu yet. Asking the
// text label for its ObjectMenu builds that one menu only, with more than twelve actions; the
// counter's menu stays unbuilt.
TEST_F(TextLabels, ObjectsBuildTheirMenuOnlyWhenItIsFirstAskedFor)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 50, 20});
    auto* counter = add<TGCounterLabel>({10, 40, 50, 20});
    const auto read =
        TGLabelObjectFiler::decodeObjects(TGLabelObjectFiler::encodeObjects({label, counter}), panel, false);
    ASSERT_EQ(read.size(), 2);
    for (TGGraphicControl* o :
         {static_cast<TGGraphicControl*>(label), static_cast<TGGraphicControl*>(counter),
          qobject_cast<TGGraphicControl*>(read[0]), qobject_cast<TGGraphicControl*>(read[1])})
        EXPECT_FALSE(o->MenuBuilt()) << o->metaObject()->className();
    EXPECT_TRUE(label->ObjectMenu()->actions().size() > 12);
    EXPECT_TRUE(label->MenuBuilt());
    EXPECT_FALSE(counter->MenuBuilt());
}

// Both cases use a 100 by 30 box. A label holding the full caption of over 300,000 characters must
// paint exactly like one holding only its first 600 characters (left-aligned) or its last 600
// (right-aligned). Either length overflows a 100-pixel box.
TEST_F(TextLabels, OnlyThePartOfALongCaptionThatCanShowIsLaidOutAndDrawn)
{
    const auto render = [](TGPLabel& l) {
        QImage image(l.Width(), l.Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        l.DrawLabel(p);
        return image;
    };
    QString text;
    // Appends "0 1 2 …" with blanks until the caption reaches 300,000 characters.
    for (int i = 0; text.size() < 300000; ++i)
        text += QString::number(i) + QLatin1Char(' ');
    struct Case {
        TGBaseLabel::TAlignment alignment;
        QString shortText; // what the box can show of the long one, as it is aligned
    };
    const Case cases[] = {{TGBaseLabel::taLeftJustify, text.left(600)},
                          {TGBaseLabel::taRightJustify, text.right(600)}};
    for (const Case& c : cases) {
        TGPLabel whole, cut;
        for (TGPLabel* l : {&whole, &cut}) {
            l->beginLoading(); // no re-fitting of the box to the text
            l->SetBounds(0, 0, 100, 30);
            l->SetAlignment(c.alignment);
            l->SetTransparent(false);
        }
        whole.SetCaption(text);
        cut.SetCaption(c.shortText);
        EXPECT_EQ(render(whole), render(cut)) << c.alignment;
        // The printed picture holds the visible part only, not 300,000 characters.
        EXPECT_LT(whole.MakeMetafile().size(), 20000u) << c.alignment;
    }
}

TEST_F(TextLabels, MenusAndTicks)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 50, 20});
    // The first twelve entries are skipped, so only the label's own tail of the menu is compared,
    // separators included.
    EXPECT_EQ(swtest::menuCaptions(label->ObjectMenu()).mid(12),
              QStringList({"-", "Font", "3D Effects", "Alignment", "Transparent", "Background Color",
                           "Border", "-", "Text", "-", "Rotation"}));
    label->SetBorderStyle(TGBaseLabel::bsSingle);
    label->SetAngle(180);
    label->UpdatePopupChecks();
    // findChildren searches recursively, so actions inside the Rotation and Alignment submenus are
    // found too. A text that no action carries reads as unchecked.
    const auto checked = [&](const QString& text) {
        for (QAction* a : label->ObjectMenu()->findChildren<QAction*>())
            if (a->text() == text) return a->isChecked();
        return false;
    };
    EXPECT_TRUE(checked("Border"));
    // After a single border and a 180-degree turn, UpdatePopupChecks must tick Border and 180
    // Degrees and clear No Rotation. Left is expected ticked as well.
    EXPECT_TRUE(checked("180 Degrees"));
    EXPECT_FALSE(checked("No Rotation"));
    EXPECT_TRUE(checked("Left"));
}

TEST_F(TextLabels, CounterStepsWithRepeatAndPadsWithZeros)
{
    TGCounterLabel* counter = add<TGCounterLabel>({10, 10, 100, 20});
    counter->SetStartingnumber(7);
    counter->SetRepeatEach(3);
    // With a start of 7 and a repeat of 3, each value is shown for three advances before stepping:
    // 7, 7, 7, 8, 8, 8, 9. ResetCounter then brings the current value back to the start.
    counter->ResetCounter();
    QStringList shown;
    for (int i = 0; i < 7; ++i) {
        counter->UpdateCaption();
        shown << counter->Caption();
        counter->AdvanceCounter();
    }
    EXPECT_EQ(shown, QStringList({"7", "7", "7", "8", "8", "8", "9"}));
    counter->ResetCounter();
    EXPECT_EQ(counter->CurrentValue(), 7);

    struct Case {
        int value, zeros;
        const char* before;
        const char* after;
        const char* caption;
    };
    // Leading zeros pad the digits to that count, with the minus sign placed before the padding
    // (−3 with 3 gives "-003"). Zero means no padding. The texts before and after wrap the number.
    // A padding of a million must leave a caption of at most 64 characters.
    for (const Case c : {Case{42, 5, "", "", "00042"},
                         {42, 0, "", "", "42"},
                         {-3, 3, "", "", "-003"},
                         {9, 2, "No. ", " *", "No. 09 *"},
                         {5, 1000000, "", "", nullptr}}) {
        counter->SetTextBefore(c.before);
        counter->SetTextAfter(c.after);
        counter->SetLeadingZeros(c.zeros);
        // SetStartingnumber alone is enough for UpdateCaption to show the new value; no
        // ResetCounter is called between cases.
        counter->SetStartingnumber(c.value);
        counter->UpdateCaption();
        if (c.caption)
            EXPECT_EQ(counter->Caption(), c.caption);
        else
            EXPECT_LE(counter->Caption().size(), 64); // a damaged file cannot ask for a giant padding
    }
}

TEST_F(TextLabels, CounterWrapsAndNeverStepsBelowOneRepeat)
{
    TGCounterLabel* counter = add<TGCounterLabel>({10, 10, 100, 20});
    // Advancing past the largest 32-bit value wraps to the smallest one, two's-complement style.
    counter->SetStartingnumber(std::numeric_limits<int32_t>::max());
    counter->AdvanceCounter();
    EXPECT_EQ(counter->CurrentValue(), std::numeric_limits<int32_t>::min());
    // With a repeat of zero, five advances after the reset must leave the value at the start,
    // which is the maximum.
    counter->SetRepeatEach(0);
    counter->ResetCounter();
    for (int i = 0; i < 5; ++i)
        counter->AdvanceCounter();
    EXPECT_EQ(counter->CurrentValue(), std::numeric_limits<int32_t>::max());
}

// The counter dialog's spin boxes stop at 999 repeats and 9 zeros. Accepting a start of 1000, a
// repeat of 2, "#" and six zeros gives the caption "#001000", with 1000 padded to six digits.
TEST_F(TextLabels, CounterDialogAppliesAndRefits)
{
    TGCounterLabel* counter = add<TGCounterLabel>({10, 10, 300, 20});
    sw::setModalRunner([](QDialog& d) {
        auto& dialog = dynamic_cast<TGetCounter&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Counter");
        EXPECT_EQ(dialog.RepeatFor->maximum(), 999);
        EXPECT_EQ(dialog.LeadingZeros->maximum(), 9);
        dialog.StartingNumber->setValue(1000);
        dialog.RepeatFor->setValue(2);
        dialog.TextBefore->setText("#");
        dialog.LeadingZeros->setValue(6);
        return int(QDialog::Accepted);
    });
    counter->EditCounter();
    EXPECT_EQ(counter->Startingnumber(), 1000);
    EXPECT_EQ(counter->RepeatEach(), 2);
    // Refitted to the caption as it prints, leading zeros included, so no digit is cut off.
    EXPECT_EQ(counter->Caption(), "#001000");
    // The box the user left at 300 is refitted to that caption: narrower than 300 but at least as
    // wide as its advance.
    EXPECT_LT(counter->Width(), 300);
    EXPECT_GE(counter->Width(), QFontMetrics(counter->Font().toQFont()).horizontalAdvance("#001000"));
}

TEST_F(TextLabels, AFontChangeGrowsTheBoxSoNoTextIsCutOff)
{
    const QFont chosen(QStringLiteral("Liberation Sans"), 24);
    // The runner picks Liberation Sans at 24 points in the font dialog and accepts it.
    sw::setModalRunner([&](QDialog& d) {
        dynamic_cast<QFontDialog&>(d).setCurrentFont(chosen);
        d.accept();
        return d.result();
    });
    auto* panelMenu = static_cast<TGPanelMenu*>(panel.PanelMenu());
    struct Case {
        const char* what;
        bool counter, ownCommand;
        int width; // as the user left the box
    };
    // The first four cases cover text or counter, through the label's own ChooseFont or through
    // the panel menu's Font entry for a selection holding just that label. A 40-pixel box is too
    // narrow at 24 points; a 390-pixel box is not.
    const Case cases[] = {
        {"text, its own Font command", false, true, 40},
        {"text, the panel's Font command", false, false, 40},
        {"counter, its own Font command", true, true, 40},
        {"counter, the panel's Font command", true, false, 40},
        {"a wider box stays as it is", true, false, 390},
    };
    for (const Case& c : cases) {
        TGBaseLabel* label = nullptr;
        if (c.counter) {
            auto* counter = add<TGCounterLabel>({5, 5, c.width, 20});
            counter->SetTextBefore(QStringLiteral("Card #"));
            counter->SetStartingnumber(7);
            label = counter;
        } else {
            label = add<TGPLabel>({5, 5, c.width, 20});
            label->SetCaption(QStringLiteral("Card 7"));
        }
        QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
        if (c.ownCommand) {
            label->ChooseFont();
        } else {
            panel.SelectionHandle()->ClearSelection();
            panel.SelectionHandle()->AddToSelection(label);
            // A disabled QAction does nothing on trigger, so the entry's enabled state is
            // refreshed for the new selection first.
            panelMenu->UpdateEnabled();
            panelMenu->Entry(QStringLiteral("Font"))->trigger();
        }
        EXPECT_EQ(label->Font().pointSize(), 24) << c.what;
        EXPECT_GE(label->Width(), QFontMetrics(label->Font().toQFont()).horizontalAdvance("Card #7"))
            << c.what;
        // The width must stay as the user left it exactly in the 390 case, and must change in
        // every 40-pixel case.
        EXPECT_EQ(label->Width() == c.width, c.width == 390) << c.what;
        EXPECT_GE(changed.count(), 1) << c.what; // a change to save
        // Deleting each case's label keeps it out of the next case's selection and measurements.
        delete label;
    }
}

TEST_F(TextLabels, TextAndCounterRoundTripThroughALabelFile)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 142, 33});
    label->SetCaption(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f Gott"));
    label->SetAngle(90);
    label->SetDepthShadow(2);
    label->SetcolorShadow(0x336699);
    label->SetTransparent(false);
    label->SetBackColor(sw::clYellow);
    TGCounterLabel* counter = add<TGCounterLabel>({10, 100, 100, 20});
    counter->SetStartingnumber(1000);
    counter->SetTextAfter(" pcs");
    counter->SetLeadingZeros(6);
    // The caption is rendered once so the stored design holds it as painted.
    counter->UpdateCaption(); // as the last paint left it
    // Both objects are written with their rotation, shadow, opaque yellow background, padding and
    // after-text. They are then read into a separate panel and layout.
    const QByteArray bytes = TGLabelObjectFiler::encodeDesign(panel.storedComponents(), LabelLayout());

    TGBasePanel other;
    LabelLayout layout;
    TGLabelObjectFiler::decodeDesign(bytes, other, layout);
    ASSERT_EQ(other.Objects().size(), 2);
    auto* counterBack = qobject_cast<TGCounterLabel*>(other.Objects()[1]);
    ASSERT_NE(counterBack, nullptr);
    // The counter's current value and its text after the number must survive the reading.
    EXPECT_EQ(counterBack->CurrentValue(), 1000);
    EXPECT_EQ(counterBack->TextAfter(), " pcs");
    for (TGGraphicControl* o : other.Objects())
        o->setObjectName(o->storedName());
    EXPECT_EQ(hex(TGLabelObjectFiler::encodeDesign(other.storedComponents(), layout)), hex(bytes));
}

// This test runs without the fixture, so it registers the object kinds itself and sets a 14-point
// Courier New panel font. Each CreateObject in the text or counter state opens that object's
// dialog, and the runner records its title and rejects it. Both objects must remain with their
// defaults, "<text>" and a start of 1000, in the panel's font. The panel must also be back in the
// pointing state.
TEST(TextTools, NewTextsAndCountersTakeThePanelFontAndOpenTheirDialog)
{
    registerLabelObjectKinds();
    TGStickwellPanel32 panel;
    panel.resize(300, 200);
    StoredFont font;
    font.Name = "Courier New";
    font.setPointSize(14);
    panel.SetPanelFont(font);
    QStringList opened;
    sw::setModalRunner([&](QDialog& d) {
        opened << d.windowTitle();
        return int(QDialog::Rejected);
    });
    panel.SetPanelState(psLabel);
    panel.CreateObject(QRect(10, 10, 100, 20));
    panel.SetPanelState(psCounterLabel);
    panel.CreateObject(QRect(10, 60, 100, 20));
    // An empty runner is set so no later test meets this lambda.
    sw::setModalRunner({});

    EXPECT_EQ(opened, QStringList({"Text", "Counter"}));
    EXPECT_EQ(panel.PanelState(), psPointing);
    ASSERT_EQ(panel.Objects().size(), 2);
    auto* text = qobject_cast<TGPLabel*>(panel.Objects()[0]);
    auto* counter = qobject_cast<TGCounterLabel*>(panel.Objects()[1]);
    ASSERT_TRUE(text && counter);
    EXPECT_EQ(text->Caption(), "<text>");
    EXPECT_EQ(text->Font().Name, "Courier New");
    EXPECT_EQ(counter->Startingnumber(), 1000);
    EXPECT_EQ(counter->CurrentValue(), 1000);
    EXPECT_EQ(counter->Font().pointSize(), 14);
}
