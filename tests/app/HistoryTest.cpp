// Undo, redo and the recovery copy.
#include "AppFixture.h"
#include "app/DesignHistory.h"
#include "app/RecoveryFile.h"
#include "app/UndoHistory.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TDevezIvozi.h"
#include "effects/TDevezIvoziProperties.h"
#include "platform/TickSource.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

namespace {

// Each test drives the main window from AppFixture, and settle is called after every change so
// that change is a recorded step before the next change or assertion; without it two changes could
// fall into one snapshot.
class HistoryTest : public AppFixture {
protected:
    // Lets the queued snapshot of the last change be taken.
    static void settle() { QCoreApplication::processEvents(); }
};

TEST_F(HistoryTest, UndoAndRedoRestoreEveryStepExactly)
{
    TSWMainScreen& w = window();
    // states[0] is the design before any change. Each later entry is taken after settle, so
    // states[i] should equal history step i. The five entries are start, add, move, caption with
    // lock, and layout, which is why Steps().size() is 5 below.
    std::vector<QByteArray> states{designBytes()};
    TNoteObject* first = addNote("first", {5, 5, 60, 20});
    settle();
    states.push_back(designBytes());
    first->SetBounds(30, 40, 70, 25); // one move
    settle();
    states.push_back(designBytes());
    first->SetCaption("edited");
    first->SetLocked(true); // two changes in one event: one step
    settle();
    states.push_back(designBytes());
    // The layout fields are set before SetLabelSizeFromInches. After redo the panel is 288 by 192,
    // which is 3 and 2 times 96, matching LabelWidth 3 and LabelHeight 2.
    w.Layout().LabelHeight = 2;
    w.Layout().LabelWidth = 3;
    w.Layout().ShapeCode = "EL";
    w.SetLabelSizeFromInches("EL", 2, 3); // a layout change is a step too
    settle();
    states.push_back(designBytes());
    EXPECT_EQ(w.History().Steps().size(), 5);

    // Starts at index size minus 2, which is 3, and goes down to 0. Each undo steps back one
    // state, so four undos land on states[0] and leave nothing more to undo.
    for (int i = int(states.size()) - 2; i >= 0; --i) {
        w.Ui().Undo->trigger();
        EXPECT_EQ(designBytes(), states[size_t(i)]) << "undo to step " << i;
    }
    EXPECT_FALSE(w.Ui().Undo->isEnabled());
    EXPECT_FALSE(w.ChangesMade()); // back at the state the design started from
    EXPECT_EQ(w.LabelPanel()->size(), QSize(254, 96));
    // Redo walks forward from states[1] to states[4], the reverse of the undo loop, so the last
    // redo restores the layout change with its ellipse shape.
    for (size_t i = 1; i < states.size(); ++i) {
        w.Ui().Redo->trigger();
        EXPECT_EQ(designBytes(), states[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(w.Ui().Redo->isEnabled());
    EXPECT_TRUE(w.ChangesMade());
    EXPECT_EQ(w.LabelPanel()->size(), QSize(288, 192));
    EXPECT_EQ(w.LabelPanel()->Shape(), lsEllipse);
}

// After undoing "b", adding "c" replaces "b" as the next step, so "b" can no longer be redone.
TEST_F(HistoryTest, AChangeAfterUndoDropsTheRedoSteps)
{
    TSWMainScreen& w = window();
    addNote("a");
    settle();
    addNote("b");
    settle();
    w.Ui().Undo->trigger();
    EXPECT_TRUE(w.Ui().Redo->isEnabled());
    addNote("c");
    settle();
    EXPECT_FALSE(w.Ui().Redo->isEnabled());
    // Undoing "c" leaves only "a", which shows "b" was dropped rather than kept behind "c".
    w.Ui().Undo->trigger();
    ASSERT_EQ(w.LabelPanel()->Objects().size(), 1);
    EXPECT_EQ(static_cast<TNoteObject*>(w.LabelPanel()->Objects()[0])->Caption(), "a");
}

TEST_F(HistoryTest, UndoingBackToTheSavedStateLeavesNoChanges)
{
    TSWMainScreen& w = window();
    addNote("a");
    // fileAnswers supplies the path the Save As file dialog returns, and the save marks this state
    // as clean.
    fileAnswers.push_back(home("saved.SW"));
    w.Ui().SaveAs->trigger();
    ASSERT_FALSE(w.ChangesMade());
    addNote("b");
    settle();
    EXPECT_TRUE(w.ChangesMade());
    w.Ui().Undo->trigger();
    EXPECT_FALSE(w.ChangesMade());
    // Back at the saved step, the design encodes to exactly the bytes on disk.
    EXPECT_EQ(readFile(home("saved.SW")), designBytes());
    w.Ui().Undo->trigger(); // before the save: changed again
    EXPECT_TRUE(w.ChangesMade());
}

// Zoom is not a design step. Two clicks take the zoom to 1.2, and undo rebuilds the objects at
// that zoom, so the note at 10,10,50,20 comes back as 12,12,60,24. Two clicks down then return it
// to the bytes taken at zoom 1.
TEST_F(HistoryTest, UndoAcrossAZoomChangeComesBackAtTheShownZoom)
{
    TSWMainScreen& w = window();
    addNote("a", {10, 10, 50, 20});
    settle();
    const QByteArray atOne = designBytes();
    w.Ui().ZoomSpinnerUp->click();
    w.Ui().ZoomSpinnerUp->click();
    addNote("b", {40, 40, 50, 20});
    settle();
    w.Ui().Undo->trigger();
    EXPECT_EQ(w.LabelPanel()->Zoom(), 1.2f);
    ASSERT_EQ(w.LabelPanel()->Objects().size(), 1);
    EXPECT_EQ(w.LabelPanel()->Objects()[0]->BoundsRect(), QRect(12, 12, 60, 24));
    for (int i = 0; i < 2; ++i)
        w.Ui().ZoomSpinnerDown->click();
    EXPECT_EQ(designBytes(), atOne);
}

TEST_F(HistoryTest, OpeningAFileStartsAFreshHistory)
{
    writeDesign(home("f.SW"), {"x"});
    TSWMainScreen& w = window();
    addNote("a");
    settle();
    EXPECT_TRUE(w.Ui().Undo->isEnabled());
    // The answer false declines the prompt about the unsaved note, so Open goes ahead and the
    // history restarts with the opened file as its only step.
    messages->answers = {false};
    fileAnswers.push_back(home("f.SW"));
    w.Ui().Open->trigger();
    EXPECT_FALSE(w.Ui().Undo->isEnabled());
    EXPECT_EQ(w.History().Steps().size(), 1);
}

TEST(UndoSteps, TheOldestStepsGoBeyondTheLimit)
{
    // Reset with "0" as the clean state, then Limit+20 more states are recorded. The history keeps
    // only the newest Limit states, 21 to Limit+20, so "0" and its clean mark are dropped. Undo
    // reaches state 21 after Limit-1 steps.
    UndoHistory h;
    DesignSnapshot s;
    s.bytes = "0";
    h.reset(s, true);
    for (int i = 1; i <= UndoHistory::Limit + 20; ++i) {
        s.bytes = QByteArray::number(i);
        h.record(s);
    }
    EXPECT_EQ(h.size(), UndoHistory::Limit);
    EXPECT_FALSE(h.isClean()); // the saved state has gone
    int undone = 0;
    while (h.undo())
        ++undone;
    EXPECT_EQ(undone, UndoHistory::Limit - 1);
    EXPECT_EQ(h.current().bytes, QByteArray::number(21));
    // Recording the same state again is not a step.
    h.record(h.current());
    EXPECT_TRUE(h.canRedo());
}

// The inner window is destroyed without closing, which leaves the recovery copy on disk for the
// next window to find.
TEST_F(HistoryTest, AChangedDesignIsKeptForRecoveryAndOfferedAtTheNextStart)
{
    writeDesign(home("r.SW"), {"on disk"});
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("r.SW") + "\n").toUtf8());
    QByteArray unsaved;
    {
        TSWMainScreen crashed;
        crashed.FormActivate();
        auto* note = new TNoteObject;
        note->SetCaption("not saved yet");
        crashed.LabelPanel()->AddObject(note, {20, 20, 50, 20});
        settle();
        crashed.History().WriteRecovery();
        // unsaved is encoded the same way designBytes encodes the design, so after recovery the
        // two can be compared byte for byte.
        unsaved = TGLabelObjectFiler::encodeDesign(crashed.LabelPanel()->storedComponents(),
                                                   crashed.Layout().record());
        ASSERT_TRUE(RecoveryFile::exists());
        // Gone without closing (the copy stays).
    }
    ASSERT_TRUE(RecoveryFile::exists());
    // Answering Yes restores the copy. The message names r.SW, the window takes that file name,
    // and the design counts as changed, since it differs from r.SW on disk.
    messages->answers = {true};
    TSWMainScreen& w = window();
    w.History().OfferRecovery();
    EXPECT_TRUE(messages->texts().last().contains("r.SW"));
    EXPECT_EQ(designBytes(), unsaved);
    EXPECT_EQ(w.FileName(), home("r.SW"));
    EXPECT_TRUE(w.ChangesMade());

    // Closing normally, having said No to saving, drops the copy.
    w.Ui().ExitButton->click();
    EXPECT_FALSE(RecoveryFile::exists());
}

TEST_F(HistoryTest, ADamagedRecoveryCopyIsRemovedWithoutAsking)
{
    // A file that does not read as a recovery copy is deleted, and no message is shown at all.
    writeFile(RecoveryFile::path(), "not a recovery copy");
    window().History().OfferRecovery();
    EXPECT_TRUE(messages->records.empty());
    EXPECT_FALSE(RecoveryFile::exists());
}

TEST_F(HistoryTest, ADeclinedRecoveryCopyIsRemovedAndTheDesignStays)
{
    DesignSnapshot s;
    s.bytes = TGLabelObjectFiler::encodeDesign({}, s.layout);
    // The copy is written with an empty file name, so the offer speaks of "a new design". The d.SW
    // opened at start keeps its one object once the offer is declined.
    ASSERT_TRUE(RecoveryFile::write(QString(), s));
    writeDesign(home("d.SW"), {"mine"});
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("d.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    ASSERT_TRUE(RecoveryFile::exists()); // untouched until offered
    w.History().OfferRecovery();         // answered No
    EXPECT_EQ(messages->records.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].contains("a new design"));
    EXPECT_FALSE(RecoveryFile::exists());
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 1);
}

// Time comes from the fake tick source, and RealClockAfter restores the real clock even if an
// ASSERT ends the test early. A change makes the copy due after 2000 ms of quiet, but never later
// than 5000 ms after the first unsaved change. At 4 s that cap gives 5000 − 4000 = 1000.
TEST_F(HistoryTest, TheRecoveryCopyWaitsForQuietButNeverLongerThanFiveSeconds)
{
    uint32_t now = 100000;
    sw::setTickSource([&now] { return now; });
    struct RealClockAfter {
        ~RealClockAfter() { sw::setTickSource({}); }
    } restore;
    TSWMainScreen& w = window();
    TNoteObject* note = addNote("moved by the arrow keys", {5, 5, 60, 20}); // the first change
    settle();
    EXPECT_EQ(w.History().RecoveryDueInMs(), 2000);
    // One move a second: the quiet time alone would never come; the first change is 5 s old at the fifth.
    const int dueAfterMove[] = {2000, 2000, 2000, 1000};
    for (int i = 0; i < 4; ++i) {
        now += 1000;
        note->SetBounds(6 + i, 5, 60, 20);
        settle();
        EXPECT_EQ(w.History().RecoveryDueInMs(), dueAfterMove[i]) << "move " << i + 1;
    }
    EXPECT_FALSE(RecoveryFile::exists());
    now += 1000;
    note->SetBounds(10, 5, 60, 20); // the fifth: due at once
    // The copy is written from the event loop, so events are pumped up to 100 times, 10 ms each,
    // until the file appears.
    for (int spin = 0; spin < 100 && !RecoveryFile::exists(); ++spin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(RecoveryFile::exists());
    EXPECT_EQ(RecoveryFile::read()->design.bytes, w.History().Steps().current().bytes);
    // Written: the next change starts a fresh wait.
    now += 1000;
    note->SetBounds(20, 5, 60, 20);
    settle();
    EXPECT_EQ(w.History().RecoveryDueInMs(), 2000);
}

TEST_F(HistoryTest, SavingRemovesTheRecoveryCopy)
{
    TSWMainScreen& w = window();
    addNote("a");
    settle();
    w.History().WriteRecovery();
    ASSERT_TRUE(RecoveryFile::exists());
    fileAnswers.push_back(home("s.SW"));
    w.Ui().SaveAs->trigger();
    EXPECT_FALSE(RecoveryFile::exists());
}

} // namespace

// The first modal runner answers the new shape's dialog with a diamond and a lower-right shadow.
// The second changes only the surface type, so a single undo returns to the drawn shape. Up to two
// more undos are allowed because drawing and its first dialog may record one step or two.
TEST_F(HistoryTest, AShapeDrawnAndEditedInItsDialogIsUndoneStepByStep)
{
    TSWMainScreen& w = window();
    const QByteArray empty = designBytes();
    sw::setModalRunner([](QDialog& dialog) {
        auto& d = dynamic_cast<TDevezIvoziProperties&>(dialog);
        d.FormActivate();
        d.ShapeCombo->setCurrentIndex(TDevezIvozi::gstDiamond);
        d.ShadowOrientationCombo->setCurrentIndex(TDevezIvozi::soLowerRight);
        return QDialog::Accepted;
    });
    w.LabelPanel()->SetPanelState(psDevezIvozi);
    w.LabelPanel()->CreateObject({10, 10, 80, 60});
    settle();
    const QByteArray drawn = designBytes();
    ASSERT_EQ(w.LabelPanel()->storedComponents().size(), 1);
    auto* shape = static_cast<TDevezIvozi*>(w.LabelPanel()->storedComponents().at(0));
    EXPECT_EQ(shape->Shape(), TDevezIvozi::gstDiamond);
    sw::setModalRunner([](QDialog& dialog) {
        dynamic_cast<TDevezIvoziProperties&>(dialog).SurfaceTypeCombo->setCurrentIndex(
            TDevezIvozi::stBrushPattern);
        return QDialog::Accepted;
    });
    shape->ShowPropertiesDialog();
    settle();
    EXPECT_NE(designBytes(), drawn);
    w.Ui().Undo->trigger();
    EXPECT_EQ(designBytes(), drawn);
    // The new shape may be a step of its own before its dialog's choices.
    for (int i = 0; i < 2 && w.Ui().Undo->isEnabled(); ++i)
        w.Ui().Undo->trigger();
    EXPECT_EQ(designBytes(), empty);
    EXPECT_FALSE(w.Ui().Undo->isEnabled());
}
