// Nothing the user made is lost without an explicit choice, and the window answers the mouse as a
// person uses it: the three-way "Save changes?", real message boxes closed with Escape or the close
// button, dialogs opened from an object's right-click menu, clicks beside the label.
#include "AppFixture.h"
#include "app/TMRUFileList.h"
#include "app/TMRUMenuItem.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGPLabel.h"
#include "platform/DialogMessageService.h"
#include "platform/MenuPopup.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class KeepingWork : public AppFixture {
protected:
    // Larger than the design, so there is free area beside the label.
    TSWMainScreen& shownWindow()
    {
        TSWMainScreen& w = window();
        w.resize(900, 700);
        w.show();
        return w;
    }
};

// Every command that would replace or close the design asks first; Cancel leaves all as it was.
TEST_F(KeepingWork, CancelOnSaveChangesKeepsTheWorkForEveryCommandThatAsks)
{
    writeDesign(home("other.SW"), {"other"});
    struct Case {
        const char* what;
        std::function<void(TSWMainScreen&)> run;
    };
    const Case cases[] = {
        {"Exit", [](TSWMainScreen& w) { w.Ui().ExitButton->click(); }},
        {"title-bar close", [](TSWMainScreen& w) { w.close(); }},
        {"Open",
         [this](TSWMainScreen& w) {
             fileAnswers.push_back(home("other.SW"));
             w.Ui().Open->trigger();
         }},
        {"New from a template", [](TSWMainScreen& w) { w.Ui().NewFromTemplate->trigger(); }},
        {"New user-defined", [](TSWMainScreen& w) { w.Ui().NewUserDefined->trigger(); }},
        {"a recent file",
         [](TSWMainScreen& w) {
             w.RecentFiles().AddItem(home("other.SW"));
             w.RecentFiles().MenuItems()[0]->trigger();
         }},
    };
    TSWMainScreen& w = window();
    w.show();
    addNote("unsaved work");
    const QByteArray work = designBytes();
    for (const Case& c : cases) {
        messages->records.clear();
        messages->choices = {sw::Answer::Cancel};
        dialogsRun.clear();
        c.run(w);
        EXPECT_EQ(messages->texts(), QStringList{"Save changes?"}) << c.what;
        EXPECT_TRUE(dialogsRun.isEmpty()) << c.what; // no layout dialog after Cancel
        EXPECT_TRUE(w.isVisible()) << c.what;
        EXPECT_TRUE(w.ChangesMade()) << c.what;
        EXPECT_TRUE(w.FileName().isEmpty()) << c.what;
        EXPECT_EQ(designBytes(), work) << c.what;
    }
    EXPECT_TRUE(fileRequests.empty()); // Open asked nothing further either

    // Only an explicit No discards.
    messages->choices = {sw::Answer::No};
    w.Ui().ExitButton->click();
    EXPECT_FALSE(w.isVisible());
}

// The real box: Escape and the close button are Cancel, not No.
TEST_F(KeepingWork, TheRealQuestionBoxGivesCancelForEscapeAndItsCloseButton)
{
    sw::DialogMessageService service;
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        sw::Answer expected;
    };
    const Case cases[] = {
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, sw::Answer::Cancel},
        {"close button", [](QMessageBox& box) { box.close(); }, sw::Answer::Cancel},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, sw::Answer::No},
        {"Enter takes the default, Yes", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         sw::Answer::Yes},
    };
    for (const Case& c : cases) {
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen << box->windowTitle() << box->text();
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove('&');
            buttons.sort();
            seen << buttons;
            c.act(*box);
        });
        EXPECT_EQ(service.questionWithCancel("Save changes?", "Save"), c.expected) << c.what;
        EXPECT_EQ(seen, QStringList({"Save", "Save changes?", "Cancel", "No", "Yes"})) << c.what;
    }
}

