// The main window: its controls, first activation, change tracking, zoom, keys and file commands.
#include "AppFixture.h"
#include "TestSupport.h"
#include "app/DesignHistory.h"
#include "app/FileCommands.h"
#include "app/MainScreenBuilder.h"
#include "app/MainScreenCommands.h"
#include "app/ObjectKinds.h"
#include "app/TMRUFileList.h"
#include "app/TMRUMenuItem.h"
#include "app/ZoomControl.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGPLabel.h"
#include "platform/IniFile.h"
#include "platform/PrinterCheck.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

using MainScreenTest = AppFixture;

using swtest::menuCaptions;

// A tool whose object kind is missing must look unavailable, whatever the colours of its glyph.
TEST_F(MainScreenTest, DisabledToolsLookFaded)
{
    TSWMainScreen& w = window();
    // Sums the alpha of every pixel in a 24 x 24 rendering of the icon in the given mode, as a
    // measure of how opaque the glyph is.
    const auto opacity = [](const QIcon& icon, QIcon::Mode mode) {
        const QImage image = icon.pixmap(QSize(24, 24), mode).toImage();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qAlpha(image.pixel(x, y));
        return sum;
    };
    // Every kind is built now, so no tool is greyed; each still carries its faded look for when one is.
    int checked = 0;
    for (QToolButton* b : w.Ui().ToolButtons) {
        // Empty slots in ToolButtons are skipped. The count check below then proves exactly 15
        // real buttons were compared.
        if (!b) continue;
        ++checked;
        // The disabled rendering must keep less than half the total alpha of the normal one,
        // whatever colours the glyph uses.
        EXPECT_LT(opacity(b->icon(), QIcon::Disabled), opacity(b->icon(), QIcon::Normal) / 2)
            << b->objectName().toStdString();
    }
    EXPECT_EQ(checked, 15);
}

TEST_F(MainScreenTest, ToolBarHoldsTheFifteenToolsInOrderAsOneGroup)
{
    TSWMainScreen& w = window();
    const MainScreenUi& ui = w.Ui();
    EXPECT_EQ(ui.ToolBar->height(), MainScreenBuilder::ToolBarHeight);
    EXPECT_EQ(ui.BottomBar->height(), MainScreenBuilder::BottomBarHeight);
    EXPECT_EQ(ui.TopStrip->height(), MainScreenBuilder::StripHeight);
    EXPECT_EQ(ui.BottomStrip->height(), MainScreenBuilder::StripHeight);
    EXPECT_TRUE(ui.ToolGroup->exclusive());

    QStringList order;
    for (QToolButton* b : ui.ToolBar->findChildren<QToolButton*>())
        if (ui.ToolGroup->id(b) >= 0) order << b->objectName() + " " + QString::number(ui.ToolGroup->id(b));
    // The group ids do not follow the bar order. For example, the multi-line text tool sits third
    // on the bar but has id 4, and the symbol tool sits fifth with id 2.
    EXPECT_EQ(order,
              QStringList({"Pointerbutton 0", "DrawLabelButton 1", "DrawMLTextButton 4",
                           "DrawCounterbutton 3", "DrawSymbolButton 2", "DrawRectanglebutton 5",
                           "DrawEllipseButton 6", "DrawRoundrectbutton 7", "DrawLinebutton 8",
                           "DrawImageButton 9", "DrawDevezivozi 10", "DrawRichText 11",
                           "DrawZerizErorButton 12", "DrawCircleTextbutton 13", "DrawBarcodeButton 14"}));
    EXPECT_EQ(ui.ToolButtons[psZerizEror]->toolTip(),
              "ZerizEror tool \nSpecial Effects Text - fill with gradients or bitmaps");
    EXPECT_EQ(ui.ToolButtons[psLine]->toolTip(), "Line Tool");
    for (QToolButton* toggle : {ui.ShowGrid, ui.SnapToGrid, ui.ShowArt})
        EXPECT_TRUE(toggle->isCheckable());
    EXPECT_EQ(ui.ZoomSpinnerUp->toolTip(),
              "Press plus (+) or minus (-) to \nincrease or decrease the zoom percentage");
    EXPECT_EQ(ui.ZoomLabel->text(), "100%");

    // Tools whose object kind the program does not have yet are offered greyed.
    EXPECT_TRUE(ui.ToolButtons[psLabel]->isEnabled());
    EXPECT_TRUE(ui.ToolButtons[psDevezIvozi]->isEnabled());
    // The circle-text tool is enabled exactly when the panel has a registered kind for it.
    EXPECT_EQ(ui.ToolButtons[psCircleText]->isEnabled(), TGStickwellPanel32::kind(psCircleText) != nullptr);

    // Pressing a tool sets the panel's state; a dropped object returns to the selection tool.
    ui.ToolButtons[psRectangle]->click();
    EXPECT_EQ(w.LabelPanel()->PanelState(), psRectangle);
    EXPECT_FALSE(ui.ToolButtons[psPointing]->isChecked());
    // Emitting the drop signal directly stands in for finishing a drawn object; the window must
    // reset the tool to pointing and re-check its button.
    emit w.LabelPanel()->DroppedObjectEvent(QRect(1, 1, 20, 20));
    EXPECT_EQ(w.LabelPanel()->PanelState(), psPointing);
    EXPECT_TRUE(ui.ToolButtons[psPointing]->isChecked());
}

