// The user-defined layout dialog, driven without exec(): display units, pitch following, "Ok".
#include "document/NumericField.h"
#include "document/TUserEditLabelLayout.h"
#include "platform/Help.h"
#include "platform/ScopedMessageRecorder.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture drives TUserEditLabelLayout through its child widgets' object names, so these tests
// depend on those names.
class UserEditLabelLayout : public ::testing::Test {
protected:
    // The dialog after first activation, filled from the layout, in the units asked for.
    void open(const LabelLayout& layout = LabelLayout::defaults(), bool millimetres = false)
    {
        // Each call replaces the previous dialog, so one test can reopen it with another layout or
        // unit.
        dialog = std::make_unique<TUserEditLabelLayout>();
        dialog->setLayout(layout);
        dialog->setUseMillimetres(millimetres);
        // Called directly because the dialog is never run with exec(). The fields are filled only
        // by this call.
        dialog->FormActivate();
    }

    // Shown and active, for the tests that need real focus changes.
    void showActive()
    {
        dialog->show();
        dialog->activateWindow();
        // An ASSERT in this void helper returns only from the helper, so the calling test goes on
        // after a failed activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Looks up a child by object name. A missing name is recorded as a failure that names the
    // control, and nullptr is returned.
    template <class T = NumericField> T* control(const char* name) const
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(const char* field) const { return control(field)->text(); }
    void set(const char* field, double value) { control(field)->setValue(value); }

    // Clicks "Ok" and returns the refusal shown, empty when the dialog closed with OK. A warning
    // that labels run off the page is answered with `keepOverflow`.
    QString ok(bool keepOverflow = true)
    {
        // The recorder captures message boxes for the length of this call instead of showing them.
        // The queued answer is the reply to the overflow question.
        sw::ScopedMessageRecorder messages;
        messages->answers = {keepOverflow};
        control<QPushButton>("OKButton")->click();
        QStringList texts;
        for (const auto& r : messages->records)
            if (r.kind == "information") texts << r.text;
        // When the overflow question is answered No, the dialog stays open with no information
        // message. So "no message means accepted" holds only when the answer is Yes.
        if (keepOverflow) {
            EXPECT_EQ(texts.isEmpty(), dialog->result() == QDialog::Accepted);
        }
        // Cleared on every call, so questions holds only what the latest click asked.
        questions.clear();
        for (const auto& r : messages->records)
            if (r.kind == "question") questions << r.text;
        // Returns only the first information message, or an empty string when there was none.
        return texts.value(0);
    }
    QStringList questions; // asked by the last ok()

    std::unique_ptr<TUserEditLabelLayout> dialog;
};

} // namespace

TEST_F(UserEditLabelLayout, ShowsTheLayoutInInches)
{
    open();
    const std::pair<const char*, const char*> shown[] = {
        {"elblwidth", "2.65"},  {"elblHeight", "1.0"}, {"eHorizPitch", "2.765"}, {"eVertPitch", "1.01"},
        {"eleftmarg", "0.188"}, {"etopmarg", "0.5"},   {"esheetwidth", "8.5"},   {"esheetdepth", "11.0"},
    };
    for (const auto& [field, expected] : shown)
        EXPECT_EQ(text(field), expected) << field;
    EXPECT_EQ(control<QSpinBox>("enbracross")->value(), 3);
    EXPECT_EQ(control<QSpinBox>("enbrdown")->value(), 10);
    // The default layout shows as Letter with rounded rectangles, three across and ten down.
    EXPECT_EQ(control<QComboBox>("epapersize")->currentText(), "Letter (8.5 x 11\")");
    EXPECT_EQ(control<QComboBox>("eLabelShape")->currentText(), "Rectangular with Rounded Edges");
    EXPECT_TRUE(control("esheetwidth")->isReadOnly());
    EXPECT_EQ(control("esheetdepth")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog->windowTitle(), "User Defined Label Layout");
}

