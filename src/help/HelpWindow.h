#pragma once
// The help window: the program's help pages (HTML in the resources, one per topic number, plus a
// contents page) in a browser with Contents, Back and Forward. One window for the whole program,
// created on first use; install() makes sw::showHelpTopic open it.
#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Routes sw::showHelpTopic and sw::showHelpContents to the program's help window.
    static void install();
    // The program's one help window (created on first call).
    static HelpWindow& instance();

    // Topic 0 is the contents page; a number without a page shows the contents.
    void showTopic(int topic);
    static QUrl topicUrl(int topic);
    static bool hasTopic(int topic);

    // The topic number of the page shown, 0 for the contents page.
    int currentTopic() const;
    QString currentTitle() const;
    QTextBrowser* browser() const { return view; }
    // Beside the window (or on the screen's centre without one).
    void placeBeside(const QWidget* asking);

private:
    void updateTitle();

    QTextBrowser* view = nullptr;
    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
};
