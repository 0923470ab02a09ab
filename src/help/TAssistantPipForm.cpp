/*
 * Builds the quick-tips window: a fixed-size frameless tool window with a title label used as a
 * drag handle, a stack of three pages, and Back and Close buttons. ShowTopicPage fills the five
 * question buttons of the main page from the stored questions and stores each button's question
 * index in a "topic" property; a click passes that index to ChooseTopic, which measures the answer
 * and puts it on the label page or the scrolling memo page. The rounded shape is cut with a window
 * mask on resize and outlined again in paintEvent.
 */
#include "TAssistantPipForm.h"

#include "platform/Help.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The help topic that every see-also button opens.
constexpr int FaqTopic = 911;

QPainterPath roundedOutline(const QRectF& box)
{
    // Corner ellipses of a width and height of an eighth of the window's.
    QPainterPath path;
    path.addRoundedRect(box, box.width() / 16, box.height() / 16);
    return path;
}

// The buttons are narrow: a caption breaks at blanks onto as many lines as it needs.
QString wrapped(const QString& text, const QFontMetrics& fm, int width)
{
    QString out, line;
    for (const QString& word : text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            out += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return out + line;
}

constexpr int CaptionWidth = 190; // a button's width less its padding

} // namespace

// Qt::Tool keeps it above its owner; being frameless, the title label stands in for the system
// title bar.
TAssistantPipForm::TAssistantPipForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AssistantPipForm"));
    setFixedSize(228, 372);
    setAutoFillBackground(true);
    QPalette tip = palette();
    // Tooltip colours for background and text; paintEvent draws the outline in the same text
    // colour.
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    setPalette(tip);
    setCursor(Qt::ArrowCursor);

    TitleBar = new QLabel(QStringLiteral("Assistant"), this);
    TitleBar->setObjectName(QStringLiteral("TitleBar"));
    TitleBar->setFixedHeight(16);
    TitleBar->setAlignment(Qt::AlignCenter);
    QFont bold = TitleBar->font();
    bold.setBold(true);
    TitleBar->setFont(bold);
    TitleBar->setCursor(Qt::SizeAllCursor);
    // The form filters the label's mouse events to drag the whole window.
    TitleBar->installEventFilter(this);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    MainPage = buildMainPage();
    LabelPageLabel = new QLabel;
    LabelPageLabel->setObjectName(QStringLiteral("LabelPageLabel"));
    LabelPageLabel->setWordWrap(true);
    LabelPageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // buildAnswerPage creates LabelPageCaption through its reference parameter, so the caption's
    // name can only be set after the call.
    LabelPage = buildAnswerPage(LabelPageCaption, LabelPageLabel);
    LabelPage->setObjectName(QStringLiteral("LabelPage"));
    LabelPageCaption->setObjectName(QStringLiteral("LabelPageCaption"));
    MemoPageMemo = new QPlainTextEdit;
    MemoPageMemo->setObjectName(QStringLiteral("MemoPageMemo"));
    MemoPageMemo->setReadOnly(true);
    MemoPageMemo->setFrameShape(QFrame::NoFrame);
    MemoPageMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo's viewport is not filled, so the window's tooltip background shows behind the
    // answer.
    MemoPageMemo->viewport()->setAutoFillBackground(false);
    MemoPage = buildAnswerPage(MemoPageCaption, MemoPageMemo);
    MemoPage->setObjectName(QStringLiteral("MemoPage"));
    MemoPageCaption->setObjectName(QStringLiteral("MemoPageCaption"));
    // Stack order is Main, Label, Memo; pages are switched by widget, not by index.
    for (QWidget* p : {MainPage, LabelPage, MemoPage})
        Notebook1->addWidget(p);

    BackButton = new QPushButton(QStringLiteral("Back  "), this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(BackButton, &QPushButton::clicked, this, [this] { showPage(MainPage); });
    // Close only hides, so TAssistantPip::Show can show the same form again.
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::hide);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BackButton);
    bottom->addStretch();
    bottom->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 10);
    layout->addWidget(TitleBar);
    layout->addWidget(Notebook1, 1);
    layout->addLayout(bottom);
    // Starts on the main page, which also hides Back.
    showPage(MainPage);
}

// Each page gets its own button, as one widget can sit in only one layout.
QPushButton* TAssistantPipForm::seeAlsoButton()
{
    auto* button = new QPushButton;
    button->setText(
        wrapped(QStringLiteral("See also: Frequently Asked Questions"), button->fontMetrics(), CaptionWidth));
    button->setObjectName(QStringLiteral("SeeAlsoButton"));
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this, [] { sw::showHelpTopic(FaqTopic); });
    return button;
}

