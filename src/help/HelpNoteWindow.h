#pragma once
// The what's-this note: a pale pop-up with a shadow, the control's note wrapped at a set width and,
// when the note has a help topic, a "more" link in the bottom-right corner. A click or any key closes
// it (F1 or a click on the link opens the topic first); so does another window becoming active.
// One note window serves the whole program.
#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

class HelpNoteWindow : public QWidget {
    Q_OBJECT
public:
    struct Note {
        QString text;
        int topic = 0; // 0: no link
        QFont font;
        QColor color;
        int maxWidth = 300;
        QString moreText;
    };

    static HelpNoteWindow& instance();

    // Shows the note beside the control's screen rectangle; onDone runs once when it closes.
    void ShowNote(const Note& note, const QRect& control, std::function<void()> onDone);
    bool IsShowing() const { return isVisible(); }

    // Size of the framed text area for a note (without the shadow's room).
    static QSize TextAreaSize(const Note& note);
    // Where the window goes for a control rectangle: half the text area to the left of the control,
    // 8 pixels below its top, pulled back 10 pixels inside a screen edge it would pass.
    static QPoint Position(const QRect& control, QSize textArea, QSize window, QSize screen);
    // The link's rectangle in window coordinates (empty without a topic).
    QRect MoreRect() const;
    const Note& Shown() const { return note; }

    static constexpr int ShadowOffset = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    explicit HelpNoteWindow();
    static QFont boldOf(const QFont& font);

    Note note;
    QSize textArea;
    std::function<void()> done;
};