// A right-click on an object that was not selected selects it, and the selection handle takes the
// mouse for a possible drag. The dialogs its menu opens must still get the mouse.
TEST_F(KeepingWork, DialogsFromAnUnselectedObjectsMenuAnswerTheMouse)
{
    TSWMainScreen& w = shownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TGStickwellPanel32* panel = w.LabelPanel();

    QMenu* shownMenu = nullptr;
    sw::setMenuPresenter([&](QMenu& menu, const QPoint&) { shownMenu = &menu; });
    bool clickedAway = false;
    QStringList heldWhenOpened;
    dialogRunner = [&](QDialog& dialog) {
        // On X11 a widget that holds the mouse holds the pointer itself: the dialog would get no click.
        if (QWidget* holder = QWidget::mouseGrabber()) heldWhenOpened << holder->metaObject()->className();
        dialog.setWindowModality(Qt::ApplicationModal); // as exec() shows it
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (b->text().remove('&') == "Cancel") cancel = b;
        EXPECT_NE(cancel, nullptr);
        if (!cancel) return int(QDialog::Rejected);
        // Through the window system, as a real click arrives (a grab elsewhere would take it).
        const QPoint at = cancel->mapTo(&dialog, cancel->rect().center());
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
        clickedAway = !dialog.isVisible();
        dialog.hide();
        return dialog.result();
    };

    struct Case {
        const char* what;
        bool counter;
        const char* entry;
    };
    const Case cases[] = {
        {"text, Font", false, "Font"},
        {"text, Text", false, "Text"},
        {"counter, Counter Settings", true, "Counter Settings"},
    };
    for (const Case& c : cases) {
        panel->SelectionHandle()->ClearSelection();
        TGBaseLabel* label = c.counter ? static_cast<TGBaseLabel*>(new TGCounterLabel) : new TGPLabel;
        label->Loaded();
        panel->AddObject(label, {40, 30, 120, 24});
        shownMenu = nullptr;
        clickedAway = false;
        QTest::mousePress(panel, Qt::RightButton, {}, QPoint(60, 40));
        // The release goes to the open menu, which then takes the chosen entry's click.
        QWidget menuStandIn;
        QTest::mouseRelease(&menuStandIn, Qt::RightButton);
        ASSERT_NE(shownMenu, nullptr) << c.what;
        EXPECT_EQ(panel->SelectionHandle()->SelectedCount(), 1) << c.what;
        QAction* entry = nullptr;
        for (QAction* a : shownMenu->actions())
            if (a->text() == c.entry) entry = a;
        ASSERT_NE(entry, nullptr) << c.what;
        entry->trigger();
        EXPECT_TRUE(clickedAway) << c.what << ": the click on Cancel did not reach the dialog";
        EXPECT_TRUE(heldWhenOpened.isEmpty())
            << c.what << ": the mouse was held by " << heldWhenOpened.join(", ").toStdString();
        heldWhenOpened.clear();
        delete label;
    }
    sw::setMenuPresenter({});
}

TEST_F(KeepingWork, ClickingBesideTheLabelDeselects)
{
    TSWMainScreen& w = shownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TGStickwellPanel32* panel = w.LabelPanel();
    TNoteObject* note = addNote("selected");
    QWidget* viewport = w.Ui().DesignArea->viewport();
    QWidget* canvas = w.Ui().DesignArea->widget();
    // The margin around the label, and (the window being larger than the design) the free area.
    const QPoint beside[] = {canvas->mapTo(&w, QPoint(3, 3)),
                             viewport->mapTo(&w, QPoint(viewport->width() - 5, viewport->height() - 5))};
    ASSERT_LT(canvas->width(), viewport->width());
    for (const QPoint at : beside) {
        panel->SelectionHandle()->AddToSelection(note);
        ASSERT_EQ(panel->SelectionHandle()->SelectedCount(), 1);
        // The mouse moves there first, which ends the handle's hold on it.
        QTest::mouseMove(w.windowHandle(), at);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(panel->SelectionHandle()->SelectedCount(), 0);
    }
}

} // namespace