QWidget* TAssistantPipForm::buildMainPage()
{
    auto* pageWidget = new QWidget;
    pageWidget->setObjectName(QStringLiteral("Main"));
    auto* column = new QVBoxLayout(pageWidget);
    column->setContentsMargins(0, 4, 0, 0);
    GBPrev = new QPushButton(QStringLiteral("Previous"));
    GBPrev->setObjectName(QStringLiteral("GBPrev"));
    column->addWidget(GBPrev);
    for (int j = 0; j < TopicsPerPage; ++j) {
        GB[j] = new QPushButton;
        GB[j]->setObjectName(QStringLiteral("GB%1").arg(j + 1));
        GB[j]->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
        connect(GB[j], &QPushButton::clicked, this,
                [this, j] { ChooseTopic(GB[j]->property("topic").toInt()); });
        column->addWidget(GB[j]);
    }
    GBNext = new QPushButton(QStringLiteral("More"));
    GBNext->setObjectName(QStringLiteral("GBNext"));
    column->addWidget(GBNext);
    column->addStretch();
    column->addWidget(seeAlsoButton());
    // Going past either end is absorbed by the clamp in ShowTopicPage.
    connect(GBPrev, &QPushButton::clicked, this, [this] { ShowTopicPage(page - 1); });
    connect(GBNext, &QPushButton::clicked, this, [this] { ShowTopicPage(page + 1); });
    return pageWidget;
}

QWidget* TAssistantPipForm::buildAnswerPage(QLabel*& caption, QWidget* answer)
{
    auto* pageWidget = new QWidget;
    auto* column = new QVBoxLayout(pageWidget);
    column->setContentsMargins(0, 4, 0, 0);
    caption = new QLabel;
    caption->setWordWrap(true);
    // A fixed height keeps the answer's top in one place whatever the caption's length.
    caption->setFixedHeight(45);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    column->addWidget(caption);
    column->addWidget(answer, 1);
    column->addWidget(seeAlsoButton());
    return pageWidget;
}

void TAssistantPipForm::SetTitle(const QString& caption)
{
    TitleBar->setText(caption);
    setWindowTitle(caption);
}

void TAssistantPipForm::SetTopics(const QStringList& q, const QStringList& a)
{
    // Only stored; the buttons change on the next ShowTopicPage.
    questions = q;
    answers = a;
}

int TAssistantPipForm::PageCount() const
{
    const int total = int(questions.size());
    // Rounds up: 12 questions make 2 full pages plus 1 for the remaining two, so 3; no questions
    // make 0.
    return total / TopicsPerPage + (total % TopicsPerPage > 0 ? 1 : 0);
}

void TAssistantPipForm::ShowTopicPage(int p)
{
    const int total = int(questions.size());
    // The upper bound is at least 1, so with no questions page stays 1.
    page = std::clamp(p, 1, std::max(1, PageCount()));
    // First question of the page counted from 1: page 1 gives 1, page 3 gives 11.
    const int first = TopicsPerPage * page - 4; // 1-based
    const int onPage =
        TopicsPerPage * page < total ? TopicsPerPage : total - TopicsPerPage * page + TopicsPerPage;
    for (int j = 1; j <= TopicsPerPage; ++j) {
        QPushButton* button = GB[j - 1];
        // Turns that into a 0-based index into questions: page 3, button 1 gives 11 + 1 - 2 = 10.
        const int index = first + j - 2;
        const bool used = j <= onPage;
        button->setText(used ? wrapped(questions[index], button->fontMetrics(), CaptionWidth) : QString());
        button->setProperty("topic", index);
        button->setVisible(used);
        // Unused buttons are hidden and disabled, so their index is never clicked.
        button->setEnabled(used);
    }
    // first > 1 holds on every page after the first.
    GBPrev->setVisible(first > 1);
    GBNext->setVisible(page < PageCount());
    showPage(MainPage);
}

void TAssistantPipForm::ChooseTopic(int index)
{
    // Indices past the answers list, as for questions without an answer, are ignored.
    if (index < 0 || index >= answers.size()) return;
    const QString caption = questions[index];
    const QString answer = answers[index];
    // The answer's height word-wrapped at the label's width, in its font: the page is laid out
    // first, as a page never shown has no size of its own yet.
    LabelPage->resize(Notebook1->size());
    LabelPage->layout()->activate();
    // Falls back to 200 if the label still has no width after the layout.
    const int width = LabelPageLabel->width() > 0 ? LabelPageLabel->width() : 200;
    const QRect needed =
        LabelPageLabel->fontMetrics().boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, answer);
    // An answer taller than the label goes to the scrolling memo page; otherwise to the plain
    // label.
    if (needed.height() > LabelPageLabel->height()) {
        MemoPageCaption->setText(caption);
        MemoPageMemo->setPlainText(answer);
        showPage(MemoPage);
    } else {
        LabelPageCaption->setText(caption);
        LabelPageLabel->setText(answer);
        showPage(LabelPage);
    }
}

void TAssistantPipForm::showPage(QWidget* shown)
{
    Notebook1->setCurrentWidget(shown);
    // Back shows on both answer pages and hides on the main page.
    BackButton->setVisible(shown != MainPage);
}

bool TAssistantPipForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TitleBar &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            // The cursor's offset from the window's top-left at the press; later moves keep it, so
            // the window follows the cursor without jumping.
            dragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        // Moves count only while the left button is held; all other events go on to the base
        // class.
        if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - dragOffset);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TAssistantPipForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The mask follows the rounded outline at the full size; as a polygon region it has hard
    // edges, and paintEvent draws the antialiased border over it.
    setMask(QRegion(roundedOutline(QRectF(rect())).toFillPolygon().toPolygon()));
}

void TAssistantPipForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Inset by a pixel so the 1-pixel pen falls inside the mask instead of being cut off.
    p.drawPath(roundedOutline(QRectF(1, 1, width() - 2, height() - 2)));
}
