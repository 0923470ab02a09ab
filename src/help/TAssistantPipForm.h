#pragma once
// The quick-tips window: a small rounded, borderless window beside the main window with five
// question buttons a page ("Previous"/"More" between pages), the answer on a page of its own (in
// a scrolling box when it is too tall for the label), "Back", "Close" and a link to the questions
// people ask most. It stays above the program's own windows only, and is dragged by its title.
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class TAssistantPipForm : public QWidget {
    Q_OBJECT
public:
    explicit TAssistantPipForm(QWidget* owner);

    static constexpr int TopicsPerPage = 5;

    void SetTitle(const QString& caption);
    void SetTopics(const QStringList& questions, const QStringList& answers);
    int PageCount() const;
    int CurrentPage() const { return page; }
    // Topic page p (from 1): its questions on the buttons, "Previous" and "More" where there are
    // pages before and after; shows the "Main" page.
    void ShowTopicPage(int p);
    // The answer of question `index` (from 0): on the label page when it fits the label, else in
    // the scrolling box.
    void ChooseTopic(int index);

    QLabel* TitleBar;
    QStackedWidget* Notebook1;
    QWidget* MainPage;
    QWidget* LabelPage;
    QWidget* MemoPage;
    QPushButton* GBPrev;
    QPushButton* GB[TopicsPerPage];
    QPushButton* GBNext;
    QLabel* LabelPageCaption;
    QLabel* LabelPageLabel;
    QLabel* MemoPageCaption;
    QPlainTextEdit* MemoPageMemo;
    QPushButton* BackButton;
    QPushButton* CloseButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildMainPage();
    QWidget* buildAnswerPage(QLabel*& caption, QWidget* answer);
    QPushButton* seeAlsoButton();
    void showPage(QWidget* shown);

    QStringList questions;
    QStringList answers;
    int page = 1;
    QPoint dragOffset;
};
