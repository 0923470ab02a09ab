// What's-this notes: their stored form byte for byte, lookup with redirects, the notes files, the
// note window's size and place, and the mode's way in and out.
#include "help/HelpNoteWindow.h"
#include "help/HelpTextList.h"
#include "help/TODSHelp.h"
#include "help/WhatsThisMode.h"
#include "help/WindowNotes.h"
#include "platform/Help.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Builds an entry holding only the given text and topic, with every other field left at its
// HelpEntry default.
HelpEntry note(const char* text, int32_t topic = 0)
{
    HelpEntry e;
    e.text = QByteArray(text);
    e.topic = topic;
    return e;
}

// The blob is compared in full against a literal, so any change to the field order or widths of
// the stored form fails here.
TEST(HelpData, TheStoredFormByteForByte)
{
    HelpTextList list;
    list.Append("First", std::nullopt);
    list.Append("Second", note("Hi"));
    const QByteArray expected("\x02\x00"
                              "\x00"
                              "\x01"
                              "\x00\x00"
                              "\x03\x00"
                              "Hi\x00"
                              "\x01"
                              "\x00\x00\x00\x00",
                              16);
    EXPECT_EQ(list.HelpData(), expected);

    HelpTextList more;
    HelpEntry odd;
    odd.value = -2;
    odd.flag = 7;
    odd.topic = 40003;
    more.Append("NoText", odd); // an entry without a text: length 0, no bytes
    EXPECT_EQ(more.HelpData(), QByteArray("\x01\x00"
                                          "\x01"
                                          "\xfe\xff"
                                          "\x00\x00"
                                          "\x07"
                                          "\x43\x9c\x00\x00",
                                          12));

    // Each list must rebuild from its own names and blob. The rebuilt list must give the same blob
    // and an equal entry at every index, including the missing entry and the one with no text.
    for (const HelpTextList* l : {&list, &more}) {
        const auto back = HelpTextList::FromHelpData(l->Strings(), l->HelpData());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->HelpData(), l->HelpData());
        for (qsizetype i = 0; i < l->Count(); ++i)
            EXPECT_EQ(back->EntryAt(i), l->EntryAt(i));
    }
}

