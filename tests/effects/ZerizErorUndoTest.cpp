// The special-effect text in the main window: its tool button is offered, and the object it draws,
// its dialog and every later menu command are steps that undo takes back exactly.
#include "../app/AppFixture.h"
#include "app/DesignHistory.h"
#include "effects/TGZerizEror.h"
#include "effects/TZerizErorProperties.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace {

class ZerizErorUndo : public AppFixture {
protected:
    static void settle() { QCoreApplication::processEvents(); }
};

} // namespace

TEST_F(ZerizErorUndo, DrawingAndEachChangeAreStepsThatUndoTakesBack)
{
    TSWMainScreen& w = window();
    QToolButton* tool = w.Ui().ToolButtons[psZerizEror];
    ASSERT_TRUE(tool->isEnabled());
    EXPECT_EQ(tool->toolTip(), "ZerizEror tool \nSpecial Effects Text - fill with gradients or bitmaps");
    std::vector<QByteArray> states{designBytes()};

    dialogRunner = [](QDialog& d) {
        auto& dialog = dynamic_cast<TZerizErorProperties&>(d);
        dialog.FormActivate();
        dialog.CaptionText->setText(QStringLiteral("Fizz"));
        dialog.SurfaceTypeCombo->setCurrentRow(TGZerizEror::stBrushImage);
        return int(QDialog::Accepted);
    };
    tool->click();
    w.LabelPanel()->CreateObject({10, 10, 200, 120});
    emit w.LabelPanel()->DroppedObjectEvent({10, 10, 200, 120}); // as the mouse's release does
    settle();
    ASSERT_EQ(w.LabelPanel()->Objects().size(), 1);
    auto* text = qobject_cast<TGZerizEror*>(w.LabelPanel()->Objects().first());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Caption(), "Fizz");
    EXPECT_EQ(text->SurfaceType(), TGZerizEror::stBrushImage);
    EXPECT_TRUE(w.Ui().ToolButtons[psPointing]->isChecked());
    states.push_back(designBytes());

    QMenu* menu = text->ObjectMenu();
    for (const char* command : {"Border", "Transparent"}) {
        for (QAction* entry : menu->actions())
            if (entry->text() == QLatin1String(command)) entry->trigger();
        settle();
        states.push_back(designBytes());
    }
    // The object as drawn is a step of its own (the panel records it before the dialog opens).
    EXPECT_EQ(w.History().Steps().size(), states.size() + 1);
    for (int i = int(states.size()) - 2; i >= 1; --i) {
        w.Ui().Undo->trigger();
        EXPECT_EQ(designBytes(), states[size_t(i)]) << "undo to step " << i;
    }
    w.Ui().Undo->trigger();
    ASSERT_EQ(w.LabelPanel()->Objects().size(), 1);
    EXPECT_EQ(qobject_cast<TGZerizEror*>(w.LabelPanel()->Objects().first())->Caption(), "Text");
    w.Ui().Undo->trigger();
    EXPECT_EQ(designBytes(), states[0]);
    EXPECT_FALSE(w.Ui().Undo->isEnabled());
    EXPECT_TRUE(w.LabelPanel()->Objects().isEmpty());
}
