// Preferences in SW.INI, the recent-files list and window placement.
#include "app/Preferences.h"
#include "AppFixture.h"
#include "app/LayoutCommands.h"
#include "app/StartUp.h"
#include "app/TMRUFileList.h"
#include "app/TMRUMenuItem.h"
#include "platform/Hints.h"
#include "platform/IniFile.h"
#include "platform/PrinterNudges.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowPlacement.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>

namespace {

using PreferencesTest = AppFixture;

// Every field is first moved away from its default, so the test shows that loading a missing file
// resets each one rather than leaving it as it was.
TEST_F(PreferencesTest, AMissingFileGivesEveryDefault)
{
    const sw::IniFile ini(home("SW.INI"));
    Preferences prefs;
    prefs.Nudges = {1, 2, 3, 4};
    prefs.UseMM = true;
    prefs.ShowHints = false;
    prefs.load(ini);
    EXPECT_EQ(prefs.Nudges, sw::PrinterNudges{});
    EXPECT_FALSE(prefs.UseMM);
    EXPECT_TRUE(prefs.ShowHints);
    EXPECT_EQ(prefs.DefaultFont, DefaultFontSettings{});
    EXPECT_EQ(prefs.DefaultFont.Name, "Arial");
    EXPECT_EQ(prefs.DefaultFont.Size, 10);
}

TEST_F(PreferencesTest, EveryKeyIsWrittenAsTheFileExpects)
{
    Preferences prefs;
    prefs.Nudges = {-8, 3, 8, -1};
    prefs.UseMM = true;
    // The fields are in the order name, size, bold, italic, underline, which match Bold=1,
    // Italic=0 and Underline=1 in the expected file.
    prefs.DefaultFont = {"Times New Roman", 14, true, false, true};
    prefs.ShowHints = false;
    prefs.ContinueCounters = true;
    sw::IniFile ini(home("SW.INI"));
    // prefs.save only fills the IniFile object, and ini.save writes it to disk. The expected bytes
    // fix the section order, the blank line between sections and the LF line ends.
    prefs.save(ini);
    ini.save();
    EXPECT_EQ(readFile(home("SW.INI")),
              "[Printer]\nTopMarginNudge=-8\nLeftMarginNudge=3\nVerticalSpacing=8\nHorizontalSpacing=-1\n\n"
              "[User]\nUseMM=1\n\n"
              "[Default Font]\nName=Times New Roman\nSize=14\nBold=1\nItalic=0\nUnderline=1\n\n"
              "[Misc]\nShow Hints=0\nContinue Counters=1\n");
}

TEST_F(PreferencesTest, TheWindowGivesTheStoredFontToThePanelAndCaptionsIt)
{
    // Size=0x0C is read as 12.
    writeFile(home("SW.INI"),
              "[Default Font]\nName=Courier New\nSize=0x0C\nBold=1\nItalic=1\n[Misc]\nShow Hints=0\n");
    TSWMainScreen& w = window(false);
    const StoredFont& font = w.LabelPanel()->PanelFont();
    EXPECT_EQ(font.Name, "Courier New");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_EQ(font.Style & (fsBold | fsItalic | fsUnderline), uint32_t(fsBold | fsItalic));
    // The caption has a space after "pt" even before the comma.
    EXPECT_EQ(w.Ui().DefaultFont->text(), "Default Font: Courier New, 12 pt , bold, italic");
    EXPECT_FALSE(w.Ui().ShowHints->isChecked());
    // Show Hints=0 unchecks the action and also turns hints off for the whole application.
    EXPECT_FALSE(sw::hintsShown());
}

TEST_F(PreferencesTest, ANonsenseFontSizeFallsBackToTheDefault)
{
    // A negative size is not used, and the panel falls back to the default of 10 points.
    writeFile(home("SW.INI"), "[Default Font]\nSize=-40\n");
    EXPECT_EQ(window(false).LabelPanel()->PanelFont().pointSize(), 10);
}

TEST_F(PreferencesTest, ADamagedFileIsReportedOnceAndKeptWhenSettingsAreSaved)
{
    // The explicit length of 9 keeps the leading NUL bytes.
    writeFile(home("SW.INI"), QByteArray("\0\0\0binary", 9));
    TSWMainScreen& w = window(false);
    ASSERT_EQ(messages->records.size(), 1u);
    EXPECT_TRUE(
        messages->records[0].text.startsWith("The settings file " + home("SW.INI") + " could not be read"));
    // Saving copies the unreadable content to SW.INI.damaged and writes a new SW.INI from the
    // defaults, which includes Show Hints=1.
    w.SavePreferences();
    EXPECT_EQ(readFile(home("SW.INI.damaged")), QByteArray("\0\0\0binary", 9));
    EXPECT_TRUE(readFile(home("SW.INI")).contains("Show Hints=1"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsReportedOnceAndNeverWrittenOver)
{
    // A folder stands in for any settings file that exists but cannot be read.
    ASSERT_TRUE(QDir().mkdir(home("SW.INI")));
    TSWMainScreen& w = window(false);
    ASSERT_EQ(messages->records.size(), 1u);
    EXPECT_EQ(messages->records[0].text, "The settings file " + home("SW.INI") +
                                             " could not be read, so the default settings are used.\r"
                                             "It is left as it is, and settings are not saved while it "
                                             "cannot be read.");
    // The save, load and save sequence checks that loading again does not repeat the message and
    // that the skipped saves do not add one.
    w.SavePreferences();
    w.LoadPreferences();
    w.SavePreferences();
    EXPECT_EQ(messages->records.size(), 1u); // told once, no error for the saves it skipped
    EXPECT_TRUE(QFileInfo(home("SW.INI")).isDir());
    EXPECT_FALSE(QFileInfo::exists(home("SW.INI.damaged")));
    // Removes the folder so it does not remain in the home folder after the test.
    QDir().rmdir(home("SW.INI"));
}

TEST_F(PreferencesTest, CancellingTheFontDialogStillCaptionsSavesAndExplains)
{
    TSWMainScreen& w = window();
    // The caption is set to "stale" first, so the test can show that triggering the action
    // rebuilds it even though the font stays Arial at 10 points.
    w.Ui().DefaultFont->setText("stale");
    w.Ui().DefaultFont->trigger();
    EXPECT_EQ(dialogsRun, QStringList{"QFontDialog"});
    EXPECT_EQ(w.Ui().DefaultFont->text(), "Default Font: Arial, 10 pt ");
    EXPECT_TRUE(readFile(home("SW.INI")).contains("[Default Font]\nName=Arial\nSize=10\n"));
    EXPECT_EQ(messages->texts().last(), LayoutCommands::DefaultFontNote());
}

TEST_F(PreferencesTest, ShowHintsFlipsSavesAndSwitchesHints)
{
    TSWMainScreen& w = window();
    // Each trigger flips the setting: the first turns hints off and saves Show Hints=0, and the
    // second turns them back on.
    w.Ui().ShowHints->trigger();
    EXPECT_FALSE(sw::hintsShown());
    EXPECT_TRUE(readFile(home("SW.INI")).contains("[Misc]\nShow Hints=0"));
    w.Ui().ShowHints->trigger();
    EXPECT_TRUE(sw::hintsShown());
}

TEST_F(PreferencesTest, AnOldPreferencesFileIsRenamedUnlessThereIsANewOne)
{
    writeFile(home("Sw2.Ini"), "[User]\nUseMM=1\n");
    // Sw2.Ini is renamed to SW.INI and the call returns true.
    EXPECT_TRUE(StartUp::renameOldPreferences(QDir(home("")).path()));
    EXPECT_TRUE(QFileInfo::exists(home("SW.INI")));
    EXPECT_FALSE(QFileInfo::exists(home("Sw2.Ini")));
    writeFile(home("sw2.ini"), "[User]\nUseMM=0\n");
    // An old-named file exists again, but SW.INI is already there, so nothing is renamed, the call
    // returns false and SW.INI keeps UseMM=1.
    EXPECT_FALSE(StartUp::renameOldPreferences(QDir(home("")).path()));
    EXPECT_EQ(readFile(home("SW.INI")), "[User]\nUseMM=1\n");
}

TEST_F(PreferencesTest, APreferencesFileSpeltInSmallLettersIsUsed)
{
    writeFile(home("sw.ini"), "[User]\nUseMM=1\n");
    EXPECT_EQ(Preferences::iniFileName(), home("sw.ini"));
}

// Recent files ---------------------------------------------------------------------------------

class RecentFilesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // AutoSave is off, so the file changes only when Save is called. The Exit item is added
        // first, so the list's entries can be seen to follow it after a separator.
        list.SetAutoSave(false);
        list.SetAutoSaveName(home("SW.INI"));
        list.SetAutoSaveKey("MRU");
        list.SetFileMenu(&menu);
        menu.addAction("E&xit");
    }
    QStringList captions() const
    {
        QStringList out;
        for (const QAction* a : menu.actions())
            out << (a->isSeparator() ? "-" : a->text());
        return out;
    }
    QMenu menu;
    TMRUFileList list;
};

TEST_F(RecentFilesTest, TheComponentStartsWithItsOwnDefaults)
{
    // A fresh list shows the component's own defaults, which the fixture's list overrides with
    // AutoSave off and the key MRU.
    TMRUFileList fresh;
    EXPECT_EQ(fresh.Maximum(), 5);
    EXPECT_TRUE(fresh.RemoveOnClick());
    EXPECT_FALSE(fresh.UseSubmenu());
    EXPECT_EQ(fresh.SubmenuName(), "Reopen");
    EXPECT_TRUE(fresh.AutoSave());
    EXPECT_EQ(fresh.AutoSaveKey(), "MRU Items");
}

TEST_F(RecentFilesTest, TheSixthFilePushesTheOldestOutAndAReopenedOneMovesToTheTop)
{
    for (const char* name : {"/l/a.SW", "/l/b.SW", "/l/c.SW", "/l/d.SW", "/l/e.SW", "/l/f.SW"})
        list.AddItem(name);
    EXPECT_EQ(list.Items(), QStringList({"/l/f.SW", "/l/e.SW", "/l/d.SW", "/l/c.SW", "/l/b.SW"}));
    // "/L/C.sw" matches "/l/c.SW" without regard to case. It moves to the top under the new
    // spelling, and no entry is dropped.
    list.AddItem("/L/C.sw");
    EXPECT_EQ(list.Items(), QStringList({"/L/C.sw", "/l/f.SW", "/l/e.SW", "/l/d.SW", "/l/b.SW"}));
    // Keys are numbered from F0, newest first.
    list.Save();
    EXPECT_EQ(readFile(home("SW.INI")),
              "[MRU]\nF0=/L/C.sw\nF1=/l/f.SW\nF2=/l/e.SW\nF3=/l/d.SW\nF4=/l/b.SW\n");
}

TEST_F(RecentFilesTest, TheMenuListsEntriesAfterASeparatorWithTheirNumberKeys)
{
    list.AddItem("/l/Tom & Jerry.SW");
    list.AddItem("/l/b.SW");
    // The newest entry is &1. The & in a file name is doubled so it shows as text and not as a
    // mnemonic.
    EXPECT_EQ(captions(), QStringList({"E&xit", "-", "&1 /l/b.SW", "&2 /l/Tom && Jerry.SW"}));
    ASSERT_EQ(list.MenuItems().size(), 2);
    EXPECT_EQ(list.MenuItems()[1]->ItemNumber(), 2);
    // Clearing the list also removes the separator. Once the submenu is turned on, a single
    // "Reopen" entry stands in for the files.
    list.Clear();
    EXPECT_EQ(captions(), QStringList({"E&xit"}));
    list.AddItem("/l/c.SW");
    list.SetUseSubmenu(true);
    EXPECT_EQ(captions(), QStringList({"E&xit", "-", "Reopen"}));
}

TEST_F(RecentFilesTest, LoadingKeepsFileOrderAndSavingRewritesTheSection)
{
    // The entries are kept in the order they appear in the file, not sorted by key number, and the
    // empty F1 is skipped. Saving renumbers them and puts the MRU section after the other
    // sections.
    writeFile(home("SW.INI"), "[MRU]\nF2=/l/c.SW\nF0=/l/a.SW\nF1=\n[Misc]\nShow Hints=0\n");
    list.Load();
    EXPECT_EQ(list.Items(), QStringList({"/l/c.SW", "/l/a.SW"}));
    list.Save();
    EXPECT_EQ(readFile(home("SW.INI")), "[Misc]\nShow Hints=0\n\n[MRU]\nF0=/l/c.SW\nF1=/l/a.SW\n");
}

TEST_F(RecentFilesTest, ClickingAnEntryTakesItOutAndReportsItsName)
{
    list.AddItem("/l/a.SW");
    list.AddItem("/l/b.SW");
    QSignalSpy spy(&list, &TMRUFileList::MRUItemClick);
    // This triggers the second item, /l/a.SW, which is the older one. The second signal argument
    // carries the file name, and the entry is removed because RemoveOnClick is on by default.
    list.MenuItems()[1]->trigger();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][1].toString(), "/l/a.SW");
    EXPECT_EQ(list.Items(), QStringList({"/l/b.SW"}));
    // Not saved at this point.
    EXPECT_FALSE(QFileInfo::exists(home("SW.INI")));
}