// Each case damages the good blob or the name list in a single way. FromHelpData must then return
// nothing and fill in the error text.
TEST(HelpData, ADamagedBlobGivesNoList)
{
    const QStringList two = {"A", "B"};
    const QByteArray good("\x02\x00"
                          "\x00"
                          "\x01"
                          "\x00\x00"
                          "\x03\x00"
                          "Hi\x00"
                          "\x01"
                          "\x00\x00\x00\x00",
                          16);
    struct Case {
        const char* what;
        QStringList strings;
        QByteArray data;
    } cases[] = {
        {"empty", two, QByteArray()},
        {"count differs", {"A"}, good},
        {"ends in an entry", two, good.left(12)},
        {"text without its zero", two, QByteArray(good).replace(10, 1, "!")},
        {"length past the end", two, QByteArray(good).replace(6, 2, QByteArray("\x40\x00", 2))},
        {"negative length", two, QByteArray(good).replace(6, 2, QByteArray("\xff\xff", 2))},
        {"marker 2", two, QByteArray(good).replace(2, 1, QByteArray("\x02", 1))},
        {"bytes after", two, good + "x"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(HelpTextList::FromHelpData(c.strings, c.data, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // The undamaged blob is checked last, so every failure above is due to its own damage and not
    // to the base data.
    EXPECT_TRUE(HelpTextList::FromHelpData(two, good));
}

// Find skips a matching entry that has no text and goes on to the next one with that name. A
// "->Name" text sends the search to that name, so "Name" ends up at Field's entry, topic included.
// A loop, a self reference or a missing target all give null.
TEST(HelpData, LookupSkipsEmptyEntriesAndFollowsRedirectsThatEnd)
{
    HelpTextList list;
    list.Append("Name", HelpEntry{}); // matches but has no text: skipped
    list.Append("Name", note("->Field"));
    list.Append("Field", note("The field's note.", 40004));
    list.Append("Loop1", note("->Loop2"));
    list.Append("Loop2", note("->Loop1"));
    list.Append("Self", note("->Self"));
    list.Append("Nowhere", note("->Missing"));
    const HelpEntry* found = list.Find("Name");
    ASSERT_TRUE(found);
    EXPECT_EQ(HelpTextList::NoteText(*found), "The field's note.");
    EXPECT_EQ(found->topic, 40004);
    EXPECT_FALSE(list.Find("Loop1"));
    EXPECT_FALSE(list.Find("Self"));
    EXPECT_FALSE(list.Find("Nowhere"));
    EXPECT_FALSE(list.Find("name")); // names compare exactly
}

// In a notes file, "Name: text" starts a note and "Name #n:" also sets its topic. An indented line
// continues the note after one space, and a blank line starts a new paragraph, giving "\n\n". A
// "#" line is skipped, and a line without a name produces no entry.
TEST(HelpNotesFiles, LinesTopicsContinuationsAndParagraphs)
{
    const HelpTextList list = HelpTextList::FromNotes("# comment\n"
                                                      "First: One line.\n"
                                                      "Second #40013: Starts here\n"
                                                      "   and goes on.\n"
                                                      "\n"
                                                      "   A new paragraph.\n"
                                                      "Third: ->First\n"
                                                      "not a note line\n");
    ASSERT_EQ(list.Strings(), QStringList({"First", "Second", "Third"}));
    EXPECT_EQ(HelpTextList::NoteText(*list.Find("Second")), "Starts here and goes on.\n\nA new paragraph.");
    EXPECT_EQ(list.Find("Second")->topic, 40013);
    // A redirect is followed when the note is looked up, so Third and First give back the very
    // same entry.
    EXPECT_EQ(list.Find("Third"), list.Find("First"));
}

TEST(HelpNoteWindow, PlacedBesideTheControlAndKeptOnTheScreen)
{
    const QSize screen(1280, 1024), area(200, 60), window(206, 66);
    // Here the note's left edge is at 200 and its top at 208. Moving the control to x 40 pushes
    // the note up against the screen's left edge at 0, with the top unchanged.
    EXPECT_EQ(HelpNoteWindow::Position({300, 200, 80, 24}, area, window, screen), QPoint(200, 208));
    EXPECT_EQ(HelpNoteWindow::Position({40, 200, 80, 24}, area, window, screen), QPoint(0, 208));
    // Near the right edge the note ends 10 pixels before it.
    EXPECT_EQ(HelpNoteWindow::Position({1200, 200, 70, 24}, area, window, screen),
              QPoint(1280 - 206 - 10, 208));
    // The bottom edge keeps a 10 pixel margin too: 1024 - 66 - 10 gives 948, so a note near the
    // bottom is moved up.
    EXPECT_EQ(HelpNoteWindow::Position({300, 1000, 80, 24}, area, window, screen),
              QPoint(200, 1024 - 66 - 10));
}

TEST(HelpNoteWindow, WrapsAtTheMaximumWidthAndMakesRoomForTheLink)
{
    HelpNoteWindow::Note n;
    n.font = QFont("Liberation Sans", 9);
    n.text = QString("A long note that must wrap over several lines. ").repeated(6);
    n.maxWidth = 200;
    n.moreText = "Click here or press F1 for more...";
    // Wrapped text may be up to 16 pixels wider than maxWidth, and the long text has to fill more
    // than three lines.
    const QSize plain = HelpNoteWindow::TextAreaSize(n);
    EXPECT_LE(plain.width(), 200 + 16);
    EXPECT_GT(plain.height(), 3 * QFontMetrics(n.font).height());
    n.topic = 40004;
    // Once a topic is set, the link line adds 3 pixels of spacing plus one bold line height. The
    // width is not tested.
    const QSize linked = HelpNoteWindow::TextAreaSize(n);
    EXPECT_EQ(linked.height(),
              plain.height() + 3 + QFontMetrics(QFont("Liberation Sans", 9, QFont::Bold)).height());
}

// A small window with notes: a button with a note, a box without one inside a group that has one.
class NotesWindow : public ::testing::Test {
protected:
    // The box has no note of its own, but its parent group has one. The button's note carries a
    // topic and the spin box's note has none, so both link and no-link cases are covered.
    void SetUp() override
    {
        window.setObjectName("Window");
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton("Go", &window);
        button->setObjectName("GoButton");
        group = new QWidget(&window);
        group->setObjectName("Group");
        auto* inner = new QVBoxLayout(group);
        box = new QCheckBox("Box", group);
        box->setObjectName("Box");
        inner->addWidget(box);
        spin = new QSpinBox(&window);
        spin->setObjectName("Spin");
        layout->addWidget(button);
        layout->addWidget(group);
        layout->addWidget(spin);
        help = new TODSHelp(&window);
        help->HelpText.Append("GoButton", note("Starts it.", 40004));
        help->HelpText.Append("Group", note("The group's note."));
        help->HelpText.Append("Spin", note("How many."));
        window.show();
        // The previous topic handler is kept and put back in TearDown. Meanwhile every topic
        // request is recorded in asked.
        topics = sw::setHelpTopicHandler([this](int t) { asked.push_back(t); });
    }
    void TearDown() override
    {
        // The note window and the mode are shared by all tests, so each test hides the note and
        // cancels the mode before the next one starts.
        HelpNoteWindow::instance().hide();
        WhatsThisMode::Cancel();
        sw::setHelpTopicHandler(topics);
    }
    QString shownText() const
    {
        return HelpNoteWindow::instance().IsShowing() ? HelpNoteWindow::instance().Shown().text : QString();
    }

    QWidget window;
    QPushButton* button;
    QWidget* group;
    QCheckBox* box;
    QSpinBox* spin;
    TODSHelp* help;
    std::vector<int> asked;
    sw::HelpTopicHandler topics;
};

TEST_F(NotesWindow, WhatsThisAsksTheParentsButNeverTheWindow)
{
    QSignalSpy done(help, &TODSHelp::OnHelpDone);
    // With no note on the box, the search moves up to its group. The top window is never searched:
    // the bare widget gets no note even after "Window" has one. OnHelpDone fires whether or not a
    // note was shown.
    help->WhatsThis(box);
    EXPECT_EQ(shownText(), "The group's note.");
    HelpNoteWindow::instance().hide();
    EXPECT_EQ(done.count(), 1);

    help->HelpText.Append("Window", note("The window itself."));
    auto* bare = new QWidget(&window);
    bare->setObjectName("Bare");
    help->WhatsThis(bare);
    EXPECT_FALSE(HelpNoteWindow::instance().IsShowing());
    EXPECT_EQ(done.count(), 2);
}

TEST_F(NotesWindow, F1OnANoteWithATopicOpensItAndAnyKeyCloses)
{
    help->WhatsThis(button);
    ASSERT_TRUE(HelpNoteWindow::instance().IsShowing());
    // Only a note with a topic has a link area. F1 then closes the note and asks for that topic,
    // while on a note without a topic F1 just closes it.
    EXPECT_FALSE(HelpNoteWindow::instance().MoreRect().isEmpty());
    QTest::keyClick(&HelpNoteWindow::instance(), Qt::Key_F1);
    EXPECT_FALSE(HelpNoteWindow::instance().IsShowing());
    EXPECT_EQ(asked, std::vector<int>{40004});

    help->WhatsThis(spin);
    EXPECT_TRUE(HelpNoteWindow::instance().MoreRect().isEmpty());
    QTest::keyClick(&HelpNoteWindow::instance(), Qt::Key_F1);
    EXPECT_FALSE(HelpNoteWindow::instance().IsShowing());
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(NotesWindow, AClickOnTheLinkOpensTheTopicElsewhereOnlyCloses)
{
    help->WhatsThis(button);
    HelpNoteWindow& n = HelpNoteWindow::instance();
    // A click at (4, 4), away from the link, only closes the note. Clicking the centre of MoreRect
    // asks for the topic.
    QTest::mouseClick(&n, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(n.IsShowing());
    EXPECT_TRUE(asked.empty());
    help->WhatsThis(button);
    QTest::mouseClick(&n, Qt::LeftButton, {}, n.MoreRect().center());
    EXPECT_EQ(asked, std::vector<int>{40004});
}

TEST_F(NotesWindow, TheModeShowsTheClickedControlsNoteAndEscCancels)
{
    QSignalSpy done(help, &TODSHelp::OnHelpDone);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // Entering the mode sets the What's This cursor. Escape cancels it, restores the cursor, shows
    // no note and still emits OnHelpDone once.
    help->EnterWhatsThisMode();
    EXPECT_TRUE(WhatsThisMode::Active());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_FALSE(WhatsThisMode::Active());
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(HelpNoteWindow::instance().IsShowing());
    EXPECT_EQ(done.count(), 1);

    help->EnterWhatsThisMode();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, {});
    // In the mode, the press is taken over to show the button's note and ends the mode, so the
    // button never receives a click.
    QApplication::sendEvent(button, &press);
    EXPECT_FALSE(WhatsThisMode::Active());
    EXPECT_EQ(shownText(), "Starts it.");
    EXPECT_EQ(clicks, 0); // the click asked about the button, it did not press it
}

TEST_F(NotesWindow, ControlsOfferWhatsThisOnTheirMenu)
{
    // ControlFor maps a widget to the control whose menu should offer the command. The group is
    // not such a control, so it gets none.
    EXPECT_EQ(WindowNotes::ControlFor(box), box);
    EXPECT_EQ(WindowNotes::ControlFor(spin), spin); // its inner edit passes the menu on to it
    EXPECT_EQ(WindowNotes::ControlFor(group), nullptr);
    // The spin box's menu keeps its usual edit commands and has "What's this?" added as the last
    // entry.
    std::unique_ptr<QMenu> menu(WindowNotes::MenuFor(spin, {}));
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_GT(menu->actions().size(), 2); // the edit commands come first
    QAction* whatsThis = menu->actions().last();
    EXPECT_EQ(whatsThis->text(), "What's this?");
    // The handler is swapped just for this test and the previous one is put back afterwards, so
    // triggering the entry sends the spin box to WhatsThis.
    const auto previous =
        sw::setWhatsThisHandler([this](QWidget*, QWidget* control) { help->WhatsThis(control); });
    whatsThis->trigger();
    EXPECT_EQ(shownText(), "How many.");
    sw::setWhatsThisHandler(previous);
}

} // namespace