TEST_F(UserEditLabelLayout, SelectsListEntriesByCodeWithoutTouchingThePageSize)
{
    const struct {
        const char *paper, *shape;
        int paperEntry, shapeEntry;
    } cases[] = {{"LTR", "RR", 0, 0}, {"LTRL", "SR", 1, 1}, {"A4", "EL", 2, 2},
                 {"A4L", "XX", 3, 2}, {"A5", "", 4, 2},     {"B5", "rr", 0, 2}};
    for (const auto& c : cases) {
        LabelLayout layout;
        layout.PaperCode = c.paper;
        layout.ShapeCode = c.shape;
        open(layout);
        EXPECT_EQ(control<QComboBox>("epapersize")->currentIndex(), c.paperEntry) << c.paper;
        EXPECT_EQ(control<QComboBox>("eLabelShape")->currentIndex(), c.shapeEntry) << c.shape;
        // Choosing the paper entry from the code leaves the page fields at the layout's own 8.5
        // inches.
        EXPECT_EQ(text("esheetwidth"), "8.5") << c.paper; // the layout's own page size stays
    }
}

TEST_F(UserEditLabelLayout, CountsStayWithinTheirRanges)
{
    LabelLayout layout;
    layout.LabelsAcross = 0;
    layout.LabelsDown = 45;
    open(layout);
    // Counts out of range are clamped on display: 0 across becomes 1 and 45 down becomes 30.
    EXPECT_EQ(control<QSpinBox>("enbracross")->value(), 1);
    EXPECT_EQ(control<QSpinBox>("enbrdown")->value(), 30);
    control<QSpinBox>("enbracross")->setValue(11);
    // The across spin box stops at 10.
    EXPECT_EQ(control<QSpinBox>("enbracross")->value(), 10);
}

TEST_F(UserEditLabelLayout, MillimetreEntryReturnsInchesRoundedToThreeDecimals)
{
    open(LabelLayout::defaults(), true);
    // Millimetres are shown to two decimals: 2.65 × 25.4 = 67.31, and 2.765 × 25.4 = 70.231, shown
    // as 70.23.
    EXPECT_EQ(text("elblwidth"), "67.31");
    EXPECT_EQ(text("eHorizPitch"), "70.23");
    set("elblwidth", 66.7);
    set("etopmarg", 12.7);
    EXPECT_EQ(ok(), "");
    const LabelLayout out = dialog->layout();
    EXPECT_FLOAT_EQ(float(out.LabelWidth), 2.626f); // 66.7 / 25.4 = 2.62598...
    // 12.7 / 25.4 is exactly 0.5.
    EXPECT_FLOAT_EQ(float(out.TopMargin), 0.5f);
    // The untouched pitch comes back from 70.23 mm as 2.76496..., which rounds to 2.765 at three
    // decimals.
    EXPECT_FLOAT_EQ(float(out.HorizontalPitch), 2.765f);
    EXPECT_TRUE(dialog->useMillimetres());
}

TEST_F(UserEditLabelLayout, SevenMillimetresHighIsRefusedEightPasses)
{
    open(LabelLayout::defaults(), true);
    set("elblHeight", 7);
    // 7 mm is 0.2756 inch, under the 0.3 limit. 8 mm is 0.31496, which is stored as 0.315.
    EXPECT_EQ(ok(), "Label Height must be at least .3 inches (or 7mm)");
    EXPECT_EQ(text("elblHeight"), "7.00"); // left as typed
    set("elblHeight", 8);
    EXPECT_EQ(ok(), "");
    EXPECT_FLOAT_EQ(float(dialog->layout().LabelHeight), 0.315f);
}

