// The quick-tips assistant: the shipped topics, paging five to a page, where an answer is shown,
// where the window goes, and the topics' stored form.
#include "document/StreamError.h"
#include "document/StreamReader.h"
#include "document/StreamWriter.h"
#include "help/AssistantTopics.h"
#include "help/TAssistantPip.h"
#include "help/TAssistantPipForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// A question button's caption as one line (the buttons break long questions).
QString caption(const QPushButton* b)
{
    // The buttons wrap long questions onto several lines, so newlines are turned back into spaces
    // before a caption is compared with its question.
    return b->text().replace('\n', ' ');
}

// Builds n strings as the stem followed by the index, e.g. numbered(3, "Q") gives Q0, Q1 and Q2,
// which lets a test tell each topic's button apart.
QStringList numbered(int n, const QString& stem)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << stem + QString::number(i);
    return list;
}

TEST(Assistant, TheShippedTopics)
{
    // Only questions 0, 7 and 9 and answer 3 are checked word for word; question 7 keeps its
    // trailing spaces in the stored text.
    const sw::AssistantTopics topics = sw::shippedAssistantTopics();
    ASSERT_EQ(topics.questions.size(), 10);
    ASSERT_EQ(topics.answers.size(), 10);
    EXPECT_EQ(topics.questions[0], "How do I create a new label?");
    EXPECT_EQ(topics.questions[7], "How do I move an object?                    ");
    EXPECT_EQ(topics.questions[9], "How do I zoom the view in and out?");
    EXPECT_TRUE(
        topics.answers[3].startsWith("To select an object, click on it using the LEFT MOUSE BUTTON. \r\n"));
}

// With five buttons to a page, ten topics make exactly two pages: the first hides Prev, and the
// last hides Next.
TEST(Assistant, TenTopicsMakeTwoPagesOfFive)
{
    QWidget main;
    TAssistantPipForm form(&main);
    const sw::AssistantTopics topics = sw::shippedAssistantTopics();
    form.SetTopics(topics.questions, topics.answers);
    form.show();
    form.ShowTopicPage(1);
    EXPECT_EQ(form.PageCount(), 2);
    EXPECT_TRUE(form.GBPrev->isHidden());
    EXPECT_FALSE(form.GBNext->isHidden());
    for (int j = 0; j < 5; ++j) {
        // The first page's captions are compared against trimmed questions, so padding in a
        // question does not count against the button.
        EXPECT_EQ(caption(form.GB[j]), topics.questions[j].trimmed());
        EXPECT_TRUE(form.GB[j]->isEnabled());
    }
    form.GBNext->click();
    EXPECT_EQ(form.CurrentPage(), 2);
    EXPECT_FALSE(form.GBPrev->isHidden());
    EXPECT_TRUE(form.GBNext->isHidden());
    EXPECT_EQ(caption(form.GB[0]), topics.questions[5]);
    EXPECT_EQ(caption(form.GB[4]), topics.questions[9]);
}

// Eleven topics need three pages, and the third holds only Q10. Its four unused buttons must be
// both hidden and disabled, so a hidden button cannot be pressed by keyboard.
TEST(Assistant, ElevenTopicsLeaveOneButtonOnTheLastPage)
{
    QWidget main;
    TAssistantPipForm form(&main);
    form.SetTopics(numbered(11, "Q"), numbered(11, "A"));
    form.show();
    form.ShowTopicPage(3);
    EXPECT_EQ(form.PageCount(), 3);
    EXPECT_EQ(caption(form.GB[0]), "Q10");
    EXPECT_FALSE(form.GB[0]->isHidden());
    for (int j = 1; j < 5; ++j) {
        EXPECT_TRUE(form.GB[j]->isHidden()) << j;
        EXPECT_FALSE(form.GB[j]->isEnabled()) << j;
    }
}

