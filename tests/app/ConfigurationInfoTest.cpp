// The configuration report: the program's own lines exactly, the machine's lines in their format,
// copying, and the Help menu's command.
#include "AppFixture.h"
#include "app/ConfigurationReport.h"
#include "app/MainScreenUi.h"
#include "app/TConfigurationInfo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using namespace ConfigurationReport;

// programLines builds the report's head: the date, the product block, an empty environment header,
// and a section headed by the settings file's path. The whole list is compared line for line.
TEST(ConfigurationReport, TheProgramsOwnLines)
{
    Preferences prefs;
    // The three flags print as 1 and 0, so this font's line ends ",12,1,0,1".
    prefs.DefaultFont = {QStringLiteral("Liberation Serif"), 12, true, false, true};
    // The nudge order is top, left, vertical, horizontal, which the expected line shows as
    // Top:3,Left:-2,Vert:0,Horz:8.
    prefs.Nudges = {3, -2, 0, 8};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // An English locale is passed so that the date's long form has fixed words to compare against.
    const QStringList lines = programLines(QDate(2026, 12, 13), english, "/home/ann/SW.INI", prefs);
    // Each caption is padded to thirteen characters and followed by a tab before its value. The
    // environment test checks the same layout.
    const QStringList expected = {
        "Sunday, December 13, 2026",
        "",
        "[Product]",
        "Program:     \tStickwell",
        "Version:     \t3.2d",
        "",
        "[Environment]",
        "",
        "[/home/ann/SW.INI]",
        "",
        "DeFFont      \tLiberation Serif,12,1,0,1",
        "Nudges:      \tTop:3,Left:-2,Vert:0,Horz:8",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ConfigurationReport, ColourCountsAndFontSizes)
{
    // Pairs of bits per pixel and colour count: 1 bit gives 2 and 16 bits give 65536. Both 24 and
    // 32 bits give 16777216, and 30 comes back unchanged as 30.
    const std::pair<int, qint64> colours[] = {{1, 2},      {4, 16},        {8, 256},       {15, 32768},
                                              {16, 65536}, {24, 16777216}, {32, 16777216}, {30, 30}};
    for (auto [bits, count] : colours)
        EXPECT_EQ(colourCount(bits), count) << bits;
    // The argument is dots per inch: 96 reads as small fonts, 120 as large, and 144 gets the
    // custom text.
    EXPECT_EQ(fontSizeText(96), "Small Fonts in use");
    EXPECT_EQ(fontSizeText(120), "Large Fonts in use");
    EXPECT_EQ(fontSizeText(144), "Custom font size in use");
}

TEST(ConfigurationReport, EnvironmentLinesInTheirFormat)
{
    // The facts are set by hand so that every line's value is known. The user locale is German,
    // whose thousands separator is a dot.
    SystemFacts facts;
    facts.distribution = "Debian GNU/Linux 12 (bookworm)";
    facts.kernel = "6.1.0-28-amd64";
    facts.architecture = "x86_64";
    facts.cpuModel = "Example CPU @ 2.00GHz";
    facts.screen = {1280, 1024};
    facts.bitsPerPixel = 16;
    // Memory is in bytes: 4000 KiB is 4,096,000 and 1000 KiB is 1,024,000. With three quarters not
    // available, the load line reads 75.
    facts.memoryTotal = 4000 * 1024;
    facts.memoryAvailable = 1000 * 1024;
    facts.user = QLocale(QLocale::German, QLocale::Germany);
    facts.system = QLocale(QLocale::English, QLocale::UnitedStates);
    facts.printers = {{"Office", "ipp://printer.local/ipp/print"}, {"PDF", "cups-pdf:/"}};
    facts.defaultPrinter = "Office";
    const QStringList lines = environmentLines(facts);
    EXPECT_EQ(lines[0], "Linux:       \tDebian GNU/Linux 12 (bookworm) kernel 6.1.0-28-amd64");
    EXPECT_EQ(lines[1], "CPU:         \tProcessor:  x86_64 Example CPU @ 2.00GHz");
    EXPECT_EQ(lines[2], "Video:       \t1280 x 1024 x 65.536 colors"); // the user's thousands separator
    EXPECT_EQ(lines[3], "Font:        \tSmall Fonts in use");
    EXPECT_EQ(lines[4], "Memory Load: \t75");
    EXPECT_EQ(lines[5], "Phys Memory: \tTotal: 4.096.000;    Available: 1.024.000");
    EXPECT_EQ(lines[8], "Language:    \tUser: German;    System: English");
    EXPECT_EQ(lines[9], "Country:     \tUser: DE;    System: US");
    // Only the start of the date and time format lines is fixed here.
    EXPECT_TRUE(lines[10].startsWith("Date Format: \tShort: ")) << lines[10].toStdString();
    EXPECT_TRUE(lines[11].startsWith("Time Format: \tShort: ")) << lines[11].toStdString();
    // The printers section lists each name=device pair in the given order and ends with the
    // default printer's name.
    EXPECT_EQ(lines.mid(12), QStringList({"", "[Printers]", "Office=ipp://printer.local/ipp/print",
                                          "PDF=cups-pdf:/", "Default=Office"}));
}

TEST(ConfigurationReport, ReadsTheSystemsFiles)
{
    // meminfoBytes reads a "Key: N kB" line and multiplies N by 1024. A key that is absent gives
    // 0, the same as one whose value is 0.
    const QString meminfo = "MemTotal:       16318412 kB\nMemFree: 100 kB\nSwapTotal:  0 kB\n";
    EXPECT_EQ(meminfoBytes(meminfo, "MemTotal"), 16318412LL * 1024);
    EXPECT_EQ(meminfoBytes(meminfo, "SwapTotal"), 0);
    EXPECT_EQ(meminfoBytes(meminfo, "MemAvailable"), 0);
    // Only lines starting "device for NAME:" give a pair. The line "something else" is skipped,
    // which leaves two.
    const auto devices = printerDevices("device for Office: ipp://printer.local/ipp/print\n"
                                        "device for PDF: cups-pdf:/\nsomething else\n");
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[1], qMakePair(QString("PDF"), QString("cups-pdf:/")));

    // The running machine: every environment line has its caption, padded, and a value.
    const SystemFacts here = gatherSystemFacts();
    // The shape is a capital letter, up to eleven more letters or spaces, an optional colon,
    // spaces, a tab, and then a value that starts with a non-space character.
    const QRegularExpression shape(QStringLiteral(R"(^[A-Z][A-Za-z ]{0,11}:?\s*\t\S)"));
    const QStringList lines = environmentLines(here);
    // Only the first twelve lines are checked, since the printers after them depend on the
    // machine.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(shape.match(lines[i]).hasMatch()) << lines[i].toStdString();
    EXPECT_GT(here.memoryTotal, 0);
}

