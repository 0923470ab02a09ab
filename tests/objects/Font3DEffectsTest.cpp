// The "Text 3D Effects" dialog: it edits a sample and changes the label only on "Ok".
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGFont3DEffects.h"
#include "objects/TGPLabel.h"
#include "platform/ModalRunner.h"
#include "surface/ColorCombo.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

using swtest::hex;
using swtest::menuEntry;

namespace {

// Fixture for the dialog tests: each test adds a label to the inherited panel, installs a modal
// runner that acts as the user, and then checks the label.
class Font3DEffects : public ObjectFixture {
protected:
    // Runs before each test. It registers the label object kinds and gives the panel a size of 400
    // x 300, so labels added at the test bounds lie inside it.
    void SetUp() override
    {
        registerLabelObjectKinds();
        panel.resize(400, 300);
    }

    static QByteArray stored(const TGBaseLabel& label)
    {
        // Gives the label's stored bytes as the filer writes them. Cancel is checked by comparing
        // these bytes before and after, so any property the dialog changed would show. The
        // const_cast is needed only because the filer's list holds non-const pointers.
        return TGLabelObjectFiler::encodeObjects({const_cast<TGBaseLabel*>(&label)});
    }

    // Chooses in a drop-down as the user does (the signal the dialog listens to).
    static void choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        // QComboBox::setCurrentIndex never emits activated, which Qt sends only for user choices,
        // so it is emitted by hand here.
        emit combo->activated(index);
    }

    // Sets every control away from the label's values.
    static void changeEverything(TGFont3DEffects& d)
    {
        // Index 4 is read back as TGBaseLabel::sdDownLeft, and index 5 of the highlight list as
        // hdUp. Depth index n gives depth n: index 10 gives 10 and index 7 gives 7.
        choose(d.ShadowDirection(), 4); // "Lower Left"
        choose(d.ShadowDepth(), 10);
        choose(d.HighlightDirection(), 5);
        choose(d.HighLightDepth(), 7);
        // The colour combos are handled the same way: setColor sets the value, and the emitted
        // colorChosen is the signal the dialog acts on.
        d.ShadowColorCombo()->setColor(sw::clRed);
        emit d.ShadowColorCombo()->colorChosen(sw::clRed);
        d.HighLightColorCombo()->setColor(sw::clLime);
        emit d.HighLightColorCombo()->colorChosen(sw::clLime);
        d.FontColorCombo()->setColor(sw::clNavy);
        emit d.FontColorCombo()->colorChosen(sw::clNavy);
    }
};

} // namespace

TEST_F(Font3DEffects, CancelAfterChangingEveryControlLeavesTheLabel)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 142, 33});
    const QByteArray before = stored(*label);
    // The runner takes the place of the dialog's exec. It gets the open dialog and returns the
    // result code, so nothing waits for a user.
    sw::setModalRunner([](QDialog& d) {
        auto& dialog = dynamic_cast<TGFont3DEffects&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Text 3D Effects");
        // The controls start from the label's values.
        EXPECT_EQ(dialog.ShadowDirection()->currentText(), "Lower Right");
        EXPECT_EQ(dialog.HighlightDirection()->currentText(), "Upper Left");
        // With 11 entries, indexes 0 to 10 are the depths that can be chosen.
        EXPECT_EQ(dialog.ShadowDepth()->count(), 11);
        EXPECT_EQ(dialog.ShadowColorCombo()->color(), sw::clGray);
        EXPECT_EQ(dialog.HighLightColorCombo()->color(), sw::clAqua);
        changeEverything(dialog);
        // The sample already holds the new depth while the dialog is still open, yet after
        // Rejected none of it reaches the label.
        EXPECT_EQ(dialog.Sample().DepthShadow(), 10); // the sample shows the change at once
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TGFont3DEffects::edit(*label));
    // The bytes are compared as hex, so a failure prints a readable difference.
    EXPECT_EQ(hex(stored(*label)), hex(before));
}

TEST_F(Font3DEffects, OkCopiesTheSampleToTheLabelAndMarksAChange)
{
    TGPLabel* label = add<TGPLabel>({10, 10, 142, 33});
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    int opened = 0;
    sw::setModalRunner([&opened](QDialog& d) {
        ++opened;
        changeEverything(dynamic_cast<TGFont3DEffects&>(d));
        return int(QDialog::Accepted);
    });
    // Through the label's own menu entry, as the user opens it.
    emit label->ObjectMenu()->aboutToShow();
    QAction* entry = menuEntry(label->ObjectMenu(), "3D Effects");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    entry->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(label->DepthShadow(), 10);
    EXPECT_EQ(label->DirectionShadow(), TGBaseLabel::sdDownLeft);
    EXPECT_EQ(label->DepthHighlight(), 7);
    EXPECT_EQ(label->DirectionHighlight(), TGBaseLabel::hdUp);
    EXPECT_EQ(label->colorShadow(), sw::clRed);
    EXPECT_EQ(label->colorHighlight(), sw::clLime);
    // Only the colour of the font comes from the dialog: the font name stays Arial.
    EXPECT_EQ(label->Font().Color, sw::clNavy); // with the rest of the font
    EXPECT_EQ(label->Font().Name, "Arial");
    EXPECT_GE(changed.count(), 1);
}

TEST_F(Font3DEffects, CountersHaveTheEntryToo)
{
    TGCounterLabel* counter = add<TGCounterLabel>({10, 10, 142, 33});
    sw::setModalRunner([](QDialog& d) {
        choose(dynamic_cast<TGFont3DEffects&>(d).ShadowDepth(), 3);
        return int(QDialog::Accepted);
    });
    // The entry is triggered without emitting aboutToShow first, so it is present on a counter
    // label's menu from the start.
    menuEntry(counter->ObjectMenu(), "3D Effects")->trigger();
    EXPECT_EQ(counter->DepthShadow(), 3);
}