TEST_F(UserEditLabelLayout, ValidationReportsTheFirstFailingRuleInOrder)
{
    struct Case {
        const char* what;
        void (*change)(LabelLayout&);
        const char* message; // empty: accepted
    } const cases[] = {
        {"height and width too small",
         [](LabelLayout& l) {
             l.LabelHeight = 0.2;
             l.LabelWidth = 0.1;
         },
         "Label Height must be at least .3 inches (or 7mm)"},
        {"width", [](LabelLayout& l) { l.LabelWidth = 0.45; },
         "Label Width must be at least .5 inch (or 13mm)"},
        {"horizontal pitch", [](LabelLayout& l) { l.HorizontalPitch = 2.0; },
         "Horizontal Pitch must be at least = Label Width"},
        {"one across takes any pitch",
         [](LabelLayout& l) {
             // With a single column the horizontal pitch is not checked, so 0 is accepted.
             l.LabelsAcross = 1;
             l.HorizontalPitch = 0;
         },
         ""},
        {"vertical pitch", [](LabelLayout& l) { l.VerticalPitch = 0.5; },
         "Vertical Pitch must be at least = Label Height"},
        {"one down takes any pitch",
         [](LabelLayout& l) {
             l.LabelsDown = 1;
             l.VerticalPitch = 0;
         },
         ""},
        {"page width", [](LabelLayout& l) { l.PageWidth = 0.2; }, "Page Width must be at least .3 inch"},
        {"page height", [](LabelLayout& l) { l.PageHeight = 0.25; },
         "Page Height must be at least .3 inches"},
        {"exact limits",
         [](LabelLayout& l) {
             // Values exactly at the limits are accepted, so the lower bounds are inclusive.
             l.LabelHeight = 0.3;
             l.LabelWidth = 0.5;
         },
         ""},
    };
    for (const auto& c : cases) {
        LabelLayout layout;
        c.change(layout);
        open(layout);
        // Each case opens a fresh dialog so that no change carries over from the case before.
        EXPECT_EQ(ok(), QString(c.message)) << c.what;
    }
}

TEST_F(UserEditLabelLayout, LabelsRunningOffThePageAreAWarningTheUserMayOverrule)
{
    // Four 2.65-inch columns from 0.188 on a 2.765 pitch end at 10.68 inches on an 8.5-inch page.
    open();
    control<QSpinBox>("enbracross")->setValue(4);
    // Answering No returns no information message, but the question must still have been asked,
    // with this exact text.
    EXPECT_EQ(ok(false), "");
    EXPECT_EQ(questions,
              QStringList{"Only 3 of the 4 columns fit across a page 8.5 inches wide.\r"
                          "The labels beyond the page will not print.\r\rUse this layout anyway?"});
    EXPECT_EQ(dialog->result(), QDialog::Rejected); // No: back to the fields, nothing taken
    EXPECT_EQ(ok(true), "");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->layout().LabelsAcross, 4);

    // A layout that fits asks nothing.
    open();
    EXPECT_EQ(ok(false), "");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(UserEditLabelLayout, InchesToMillimetresAndBackKeepsTheValues)
{
    LabelLayout layout;
    layout.PaperCode = "A4";
    layout.PageWidth = 8.27;
    layout.PageHeight = 11.69;
    // Shown rounded, and the rounded value is what gets converted: 1.333 × 25.4 = 33.858, shown as
    // 33.86. The unrounded 1.33333 would give 33.87.
    layout.LabelHeight = 1.33333; // shown as 1.333
    open(layout);
    control<QRadioButton>("MMButton")->click();
    EXPECT_EQ(text("elblHeight"), "33.86");
    EXPECT_EQ(text("eleftmarg"), "4.78");
    // 8.27 × 25.4 = 210.058, shown as 210.06. The left margin gives 0.188 × 25.4 = 4.7752, shown
    // as 4.78.
    EXPECT_EQ(text("esheetwidth"), "210.06");
    control<QRadioButton>("Inchesbutton")->click();
    // Converting back, 33.86 / 25.4 = 1.33307 rounds to 1.333, so a round trip keeps the shown
    // inch values.
    const std::pair<const char*, const char*> shown[] = {
        {"elblwidth", "2.65"},  {"elblHeight", "1.333"}, {"eHorizPitch", "2.765"}, {"eVertPitch", "1.01"},
        {"eleftmarg", "0.188"}, {"etopmarg", "0.5"},     {"esheetwidth", "8.27"},  {"esheetdepth", "11.69"},
    };
    for (const auto& [field, expected] : shown)
        EXPECT_EQ(text(field), expected) << field;
    // Clicking the unit already shown changes nothing.
    control<QRadioButton>("Inchesbutton")->click();
    EXPECT_EQ(text("eHorizPitch"), "2.765");
}

