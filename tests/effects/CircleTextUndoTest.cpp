// The circle text in the main window: its tool button is offered, and the object it draws, its
// dialog and every later menu command are steps that undo takes back exactly.
#include "../app/AppFixture.h"
#include "app/DesignHistory.h"
#include "effects/TCircleTextProperties.h"
#include "effects/TGPCircleText.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

class CircleTextUndo : public AppFixture {
protected:
    static void settle() { QCoreApplication::processEvents(); }
};

} // namespace

TEST_F(CircleTextUndo, DrawingAndEachChangeAreStepsThatUndoTakesBack)
{
    TSWMainScreen& w = window();
    QToolButton* tool = w.Ui().ToolButtons[psCircleText];
    ASSERT_TRUE(tool->isEnabled());
    EXPECT_EQ(tool->toolTip(), "CircleText Tool \nCircular or semi-circular text using any font");
    std::vector<QByteArray> states{designBytes()};

    dialogRunner = [](QDialog& d) {
        auto& dialog = dynamic_cast<TCircleTextProperties&>(d);
        dialog.CaptionText->setText(QStringLiteral("Round"));
        emit dialog.CaptionText->textEdited(dialog.CaptionText->text());
        return int(QDialog::Accepted);
    };
    tool->click();
    w.LabelPanel()->CreateObject({10, 10, 120, 120});
    emit w.LabelPanel()->DroppedObjectEvent({10, 10, 120, 120}); // as the mouse's release does
    settle();
    ASSERT_EQ(w.LabelPanel()->Objects().size(), 1);
    auto* text = qobject_cast<TGPCircleText*>(w.LabelPanel()->Objects().first());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Caption(), "Round");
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
    EXPECT_EQ(qobject_cast<TGPCircleText*>(w.LabelPanel()->Objects().first())->Caption(), "ABC DEF GHI JKL");
    w.Ui().Undo->trigger();
    EXPECT_EQ(designBytes(), states[0]);
    EXPECT_FALSE(w.Ui().Undo->isEnabled());
    EXPECT_TRUE(w.LabelPanel()->Objects().isEmpty());
}