TEST_F(MainScreenTest, MenusHoldTheirItemsAndSeparatorsInOrder)
{
    TSWMainScreen& w = window();
    const MainScreenUi& ui = w.Ui();
    // menuCaptions renders separators as "-", so the expected lists also pin down where each
    // separator sits.
    EXPECT_EQ(menuCaptions(ui.FileMenu),
              QStringList({"&New", "&Open", "&Delete", "-", "Save", "Save &As...", "-", "&Print or Preview",
                           "Printer Fine &Tuning", "Printer &Setup", "Continue counters after printing", "-",
                           "E&xit"}));
    EXPECT_EQ(menuCaptions(ui.NewMenu), QStringList({"From Template", "User Defined Layout"}));
    EXPECT_EQ(menuCaptions(ui.EditMenu),
              QStringList({"&Undo", "&Redo", "-", "Default Font: Arial, 10 pt ",
                           "Change Label Layout    (" + w.Layout().TemplateName + ")"}));
    EXPECT_EQ(menuCaptions(ui.ChangeLayoutMenu), QStringList({"From Template", "User Defined Layout"}));
    EXPECT_EQ(
        menuCaptions(ui.HelpMenu),
        QStringList({"&Contents", "&About", "Frequently Asked Questions", "-", "Show Hints",
                     "Configuration Information", "Technical Support", "-", "Visit Our Internet Website"}));
    EXPECT_EQ(ui.Save->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(ui.Undo->shortcut(), QKeySequence("Ctrl+Z"));
    // Redo carries two shortcuts, in this order.
    EXPECT_EQ(ui.Redo->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_TRUE(ui.ShowHints->isChecked());
}

TEST_F(MainScreenTest, FirstActivationShowsTheDefaultLabelAtItsPlace)
{
    TSWMainScreen& w = window();
    EXPECT_EQ(w.windowTitle(), "Stickwell");
    EXPECT_EQ(w.font().family(), "Arial");
    EXPECT_EQ(w.font().pointSize(), 8);
    TGStickwellPanel32* panel = w.LabelPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(MainScreenBuilder::PanelLeft, MainScreenBuilder::PanelTop));
    EXPECT_EQ(panel->size(), QSize(254, 96)); // 2.65 x 1 inches at 96 pixels per inch
    EXPECT_EQ(panel->Shape(), lsRoundRect);
    EXPECT_FALSE(w.ChangesMade());
    EXPECT_FALSE(w.Busy());
    // The default printer check reports a printer, so the report printer exists.
    EXPECT_TRUE(w.PrinterAvailable());
    EXPECT_NE(w.ReportPrinter(), nullptr);
    EXPECT_FALSE(w.Ui().SaveButton->isVisible());
    EXPECT_FALSE(w.Ui().CancelButton->isVisible());
    // Save is disabled because the default design has no file name, even though a Save As is still
    // possible.
    EXPECT_FALSE(w.Ui().Save->isEnabled());
    // The default layout names no stock picture, so the art toggle is disabled.
    EXPECT_FALSE(w.Ui().ShowArt->isEnabled());
    EXPECT_TRUE(messages->records.empty());
}

TEST_F(MainScreenTest, AVanishedMostRecentFileOpensNothingAndSaysNothing)
{
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("gone.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    EXPECT_TRUE(w.FileName().isEmpty());
    EXPECT_TRUE(messages->records.empty());
    // When the recorded file is missing, the layout equals a fresh WorkingLayout record, so
    // nothing was partly loaded.
    EXPECT_EQ(w.Layout().record(), WorkingLayout().record());
}

TEST_F(MainScreenTest, TheMostRecentFileIsOpenedAtFirstActivation)
{
    LabelLayout layout;
    layout.TemplateName = "USER DEFINED";
    layout.LabelHeight = 2;
    layout.LabelWidth = 3;
    layout.ShapeCode = "EL";
    writeDesign(home("last.SW"), {"one", "two"}, layout);
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("last.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    EXPECT_EQ(w.FileName(), home("last.SW"));
    // The title adds only the file's name, not its folder.
    EXPECT_EQ(w.windowTitle(), "Stickwell - last.SW");
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 2);
    // Width 3 and height 2 inches at 96 pixels per inch give 288 x 192. ShapeCode "EL" shows as
    // lsEllipse.
    EXPECT_EQ(w.LabelPanel()->size(), QSize(288, 192));
    EXPECT_EQ(w.LabelPanel()->Shape(), lsEllipse);
    EXPECT_EQ(w.Ui().ChangeLayout->text(), "Change Label Layout    (User Defined)");
    EXPECT_FALSE(w.ChangesMade());
    // Save is enabled because the design has a name, even with no changes pending.
    EXPECT_TRUE(w.Ui().Save->isEnabled());
}

TEST_F(MainScreenTest, ZoomStepsByTenPercentBetweenItsEndPoints)
{
    TSWMainScreen& w = window();
    // Five steps down reach 50%; the last two clicks leave it there.
    const QStringList out = {"90%", "80%", "70%", "60%", "50%", "50%", "50%"};
    for (const QString& expected : out) {
        w.Ui().ZoomSpinnerDown->click();
        EXPECT_EQ(w.Ui().ZoomLabel->text(), expected);
    }
    EXPECT_LT(w.LabelPanel()->Zoom(), 0.5f); // single precision: just below, so the next step does nothing
    // Five steps up from just below 0.5 read 100% again.
    for (int i = 0; i < 5; ++i)
        w.Ui().ZoomSpinnerUp->click();
    EXPECT_EQ(w.Ui().ZoomLabel->text(), "100%");
    const QStringList in = {"110%", "120%", "130%", "140%", "150%", "150%"};
    for (const QString& expected : in) {
        w.Ui().ZoomSpinnerUp->click();
        EXPECT_EQ(w.Ui().ZoomLabel->text(), expected);
    }
    // Zooming is a view change only and must not mark the design changed.
    EXPECT_FALSE(w.ChangesMade());
}

TEST_F(MainScreenTest, ZoomEndPointsHoldInSinglePrecision)
{
    float z = 1.0f;
    int steps = 0;
    // zoomedOut returns an empty optional at the end point, which ends the loop. Exactly five
    // steps fit between 1.0 and the limit in float arithmetic.
    while (const auto next = ZoomControl::zoomedOut(z))
        z = *next, ++steps;
    EXPECT_EQ(steps, 5);
    z = 1.0f;
    steps = 0;
    // The same holds upward, toward the 150% end.
    while (const auto next = ZoomControl::zoomedIn(z))
        z = *next, ++steps;
    EXPECT_EQ(steps, 5);
}

TEST_F(MainScreenTest, KeypadPlusAndMinusZoomOnReleaseAndPageKeysScroll)
{
    TSWMainScreen& w = window();
    w.resize(500, 300);
    // A 6 x 3 inch label in a 500 x 300 window makes the design area scroll vertically, which the
    // maximum check below requires. The wait lets the resize and layout settle first.
    w.Layout().LabelHeight = 6;
    w.SetLabelSizeFromInches("SR", 6, 3);
    QTest::qWait(20);
    w.LabelPanel()->setFocus();
    // Pressing the keypad plus alone does nothing; the zoom step happens on its release.
    QTest::keyPress(w.LabelPanel(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w.Ui().ZoomLabel->text(), "100%");
    QTest::keyRelease(w.LabelPanel(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w.Ui().ZoomLabel->text(), "110%");
    // A lone release of the keypad minus is enough to step back down.
    QTest::keyRelease(w.LabelPanel(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w.Ui().ZoomLabel->text(), "100%");
    // The main keyboard's minus is not a zoom key.
    QTest::keyRelease(w.LabelPanel(), Qt::Key_Minus);
    EXPECT_EQ(w.Ui().ZoomLabel->text(), "100%");

    QScrollBar* bar = w.Ui().DesignArea->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(w.LabelPanel(), Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(w.LabelPanel(), Qt::Key_PageUp);
    // Page Up moves by the bar's single step, not by a page. From the maximum it lands one step
    // below.
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
    QTest::keyClick(w.LabelPanel(), Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(w.LabelPanel(), Qt::Key_PageDown);
    // Page Down likewise moves one single step from the top.
    EXPECT_EQ(bar->value(), bar->singleStep());
}

// The keys a Linux user tries first, besides the ones the menus always had.
TEST_F(MainScreenTest, CommonShortcutsReachTheirCommands)
{
    TSWMainScreen& w = window();
    const MainScreenUi& ui = w.Ui();
    const struct {
        QAction* action;
        QKeySequence key;
    } actions[] = {
        {ui.NewFromTemplate, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ui.Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ui.Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ui.SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {ui.PrintOrPreview, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {ui.Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {ui.Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {ui.Contents, QKeySequence(Qt::Key_F1)},
    };
    // Only containment is checked, so actions may carry extra shortcuts besides these.
    for (const auto& a : actions)
        EXPECT_TRUE(a.action->shortcuts().contains(a.key)) << a.action->objectName().toStdString();
    EXPECT_TRUE(ui.Redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    addNote("a");
    addNote("b");
    QTest::qWait(20);
    w.LabelPanel()->setFocus();
    // Ctrl+A selects both notes and moves the focus to the selection handle.
    QTest::keyClick(w.LabelPanel(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.LabelPanel()->SelectionHandle()->Selection().size(), 2);

    // As typed: to whatever has the focus now (the selection handle).
    const auto type = [&w](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        // Keys go to whichever widget now has focus, falling back to the panel, so the shortcuts
        // must work even when the panel does not hold the focus.
        QTest::keyClick(focus ? focus : w.LabelPanel(), key, Qt::ControlModifier);
    };
    // Ctrl+= and Ctrl++ both zoom in one step.
    type(Qt::Key_Equal);
    EXPECT_EQ(ui.ZoomLabel->text(), "110%");
    type(Qt::Key_Plus);
    EXPECT_EQ(ui.ZoomLabel->text(), "120%");
    // Ctrl+0 resets to exactly 1.0f, not to a value built up from steps.
    type(Qt::Key_0);
    EXPECT_EQ(ui.ZoomLabel->text(), "100%");
    EXPECT_EQ(w.LabelPanel()->Zoom(), 1.0f);
    type(Qt::Key_Minus);
    EXPECT_EQ(ui.ZoomLabel->text(), "90%");
}

TEST_F(MainScreenTest, KeysForOtherControlsGoToThePanel)
{
    TSWMainScreen& w = window();
    TNoteObject* note = addNote("x");
    w.LabelPanel()->SelectionHandle()->AddToSelection(note);
    // The zoom label is made focusable only so that Delete is typed into a control other than the
    // panel; the selected note must still be deleted.
    w.Ui().ZoomLabel->setFocusPolicy(Qt::StrongFocus);
    w.Ui().ZoomLabel->setFocus();
    QTest::keyClick(w.Ui().ZoomLabel, Qt::Key_Delete);
    EXPECT_TRUE(w.LabelPanel()->Objects().isEmpty());
}

TEST_F(MainScreenTest, ChangesShowSaveAndCancelAndFollowTheFileName)
{
    TSWMainScreen& w = window();
    w.show();
    addNote("changed");
    EXPECT_TRUE(w.ChangesMade());
    EXPECT_TRUE(w.Ui().SaveButton->isVisible());
    EXPECT_TRUE(w.Ui().CancelButton->isVisible());
    // With no file name, the button offers Save As, and the Save action stays disabled.
    EXPECT_EQ(w.Ui().SaveButton->text(), "&Save As");
    EXPECT_FALSE(w.Ui().Save->isEnabled());

    w.SetFileName(home("named.SW"));
    w.SetChangesMade(true);
    EXPECT_EQ(w.Ui().SaveButton->text(), "&Save");
    EXPECT_TRUE(w.Ui().Save->isEnabled());
    w.SetChangesMade(false);
    // Clearing the change flag hides both buttons again.
    EXPECT_FALSE(w.Ui().SaveButton->isVisible());
    EXPECT_FALSE(w.Ui().CancelButton->isVisible());
    // SetButtons refreshes the title from the file name set above.
    w.SetButtons();
    EXPECT_EQ(w.windowTitle(), "Stickwell - named.SW");

    // While busy (opening, zooming) the panel's change reports are not changes.
    w.SetBusy(true);
    addNote("while busy");
    EXPECT_FALSE(w.ChangesMade());
    w.SetBusy(false);
}

TEST_F(MainScreenTest, SaveWithoutANameBeepsAndTheSaveButtonThenAsksForOne)
{
    TSWMainScreen& w = window();
    addNote("unsaved");
    // The action is enabled by hand because with no file name it is normally disabled. Triggering
    // it then only beeps.
    w.Ui().Save->setEnabled(true); // as if the shortcut reached it
    w.Ui().Save->trigger();
    ASSERT_EQ(messages->records.size(), 1u);
    EXPECT_EQ(messages->records[0].kind, "beep");
    EXPECT_TRUE(fileRequests.empty());
    EXPECT_TRUE(w.ChangesMade());

    w.Ui().SaveButton->click();
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].kind, sw::FileRequest::Save);
    EXPECT_EQ(fileRequests[0].defaultSuffix, "SW");
    // No file answer was queued, so the save dialog comes back cancelled and the changes remain.
    EXPECT_TRUE(w.ChangesMade()); // cancelled
}

TEST_F(MainScreenTest, SaveAsProposesTheFirstFreeNumberedNameAndRecordsTheFile)
{
    // A new design starts in the user's documents, never in the settings folder.
    const QString documents = sw::documentsFolder() + "/";
    // Numbers 0001 and 0002 are taken, so the first free proposal is SW0003.SW.
    writeFile(documents + "SW0001.SW", "x");
    writeFile(documents + "SW0002.SW", "x");
    TSWMainScreen& w = window();
    addNote("new");
    // The answer has no extension; the saved name gets ".SW" appended, as the next checks show.
    fileAnswers.push_back(home("Mine")); // no extension typed
    w.Ui().SaveAs->trigger();
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].proposedName, "SW0003.SW");
    EXPECT_EQ(fileRequests[0].directory, QDir::homePath() + "/Documents");
    EXPECT_EQ(w.FileName(), home("Mine.SW"));
    EXPECT_FALSE(w.ChangesMade());
    EXPECT_EQ(w.windowTitle(), "Stickwell - Mine.SW");
    EXPECT_EQ(readFile(home("Mine.SW")), designBytes());
    // A successful save puts the file at the head of the recent-files list in the settings file.
    EXPECT_EQ(sw::IniFile(home("SW.INI")).readString("MRU", "F0"), home("Mine.SW"));

    // With a name, the dialog proposes that name in the design's folder; so does Open.
    w.Ui().SaveAs->trigger();
    EXPECT_EQ(fileRequests[1].proposedName, "Mine.SW");
    EXPECT_EQ(fileRequests[1].directory + "/", home(""));
    w.Ui().Open->trigger();
    EXPECT_EQ(fileRequests[2].directory + "/", home(""));
    // ProposedFileName finds the same first free number directly. The two placeholder files are
    // then removed because they sit outside the test's home folder.
    EXPECT_EQ(FileCommands::ProposedFileName(documents), "SW0003.SW");
    QFile::remove(documents + "SW0001.SW");
    QFile::remove(documents + "SW0002.SW");
}

TEST_F(MainScreenTest, SavingWritesAtZoomOneAndKeepsTheZoom)
{
    TSWMainScreen& w = window();
    addNote("n", {20, 10, 80, 20});
    // One step up sets the zoom to 1.1.
    w.Ui().ZoomSpinnerUp->click();
    fileAnswers.push_back(home("zoomed.SW"));
    w.Ui().SaveAs->trigger();
    EXPECT_EQ(w.LabelPanel()->Zoom(), 1.1f);
    TGBasePanel check;
    LabelLayout layout;
    ASSERT_TRUE(TGLabelObjectFiler::LoadDesign(check, layout, home("zoomed.SW")));
    // The stored bounds are the 100% values, not the 1.1 ones (22, 11, 88, 22), and the window's
    // zoom above is unchanged.
    EXPECT_EQ(check.Objects().first()->BoundsRect(), QRect(20, 10, 80, 20));
}

TEST_F(MainScreenTest, AFailedOpenLeavesTheOpenDesignItsNameAndItsHistory)
{
    writeDesign(home("good.SW"), {"kept"});
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("good.SW") + "\n").toUtf8());
    // The file starts like a design header and is followed by garbage.
    writeFile(home("bad.SW"), "\x01TPF1garbage");
    writeDesign(home("cut.SW"), {"a", "b"});
    // Dropping the last five bytes cuts the header short, so the loader fails partway through.
    writeFile(home("cut.SW"), readFile(home("cut.SW")).chopped(5)); // the header's end is missing
    TSWMainScreen& w = window();
    ASSERT_EQ(w.FileName(), home("good.SW"));
    addNote("unsaved");
    // The pending history step is flushed before the snapshot, so the later Undo has a step to go
    // back over.
    w.History().Flush();
    const QByteArray before = designBytes();
    const LabelLayout layout = w.Layout().record();

    for (const QString name : {"bad.SW", "cut.SW"}) {
        messages->records.clear();
        // Each pass answers No to the save question. The unreadable file then gives the error
        // message, and everything checked below must equal the state before.
        messages->answers = {false}; // "Save changes?" No, then the file cannot be read
        fileAnswers.push_back(home(name));
        w.Ui().Open->trigger();
        EXPECT_EQ(messages->texts(), QStringList({"Save changes?", "Unable to open " + home(name) +
                                                                       ". Possibly corrupted, possibly not a "
                                                                       "Stickwell file"}));
        EXPECT_EQ(designBytes(), before) << name.toStdString();
        EXPECT_EQ(w.Layout().record(), layout);
        EXPECT_EQ(w.FileName(), home("good.SW"));
        EXPECT_TRUE(w.ChangesMade());
        EXPECT_EQ(w.windowTitle(), "Stickwell - good.SW");
        // A failed open must not enter the bad file into the recent list.
        EXPECT_EQ(w.RecentFiles().Items(), QStringList{home("good.SW")});
    }
    // The history still goes back to the file as opened.
    ASSERT_TRUE(w.Ui().Undo->isEnabled());
    w.Ui().Undo->trigger();
    // Undo leaves the one object that good.SW held, so the history survived both failed opens.
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 1);
}

TEST_F(MainScreenTest, OpenAndDeleteRefuseOtherFileTypes)
{
    TSWMainScreen& w = window();
    writeFile(home("notes.txt"), "x");
    // One answer is queued per command: Open consumes the first and Delete the second.
    fileAnswers = {home("notes.txt"), home("notes.txt")};
    w.Ui().Open->trigger();
    w.Ui().Delete->trigger();
    EXPECT_EQ(messages->texts(),
              QStringList({"Must be a SW (Stickwell) file", "Must be a SW (Stickwell) file"}));
    EXPECT_EQ(fileRequests[0].title, "Open Label File");
    EXPECT_EQ(fileRequests[1].title, "Delete Label File");
    // The rejected file is left in place.
    EXPECT_TRUE(QFileInfo::exists(home("notes.txt")));
}

TEST_F(MainScreenTest, DeleteAsksAndLeavesTheOpenDesignAlone)
{
    writeDesign(home("open.SW"), {"a"});
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("open.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    fileAnswers = {home("open.SW"), home("open.SW")};
    // The question gets the default No, so the file survives this first attempt.
    w.Ui().Delete->trigger(); // answered No
    EXPECT_TRUE(QFileInfo::exists(home("open.SW")));
    messages->answers = {true};
    w.Ui().Delete->trigger();
    EXPECT_EQ(messages->texts().last(), "Delete " + home("open.SW") + "?");
    EXPECT_FALSE(QFileInfo::exists(home("open.SW")));
    // Deleting the open design's file keeps its name and its objects in the window.
    EXPECT_EQ(w.FileName(), home("open.SW"));
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 1);
}

TEST_F(MainScreenTest, AVanishedRecentFileIsReportedAndLeavesTheList)
{
    writeDesign(home("a.SW"), {"a"});
    writeDesign(home("b.SW"), {"b1", "b2"});
    TSWMainScreen& w = window();
    // AddItem puts each new entry first, so after these three calls the order is a, b, gone and
    // menu item 2 is gone.
    w.RecentFiles().AddItem(home("gone.SW"));
    w.RecentFiles().AddItem(home("b.SW"));
    w.RecentFiles().AddItem(home("a.SW"));
    w.RecentFiles().MenuItems()[2]->trigger();
    EXPECT_EQ(messages->texts(), QStringList{home("gone.SW") + " no longer exists"});
    // The missing entry is reported and removed; the others keep their order.
    EXPECT_EQ(w.RecentFiles().Items(), QStringList({home("a.SW"), home("b.SW")}));

    w.RecentFiles().MenuItems()[1]->trigger();
    EXPECT_EQ(w.FileName(), home("b.SW"));
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 2);
    // Opening b moves it to the head of the list and into F0 of the settings file.
    EXPECT_EQ(w.RecentFiles().Items(), QStringList({home("b.SW"), home("a.SW")}));
    EXPECT_EQ(sw::IniFile(home("SW.INI")).readString("MRU", "F0"), home("b.SW"));
}

TEST_F(MainScreenTest, CancelGoesBackToTheSavedFile)
{
    writeDesign(home("c.SW"), {"saved"});
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("c.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    const QByteArray saved = designBytes();
    addNote("extra");
    w.Ui().CancelButton->click(); // answered No
    // Answered No, so the saved object and the extra one are both kept.
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 2);
    messages->answers = {true};
    w.Ui().CancelButton->click();
    EXPECT_EQ(messages->records.back().text, "Cancel all changes?");
    EXPECT_EQ(designBytes(), saved);
    EXPECT_FALSE(w.ChangesMade());
}

TEST_F(MainScreenTest, ExitAndTheTitleBarCloseBothAskToSave)
{
    TSWMainScreen& w = window();
    w.show();
    addNote("work");
    // Yes, then the save dialog is cancelled: nothing is saved, so the window stays.
    messages->answers = {true};
    // close() returns false because the cancelled save dialog leaves the changes unsaved, and the
    // window refuses to close.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(messages->texts(), QStringList{"Save changes?"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.ChangesMade());

    // Exit asks once; No closes without saving.
    w.Ui().ExitButton->click();
    EXPECT_EQ(messages->texts(), QStringList({"Save changes?", "Save changes?"}));
    EXPECT_FALSE(w.isVisible());
    // Closing writes the "Misc" section of the settings file.
    EXPECT_TRUE(sw::IniFile(home("SW.INI")).sectionExists("Misc"));
}

TEST_F(MainScreenTest, SavingThroughTheQuestionWritesTheNamedFile)
{
    writeDesign(home("q.SW"), {"a"});
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("q.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    addNote("b");
    messages->answers = {true};
    // With a file name and a Yes answer, the design is written straight to that file without a
    // dialog, and true is returned.
    EXPECT_TRUE(w.CheckSaveNeeded());
    EXPECT_FALSE(w.ChangesMade());
    EXPECT_EQ(readFile(home("q.SW")), designBytes());
}

TEST_F(MainScreenTest, WithoutAPrinterThePrintCommandsRefuse)
{
    // The replaced check reports no printer before the window is built, so the window sees it at
    // activation.
    sw::setPrinterCheck([] { return false; });
    TSWMainScreen& w = window();
    EXPECT_FALSE(w.PrinterAvailable());
    EXPECT_EQ(w.ReportPrinter(), nullptr);
    EXPECT_FALSE(w.Ui().PrintOrPreview->isEnabled());
    EXPECT_FALSE(w.Ui().FineTuning->isEnabled());
    EXPECT_FALSE(w.Ui().PrinterSetup->isEnabled());
    // The toolbar button stays clickable but reports the message instead of opening any dialog.
    w.Ui().PrintButton->click();
    EXPECT_EQ(messages->texts(), QStringList{MainScreenCommands::NoPrinterMessage()});
    EXPECT_EQ(MainScreenCommands::NoPrinterMessage(),
              "No printers and/or no default printer found.\rPrint related action cannot continue.");
    EXPECT_TRUE(dialogsRun.isEmpty());
}

TEST_F(MainScreenTest, PrintingOpensThePrintDialogOnAFrozenCopyAndSetupThePageDialog)
{
    TSWMainScreen& w = window();
    addNote("to print");
    w.Ui().PrintButton->click();
    w.Ui().PrinterSetup->trigger();
    EXPECT_EQ(dialogsRun, QStringList({"TLabelPrintPrep", "QPageSetupDialog"}));
    // Printing leaves no temporary SW*.TMP copy in the settings folder.
    EXPECT_TRUE(QDir(home("")).entryList({"SW*.TMP"}).isEmpty());
    EXPECT_TRUE(messages->records.empty());
}

TEST_F(MainScreenTest, AFailingPrinterCheckMeansNoPrinter)
{
    // An exception from the check is taken as "no printer", and no message is shown.
    sw::setPrinterCheck([]() -> bool { throw std::runtime_error("spooler gone"); });
    TSWMainScreen& w = window();
    EXPECT_FALSE(w.PrinterAvailable());
    EXPECT_TRUE(messages->records.empty());
}

TEST_F(MainScreenTest, HelpCommandsOpenTheirTopics)
{
    TSWMainScreen& w = window();
    w.Ui().HelpButton->click();
    w.Ui().Contents->trigger();
    w.Ui().Faq->trigger();
    w.Ui().Support->trigger();
    // The help button and the three commands each open one topic, recorded in call order.
    EXPECT_EQ(helpTopics, std::vector<int>({1073, 0, 911, 1015}));
}

TEST_F(MainScreenTest, DialogsAreCentredOverTheWindow)
{
    TSWMainScreen& w = window();
    w.show();
    QDialog dialog;
    dialog.resize(200, 100);
    w.CentreDialog(dialog);
    // A difference of up to 2 pixels is allowed, for the rounding in centring.
    EXPECT_LE((dialog.frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(MainScreenTest, ALaterCopyBringsTheWindowBackAndOpensItsFile)
{
    writeDesign(home("handed.SW"), {"x", "y", "z"});
    TSWMainScreen& w = window();
    w.showMinimized();
    // A handed-over file name both restores the minimized window and opens that design.
    w.ActivateFromOtherInstance(home("handed.SW"));
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(w.FileName(), home("handed.SW"));
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 3);
}

} // namespace

TEST_F(MainScreenTest, OpeningAndPaintingTextsAndCountersIsNoChange)
{
    // All object kinds are registered, so the design can be saved and loaded with the text and
    // counter kinds.
    registerAllObjectKinds();
    {
        // The panel lives in its own scope, so it is gone before the window opens the saved file.
        TGBasePanel panel;
        auto* text = new TGPLabel;
        text->SetCaption("Jane Doe");
        text->SetDepthShadow(2);
        panel.AddObject(text, {12, 10, 200, 24});
        auto* counter = new TGCounterLabel;
        counter->SetTextBefore("No. ");
        counter->SetStartingnumber(7);
        counter->SetLeadingZeros(4);
        panel.AddObject(counter, {12, 50, 120, 24});
        TGLabelObjectFiler::SaveDesign(panel, home("texts.SW"), LabelLayout());
    }
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("texts.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    w.show();
    // grab() paints every object once. Neither the load nor the painting may mark the design
    // changed.
    w.grab(); // paint every object once
    QCoreApplication::processEvents();
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 2);
    EXPECT_FALSE(w.ChangesMade());
}