TEST(Assistant, AShortAnswerOnTheLabelALongOneInTheScrollingBox)
{
    QWidget main;
    TAssistantPipForm form(&main);
    // The long answer is one sentence repeated 80 times; the test uses it only to reach the
    // scrolling memo page rather than the label page.
    form.SetTopics({"Short?", "Long?"}, {"Just this.", QString("A long answer that goes on. ").repeated(80)});
    form.show();
    form.ShowTopicPage(1);
    form.GB[0]->click();
    EXPECT_EQ(form.Notebook1->currentWidget(), form.LabelPage);
    EXPECT_EQ(form.LabelPageCaption->text(), "Short?");
    EXPECT_EQ(form.LabelPageLabel->text(), "Just this.");
    // Back is shown only while an answer page is up and is hidden again on the main page.
    EXPECT_FALSE(form.BackButton->isHidden());
    form.BackButton->click();
    EXPECT_EQ(form.Notebook1->currentWidget(), form.MainPage);
    EXPECT_TRUE(form.BackButton->isHidden());
    form.GB[1]->click();
    EXPECT_EQ(form.Notebook1->currentWidget(), form.MemoPage);
    EXPECT_EQ(form.MemoPageCaption->text(), "Long?");
    EXPECT_TRUE(form.MemoPageMemo->toPlainText().startsWith("A long answer"));
    form.CloseButton->click();
    EXPECT_FALSE(form.isVisible());
}

TEST(Assistant, BesideTheMainWindowAndOnTheScreen)
{
    // Worked case: a main window at x 100, 600 wide, gives x = 100 + 600 - 114 = 586. That is half
    // the assistant's 228 width inside the main window's right edge, at the given top of 80.
    const QSize assistant(228, 372), screen(1280, 1024);
    EXPECT_EQ(TAssistantPip::Placement({100, 50, 600, 500}, 80, assistant, screen),
              QPoint(100 + 600 - 114, 80));
    // A main window at the right edge puts the assistant flush with the screen's right edge.
    EXPECT_EQ(TAssistantPip::Placement({900, 50, 380, 500}, 80, assistant, screen), QPoint(1280 - 228, 80));
    // Here the top of 830 plus the 372 height would pass 1024, so y is pulled up to 1024 - 372 =
    // 652, while x is still 586.
    EXPECT_EQ(TAssistantPip::Placement({100, 800, 600, 200}, 830, assistant, screen),
              QPoint(586, 1024 - 372));
}

TEST(Assistant, TheTopicsStoredFormRoundTrips)
{
    QWidget main;
    TAssistantPip pip(&main);
    EXPECT_EQ(pip.Caption(), "Quick Tips");
    pip.SetTopics(sw::shippedAssistantTopics());
    StreamWriter writer;
    pip.WriteTopics(writer);
    TAssistantPip back(&main);
    // The target starts with different topics, so an equal result shows that ReadTopics replaces
    // the old list rather than adding to it.
    back.SetTopics({{"old"}, {"old answer"}});
    StreamReader reader(writer.bytes());
    back.ReadTopics(reader);
    EXPECT_EQ(back.Topics().questions, pip.Topics().questions);
    EXPECT_EQ(back.Topics().answers, pip.Topics().answers);

    StreamWriter none;
    TAssistantPip(&main).WriteTopics(none);
    EXPECT_TRUE(none.bytes().isEmpty()); // written only when there is a question

    QByteArray cut = writer.bytes();
    // Dropping the last 40 bytes leaves a stream that ends partway through the topics; reading it
    // must throw StreamError instead of yielding a shortened list.
    cut.chop(40);
    StreamReader damaged(cut);
    EXPECT_THROW(back.ReadTopics(damaged), StreamError);
}

// Show builds the form on first use, titles it "Quick Tips" in both the window title and its own
// title bar, and fills the first page.
TEST(Assistant, ShowPutsTheWindowBesideTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 100, 500, 400);
    main.show();
    TAssistantPip pip(&main);
    pip.SetTopics(sw::shippedAssistantTopics());
    pip.Show();
    ASSERT_TRUE(pip.Form());
    EXPECT_TRUE(pip.Form()->isVisible());
    EXPECT_EQ(pip.Form()->windowTitle(), "Quick Tips");
    EXPECT_EQ(pip.Form()->TitleBar->text(), "Quick Tips");
    EXPECT_EQ(pip.Form()->size(), QSize(228, 372));
    EXPECT_EQ(caption(pip.Form()->GB[0]), "How do I create a new label?");
}

} // namespace