TEST_F(RecentFilesTest, LoweringTheMaximumDropsTheOldest)
{
    for (const char* name : {"/a.SW", "/b.SW", "/c.SW"})
        list.AddItem(name);
    // Lowering the maximum keeps the two newest entries and drops the matching menu item too.
    list.SetMaximum(2);
    EXPECT_EQ(list.Items(), QStringList({"/c.SW", "/b.SW"}));
    EXPECT_EQ(list.MenuItems().size(), 2);
}

// Window placement ------------------------------------------------------------------------------

class PlacementTest : public AppFixture {
protected:
    void TearDown() override
    {
        // Resets the resolution to 96, so later tests get the plain section names.
        sw::setPixelsPerInch(96);
        AppFixture::TearDown();
    }
    QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }
};

TEST_F(PlacementTest, SectionsCarryTheResolutionAbove96)
{
    EXPECT_EQ(sw::WindowPlacement::sectionName("TSWMainScreen"), "TSWMainScreen_Placement");
    // Above 96 pixels per inch the resolution is added to the section name, so each resolution
    // keeps its own placement.
    sw::setPixelsPerInch(120);
    EXPECT_EQ(sw::WindowPlacement::sectionName("TSWMainScreen"), "TSWMainScreen_Placement120");
    writeFile(home("SW.INI"),
              "[TSWMainScreen_Placement]\nLeft=10\nTop=20\nRight=610\nBottom=520\nMaximized=0\n");
    QWidget w;
    w.resize(300, 200);
    sw::IniFile ini(home("SW.INI"));
    sw::WindowPlacement::restore(w, "TSWMainScreen", ini);
    // Nothing stored at 120: centred, and the new section written beside the old one.
    EXPECT_EQ(w.geometry().center(), screen().center());
    const sw::IniFile after(home("SW.INI"));
    EXPECT_EQ(after.readInteger("TSWMainScreen_Placement", "Right", 0), 610);
    // The stored Right is QRect's right() plus 1, the edge just past the window. For the old
    // section, 610 - 10 gives a width of 600.
    EXPECT_EQ(after.readInteger("TSWMainScreen_Placement120", "Right", 0), w.geometry().right() + 1);
}