using ConfigurationDialog = AppFixture;

// The Help menu's Configuration action runs the dialog through dialogRunner, which reads its
// lines, presses Copy and then presses OK.
TEST_F(ConfigurationDialog, TheHelpMenuShowsTheReportAndItCopies)
{
    TSWMainScreen& w = window();
    QStringList shown;
    dialogRunner = [&](QDialog& d) {
        auto& info = static_cast<TConfigurationInfo&>(d);
        shown = info.Lines();
        // The report's text cursor must be at position 0, the very start of the text.
        EXPECT_EQ(info.Report()->textCursor().position(), 0);
        info.CopyButton()->click();
        info.OkButton()->click();
        return info.result();
    };
    w.Ui().Configuration->trigger();
    ASSERT_EQ(dialogsRun, QStringList{"TConfigurationInfo"});
    ASSERT_GT(shown.size(), 20);
    EXPECT_EQ(shown[2], "[Product]");
    EXPECT_EQ(shown[6], "[Environment]");
    EXPECT_TRUE(shown.contains("[" + home("SW.INI") + "]"));
    // The clipboard holds the dialog's lines joined by newlines, with one more newline at the end.
    EXPECT_EQ(QApplication::clipboard()->text(), shown.join('\n') + '\n');
    // Copying reports exactly one message, with this text and this caption.
    ASSERT_EQ(messages->records.size(), 1u);
    EXPECT_EQ(messages->records[0].text, "Information copied to the clipboard");
    EXPECT_EQ(messages->records[0].caption, "Configuration Information");
}

} // namespace
