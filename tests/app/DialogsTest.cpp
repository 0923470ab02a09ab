// Printer fine tuning, the About box and the help window.
#include "AppFixture.h"
#include "app/ProgramInfo.h"
#include "app/TAboutBox.h"
#include "app/TPrintFineTune.h"
#include "help/HelpWindow.h"
#include "platform/Help.h"
#include "platform/IniFile.h"
#include "platform/PrinterNudges.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <set>

namespace {

using FineTuneTest = AppFixture;

// ValueText gives a nudge in 32nds of an inch. Zero is "None", a negative value reads as a
// decrease and a positive one as an increase, each by the absolute value.
TEST_F(FineTuneTest, ValueTextsSayWhichWayAndHowFar)
{
    EXPECT_EQ(TPrintFineTune::ValueText(0), "None");
    EXPECT_EQ(TPrintFineTune::ValueText(-3), "Decrease by 3/32\"");
    EXPECT_EQ(TPrintFineTune::ValueText(8), "Increase by 8/32\"");
    EXPECT_EQ(TPrintFineTune::ValueText(-8), "Decrease by 8/32\"");
}

// The down arrow raises a value and the up arrow lowers it, by one 32nd per click. Nine clicks
// from 0 stop at 8 or at -8, and the row's label follows the value.
TEST_F(FineTuneTest, ArrowsStopAtPlusAndMinusEight)
{
    TPrintFineTune dialog(sw::PrinterNudges{});
    for (int i = 0; i < 9; ++i)
        dialog.DownArrow(TPrintFineTune::TopMargin)->click();
    EXPECT_EQ(dialog.Value(TPrintFineTune::TopMargin), 8);
    EXPECT_EQ(dialog.ValueLabel(TPrintFineTune::TopMargin)->text(), "Increase by 8/32\"");
    for (int i = 0; i < 9; ++i)
        dialog.UpArrow(TPrintFineTune::HorizontalSpacing)->click();
    EXPECT_EQ(dialog.Value(TPrintFineTune::HorizontalSpacing), -8);
    EXPECT_EQ(dialog.ValueLabel(TPrintFineTune::HorizontalSpacing)->text(), "Decrease by 8/32\"");
    // Clicking one row's arrows leaves the other rows at 0.
    EXPECT_EQ(dialog.Value(TPrintFineTune::LeftMargin), 0);
    EXPECT_EQ(dialog.windowTitle(), "Printer Fine-Tuning");
}

// A value already past plus or minus eight, as a hand-edited file can hold, does not move further
// out. One click back towards the range moves it by one: 12 down stays 12, 12 up gives 11, -12 up
// stays -12, and -12 down gives -11.
TEST_F(FineTuneTest, AValueFromAHandEditedFileStepsBackTowardsTheRange)
{
    TPrintFineTune dialog(sw::PrinterNudges{12, -12, 0, 0});
    dialog.DownArrow(TPrintFineTune::TopMargin)->click();
    EXPECT_EQ(dialog.Value(TPrintFineTune::TopMargin), 12);
    dialog.UpArrow(TPrintFineTune::TopMargin)->click();
    EXPECT_EQ(dialog.Value(TPrintFineTune::TopMargin), 11);
    dialog.UpArrow(TPrintFineTune::LeftMargin)->click();
    EXPECT_EQ(dialog.Value(TPrintFineTune::LeftMargin), -12);
    dialog.DownArrow(TPrintFineTune::LeftMargin)->click();
    EXPECT_EQ(dialog.Value(TPrintFineTune::LeftMargin), -11);
}

TEST_F(FineTuneTest, DefaultThenCancelChangesNothing)
{
    // The file sets top to 3 and vertical spacing to -2. The window's preferences hold these as
    // {3, 0, -2, 0}, in the order top, left, vertical, horizontal.
    writeFile(home("SW.INI"), "[Printer]\nTopMarginNudge=3\nVerticalSpacing=-2\n");
    TSWMainScreen& w = window();
    const QByteArray before = readFile(home("SW.INI"));
    dialogRunner = [](QDialog& d) {
        auto& dialog = static_cast<TPrintFineTune&>(d);
        EXPECT_EQ(dialog.Value(TPrintFineTune::TopMargin), 3);
        // Default sets all four values to zero in the dialog only, and Cancel then discards them.
        dialog.DefaultButton()->click();
        EXPECT_EQ(dialog.Values(), sw::PrinterNudges{});
        dialog.CancelButton()->click();
        return dialog.result();
    };
    w.Ui().FineTuning->trigger();
    EXPECT_EQ(dialogsRun, QStringList{"TPrintFineTune"});
    // After Cancel the preferences still hold the file's values, and the file's bytes are
    // unchanged.
    EXPECT_EQ(w.Prefs().Nudges, (sw::PrinterNudges{3, 0, -2, 0}));
    EXPECT_EQ(readFile(home("SW.INI")), before);
}

// Starting from zero nudges, one click down on vertical spacing and one click up on the left
// margin give {0, -1, 1, 0}. OK stores these in the preferences and writes them to the [Printer]
// section.
TEST_F(FineTuneTest, OkKeepsTheValuesInThePreferencesAndSavesThem)
{
    TSWMainScreen& w = window();
    dialogRunner = [](QDialog& d) {
        auto& dialog = static_cast<TPrintFineTune&>(d);
        dialog.DownArrow(TPrintFineTune::VerticalSpacing)->click();
        dialog.UpArrow(TPrintFineTune::LeftMargin)->click();
        dialog.OkButton()->click();
        return dialog.result();
    };
    w.Ui().FineTuning->trigger();
    EXPECT_EQ(w.Prefs().Nudges, (sw::PrinterNudges{0, -1, 1, 0}));
    const sw::IniFile ini(home("SW.INI"));
    // The left margin is stored under LeftMarginNudge and vertical spacing under VerticalSpacing,
    // the same keys the file in the previous test used.
    EXPECT_EQ(ini.readInteger("Printer", "LeftMarginNudge", 0), -1);
    EXPECT_EQ(ini.readInteger("Printer", "VerticalSpacing", 0), 1);
}

// The Help button asks for topic 1092, which the fixture records in helpTopics.
TEST_F(FineTuneTest, HelpOpensItsTopic)
{
    TPrintFineTune dialog(sw::PrinterNudges{});
    dialog.HelpButton()->click();
    EXPECT_EQ(helpTopics, std::vector<int>{1092});
}

// The title and the version label take their text from the program's version, and OK accepts and
// hides the box.
TEST(AboutBox, ShowsTheVersionAndClosesWithOk)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "About Stickwell");
    EXPECT_EQ(box.VersionLabel()->text(), "Version " + ProgramInfo::versionText());
    // BuildLine names the build's word size, so only the words "-bit version" are checked.
    EXPECT_TRUE(TAboutBox::BuildLine().contains("-bit version"));
    box.show();
    box.OkButton()->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