TEST_F(PlacementTest, ARectangleFromALargerScreenIsShiftedBackKeepingItsSize)
{
    const QRect s(0, 0, 1024, 768);
    // A rectangle that runs off the screen is moved back by the overflow. Here 900 + 400 = 1300 is
    // 276 past 1024, which gives x = 624, and a bottom of 1000 on a height of 768 gives y = 468. A
    // window wider than the screen is right-aligned at 1024 - 1600 = -576 and keeps its size.
    EXPECT_EQ(sw::WindowPlacement::fitToScreen(QRect(900, 100, 400, 300), s), QRect(624, 100, 400, 300));
    EXPECT_EQ(sw::WindowPlacement::fitToScreen(QRect(10, 700, 400, 300), s), QRect(10, 468, 400, 300));
    EXPECT_EQ(sw::WindowPlacement::fitToScreen(QRect(0, 0, 1600, 300), s), QRect(-576, 0, 1600, 300));
    EXPECT_EQ(sw::WindowPlacement::fitToScreen(QRect(5, 5, 100, 100), s), QRect(5, 5, 100, 100));
}

TEST_F(PlacementTest, AMaximisedWindowReopensMaximisedOverItsStoredRectangle)
{
    writeFile(home("SW.INI"),
              "[TSWMainScreen_Placement]\nLeft=40\nTop=50\nRight=640\nBottom=450\nMaximized=1\n");
    TSWMainScreen& w = window();
    EXPECT_TRUE(w.isMaximized());
    w.close();
    const sw::IniFile ini(home("SW.INI"));
    // Closing a maximised window stores the earlier rectangle, not the maximised geometry, along
    // with Maximized=1.
    EXPECT_EQ(ini.readInteger("TSWMainScreen_Placement", "Left", 0), 40);
    EXPECT_EQ(ini.readInteger("TSWMainScreen_Placement", "Bottom", 0), 450);
    EXPECT_TRUE(ini.readBool("TSWMainScreen_Placement", "Maximized", false));
}

TEST_F(PlacementTest, TheFirstRunCentresTheWindowAndWritesThePlacementAtOnce)
{
    TSWMainScreen& w = window();
    // The platform may still add its frame when the window shows.
    EXPECT_LE((w.geometry().center() - screen().center()).manhattanLength(), 6);
    const sw::IniFile ini(home("SW.INI"));
    EXPECT_LE(std::abs(ini.readInteger("TSWMainScreen_Placement", "Left", -100) - w.geometry().left()), 3);
    EXPECT_EQ(ini.readInteger("TSWMainScreen_Placement", "Right", 0) -
                  ini.readInteger("TSWMainScreen_Placement", "Left", 0),
              w.width());
    EXPECT_FALSE(ini.readBool("TSWMainScreen_Placement", "Maximized", true));
}

} // namespace