TEST_F(UserEditLabelLayout, PaperChoiceSetsThePageSizeInTheShownUnit)
{
    open();
    auto* paper = control<QComboBox>("epapersize");
    paper->setCurrentIndex(2);
    // setCurrentIndex alone places the list on entry 2. The key press then moves to entry 3 as a
    // user choice, and the page fields are checked only after that.
    QTest::keyClick(paper, Qt::Key_Down); // to "A4 Landscape ( 297 x 210mm)", as the user picks it
    ASSERT_EQ(paper->currentText(), "A4 Landscape ( 297 x 210mm)");
    // 297 mm is 11.69 inches and 210 mm is 8.27 inches at two decimals.
    EXPECT_EQ(text("esheetwidth"), "11.69");
    EXPECT_EQ(text("esheetdepth"), "8.27");
    control<QComboBox>("eLabelShape")->setCurrentIndex(2);
    EXPECT_EQ(ok(), "");
    const LabelLayout out = dialog->layout();
    EXPECT_EQ(out.PaperCode, "A4L");
    EXPECT_EQ(out.ShapeCode, "EL");
    EXPECT_FLOAT_EQ(float(out.PageWidth), 11.69f);
    EXPECT_FLOAT_EQ(float(out.PageHeight), 8.27f);
    // Fields the dialog does not edit pass through.
    EXPECT_EQ(out.TemplateName, LabelLayout::defaults().TemplateName);

    open(LabelLayout::defaults(), true);
    paper = control<QComboBox>("epapersize");
    QTest::keyClick(paper, Qt::Key_End); // "A5 (148 x 210mm)"
    // In millimetre mode the figures are inch page sizes converted: 5.82 × 25.4 = 147.83 and 8.27
    // × 25.4 = 210.06, not 148 and 210.
    EXPECT_EQ(text("esheetwidth"), "147.83");
    EXPECT_EQ(text("esheetdepth"), "210.06");
}

TEST_F(UserEditLabelLayout, LeavingWidthOrHeightRaisesThePitch)
{
    open();
    showActive();
    NumericField* width = control("elblwidth");
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "3.2");
    // Tabbing out of the width field sets the pitch to 3.2, because the new width exceeds the old
    // pitch of 2.765.
    QTest::keyClick(width, Qt::Key_Tab); // on to the height
    EXPECT_EQ(text("eHorizPitch"), "3.2");
    NumericField* height = control("elblHeight");
    ASSERT_TRUE(height->hasFocus());
    height->selectAll();
    QTest::keyClicks(height, "0.9"); // smaller than the pitch: the pitch stays
    QTest::keyClick(height, Qt::Key_Tab);
    EXPECT_EQ(text("eVertPitch"), "1.01");
    // Ok keeps the raised pitch rather than restoring the original one.
    EXPECT_EQ(ok(), "");
    EXPECT_FLOAT_EQ(float(dialog->layout().HorizontalPitch), 3.2f);
}

TEST_F(UserEditLabelLayout, OkCommitsTheFieldBeingEdited)
{
    open();
    showActive();
    NumericField* height = control("elblHeight");
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, "1.75"); // still being edited when "Ok" is pressed
    // Pressing Ok takes the height still being typed and raises the vertical pitch from 1.01 to
    // 1.75, as leaving the field would have done.
    EXPECT_EQ(ok(), "");
    EXPECT_FLOAT_EQ(float(dialog->layout().LabelHeight), 1.75f);
    EXPECT_FLOAT_EQ(float(dialog->layout().VerticalPitch), 1.75f);
}

TEST_F(UserEditLabelLayout, UnitsChoiceIsKeptEvenOnCancel)
{
    open();
    // The unit switch takes effect at once, and Cancel does not undo it.
    control<QRadioButton>("MMButton")->click();
    control<QPushButton>("CancelButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->useMillimetres());
}

TEST_F(UserEditLabelLayout, HelpOpensTopic1050)
{
    QList<int> topics;
    // The help handler is swapped for a recorder and restored before the check, so a failing
    // expectation does not leave the recorder installed.
    const auto previous = sw::setHelpTopicHandler([&topics](int topic) { topics.append(topic); });
    open();
    control<QPushButton>("HelpButton")->click();
    sw::setHelpTopicHandler(previous);
    EXPECT_EQ(topics, QList<int>({1050}));
}