// Help -------------------------------------------------------------------------------------------

TEST(HelpPages, EveryTopicTheProgramNamesHasATitledPage)
{
    // These are the topic numbers the program opens. Each must exist and show itself rather than
    // the contents. Each also needs a title, a page of more than 200 characters, and the window
    // title's fixed prefix.
    const int topics[] = {0,     911,   1015,  1019,  1048,  1050,  1073,  1074,  1092,  40001, 40003,
                          40004, 40005, 40006, 40008, 40011, 40012, 40013, 40014, 40017, 40030};
    HelpWindow window;
    for (int topic : topics) {
        ASSERT_TRUE(HelpWindow::hasTopic(topic)) << topic;
        window.showTopic(topic);
        EXPECT_EQ(window.currentTopic(), topic);
        EXPECT_FALSE(window.currentTitle().isEmpty()) << topic;
        EXPECT_GT(window.browser()->toPlainText().size(), 200) << topic;
        EXPECT_TRUE(window.windowTitle().startsWith("Stickwell Help - "));
    }
}

TEST(HelpPages, LinksBetweenPagesAllLead)
{
    // Captures the target of each link to an .html page, without its extension.
    const QRegularExpression link(R"(href="([^"]+)\.html")");
    for (int topic : {0,     911,   1015,  1019,  1048,  1050,  1073,  1074,  1092,  40001, 40003,
                      40004, 40005, 40006, 40008, 40011, 40012, 40013, 40014, 40017, 40030}) {
        HelpWindow::hasTopic(topic); // registers the pages
        // The first three characters of the topic URL's text are dropped to leave a path QFile can
        // open. For a qrc: URL, that leaves the ":/" resource path.
        QFile page(HelpWindow::topicUrl(topic).toString().mid(3));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << topic;
        const QString html = QString::fromUtf8(page.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // A link must lead to "contents" or to a topic number that has a page.
            EXPECT_TRUE(target == "contents" || HelpWindow::hasTopic(target.toInt()))
                << topic << " -> " << target.toStdString();
        }
    }
}

// Every topic number the program's code or its what's-this notes open has a page, so a new dialog's
// Help button cannot lead to the contents page by mistake.
TEST(HelpPages, EveryTopicNumberInTheSourcesHasAPage)
{
    // The number is taken after the first argument of addDialogButtons, after "showHelpTopic(",
    // after "Topic =", or after "word #" at a line's start in notes files. MultilineOption makes ^
    // match at every line.
    const QRegularExpression used(
        QStringLiteral(R"((?:addDialogButtons\([^,()]+,\s*|showHelpTopic\(|Topic\s*=\s*|^\w+\s*#)(\d+))"),
        QRegularExpression::MultilineOption);
    std::set<int> topics;
    // Both folders below STICKWELL_SOURCE_DIR are searched, subfolders included, for .cpp, .h and
    // .notes files.
    for (const char* folder : {"/src", "/resources/notes"})
        for (QDirIterator it(QStringLiteral(STICKWELL_SOURCE_DIR) + folder, {"*.cpp", "*.h", "*.notes"},
                             QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = used.globalMatch(text); m.hasNext();)
                topics.insert(m.next().captured(1).toInt());
        }
    // More than fifteen distinct numbers must be found. A pattern that stops matching then fails
    // here instead of passing with nothing to check.
    EXPECT_GT(topics.size(), 15u);
    for (int topic : topics)
        EXPECT_TRUE(topic == 0 || HelpWindow::hasTopic(topic)) << topic;
}

// An unknown number falls back to topic 0, titled "Contents".
TEST(HelpPages, AnUnknownTopicShowsTheContents)
{
    HelpWindow window;
    window.showTopic(4242);
    EXPECT_EQ(window.currentTopic(), 0);
    EXPECT_EQ(window.currentTitle(), "Contents");
}

// After install, sw::showHelpTopic and sw::showHelpContents reach the shared help window, which is
// shown at the topic asked for.
TEST(HelpPages, InstalledTheHelpWindowAnswersTopicRequests)
{
    HelpWindow::install();
    sw::showHelpTopic(1092);
    HelpWindow& window = HelpWindow::instance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.currentTopic(), 1092);
    sw::showHelpContents();
    EXPECT_EQ(window.currentTopic(), 0);
    window.close();
    // The handler is cleared so that later tests do not open the help window.
    sw::setHelpTopicHandler({});
}

} // namespace
