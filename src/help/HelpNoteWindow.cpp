/*
 * Shows one note at a time in a single frameless pop-up, created on first use. ShowNote sizes the
 * text area with TextAreaSize and places the window with Position on the control's screen. It then
 * cuts the window's shape so that the shadow shows as a dot pattern, and shows and focuses the
 * window. paintEvent draws the frame, the text and the link. A click or key hides the window, and
 * hideEvent runs the stored onDone once.
 */
#include "HelpNoteWindow.h"

#include "platform/Help.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int TextMarginX = 8;
constexpr int TextMarginTop = 4;
} // namespace

HelpNoteWindow::HelpNoteWindow() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("HelpNote"));
    // Closing only hides the window, so the object returned by instance stays valid for the next
    // note.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

HelpNoteWindow& HelpNoteWindow::instance()
{
    static auto* window = new HelpNoteWindow; // lives until the program ends
    return *window;
}

// The link's font: bold, or regular when the note's font is already bold.
QFont HelpNoteWindow::boldOf(const QFont& font)
{
    QFont other = font;
    other.setBold(!font.bold());
    return other;
}

QSize HelpNoteWindow::TextAreaSize(const Note& note)
{
    const QFontMetrics fm(note.font);
    // The height of 100000 leaves wrapping bounded only by maxWidth. The added 16 is twice
    // TextMarginX.
    const QRect text = fm.boundingRect(QRect(0, 0, note.maxWidth, 100000), Qt::TextWordWrap, note.text);
    QSize area(text.width() + 16, text.height() + 10);
    // Example: text 200×40 gives an area of 216×50. A link 120 wide needs 136, so the width stays
    // 216, and the height grows by 3 plus one bold line.
    if (note.topic) {
        const QFontMetrics more(boldOf(note.font));
        area.rwidth() = std::max(area.width(), more.horizontalAdvance(note.moreText) + 16);
        area.rheight() += 3 + more.height();
    }
    return area;
}

QPoint HelpNoteWindow::Position(const QRect& control, QSize textArea, QSize window, QSize screen)
{
    // Example: control left 100 and area width 300 give max(0, 100−150) = 0. The edge checks use
    // the full window, shadow included.
    int left = std::max(0, control.left() - textArea.width() / 2);
    if (left + window.width() > screen.width()) left = screen.width() - window.width() - 10;
    int top = control.top() + 8;
    if (top + window.height() > screen.height()) top = screen.height() - window.height() - 10;
    return {left, top};
}

QRect HelpNoteWindow::MoreRect() const
{
    if (!note.topic) return {};
    const QFontMetrics fm(boldOf(note.font));
    const QSize size(fm.horizontalAdvance(note.moreText), fm.height());
    // The link sits right-aligned inside the text margin, with its bottom 4 pixels above the
    // area's bottom.
    return {QPoint(textArea.width() - TextMarginX - size.width(), textArea.height() - 4 - size.height()),
            size};
}

void HelpNoteWindow::ShowNote(const Note& shown, const QRect& control, std::function<void()> onDone)
{
    // Hiding first runs the previous note's onDone through hideEvent before the new callback
    // replaces it.
    if (isVisible()) hide();
    note = shown;
    done = std::move(onDone);
    textArea = TextAreaSize(note);
    const QSize window = textArea + QSize(ShadowOffset, ShadowOffset);
    const QScreen* screen = QGuiApplication::screenAt(control.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Position works from the screen's own origin, so the rectangle is shifted there and the
    // result shifted back.
    const QPoint at = Position(control.translated(-available.topLeft()), textArea, window, available.size()) +
                      available.topLeft();
    setFixedSize(window);
    // The shadow darkens every other dot of what lies behind: the window's shape leaves the dots
    // between them out, which needs no compositor.
    QBitmap shape(window);
    shape.fill(Qt::color0);
    QPainter outline(&shape);
    outline.fillRect(QRect(QPoint(ShadowOffset, ShadowOffset), textArea),
                     QBrush(Qt::color1, Qt::Dense4Pattern));
    outline.fillRect(QRect(QPoint(0, 0), textArea), Qt::color1);
    outline.end();
    setMask(shape);
    move(at);
    show();
    raise();
    activateWindow();
    setFocus();
}

void HelpNoteWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(QPoint(ShadowOffset, ShadowOffset), textArea), Qt::black); // only the shadow's dots show
    const QRect area(QPoint(0, 0), textArea);
    p.fillRect(area, note.color);
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.setFont(note.font);
    p.drawText(area.adjusted(TextMarginX, TextMarginTop, -TextMarginX, 0), Qt::TextWordWrap, note.text);
    if (note.topic) {
        p.setFont(boldOf(note.font));
        p.setPen(palette().link().color());
        p.drawText(MoreRect(), Qt::AlignRight | Qt::AlignBottom, note.moreText);
    }
}

void HelpNoteWindow::mousePressEvent(QMouseEvent* event)
{
    // The topic is read before hiding, because onDone, run by hideEvent, may show another note and
    // replace note.
    const int topic = MoreRect().contains(event->position().toPoint()) ? note.topic : 0;
    hide();
    if (topic) sw::showHelpTopic(topic);
}

void HelpNoteWindow::keyPressEvent(QKeyEvent* event)
{
    const int topic = event->key() == Qt::Key_F1 ? note.topic : 0;
    hide();
    if (topic) sw::showHelpTopic(topic);
}

void HelpNoteWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Clearing done before calling it makes it run only once, even if it shows a new note that
    // stores its own callback.
    if (auto finished = std::exchange(done, {})) finished();
}
