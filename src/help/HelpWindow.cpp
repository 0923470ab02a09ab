/*
 * Shows the program's HTML help pages from the Qt resources in one shared top-level window.
 * install registers a handler with the platform help layer; each request goes through instance,
 * which creates the window once, then showTopic, which falls back to the contents page when a
 * topic has no page, and placeBeside, which positions it next to the window that asked. The
 * browser's history signals drive the Back and Forward buttons, and its source changes drive the
 * window title.
 */
#include "HelpWindow.h"

#include "platform/Help.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

static void registerHelpPages()
{
    // The static's initializer runs once, so the resources are registered on the first call only,
    // whichever of the constructor or hasTopic comes first.
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)done;
}

namespace {
// Set as the default style sheet of the browser's document, so it applies to every page loaded
// there.
const char* helpStyle = R"(
body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 10pt; color: #1f2a36; }
h1 { font-size: 16pt; color: #173d6e; margin-bottom: 4px; }
h2 { font-size: 12pt; color: #173d6e; margin-top: 14px; margin-bottom: 2px; }
p { margin-top: 4px; margin-bottom: 6px; }
td { padding: 2px 8px 2px 0px; vertical-align: top; }
th { text-align: left; padding: 2px 8px 2px 0px; background-color: #e6edf5; }
.see { margin-top: 16px; color: #555f6b; }
.key { font-family: 'Liberation Mono', monospace; }
a { color: #2f6fbf; }
)";

QToolButton* toolButton(const QString& text)
{
    auto* b = new QToolButton;
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    registerHelpPages();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

    auto* contents = toolButton(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("ContentsButton"));
    backButton = toolButton(QStringLiteral("&Back"));
    backButton->setObjectName(QStringLiteral("BackButton"));
    backButton->setArrowType(Qt::LeftArrow);
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals turn them
    // on as history builds up.
    backButton->setEnabled(false);
    forwardButton = toolButton(QStringLiteral("&Forward"));
    forwardButton->setObjectName(QStringLiteral("ForwardButton"));
    forwardButton->setArrowType(Qt::RightArrow);
    forwardButton->setEnabled(false);

    view = new QTextBrowser;
    view->setObjectName(QStringLiteral("HelpBrowser"));
    view->setOpenExternalLinks(true);
    view->document()->setDefaultStyleSheet(QString::fromLatin1(helpStyle));
    view->document()->setDocumentMargin(14);

    connect(contents, &QToolButton::clicked, this, [this] { showTopic(0); });
    connect(backButton, &QToolButton::clicked, view, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, view, &QTextBrowser::forward);
    connect(view, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(view, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    // Every page change, Back and Forward included, retitles the window from the new page's title.
    connect(view, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(contents);
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(view);
    // A starting size only; placeBeside bounds it to the screen when choosing a place.
    resize(620, 600);
}

void HelpWindow::install()
{
    sw::setHelpTopicHandler([](int topic) {
        HelpWindow& window = instance();
        window.showTopic(topic);
        // Placing happens only on the first showing, so a window the user has moved stays where it
        // is.
        const bool first = !window.isVisible();
        // Taken before show and activateWindow, which make the help the active window. The
        // QPointer reads as null if the asking window is destroyed meanwhile.
        const QPointer<QWidget> asking = QApplication::activeWindow();
        if (first) window.placeBeside(asking);
        window.show();
        // Some window managers place a new window themselves; the position is given again once shown.
        if (first) window.placeBeside(asking);
        // Clears only the minimized bit, so a maximized state is kept.
        if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    });
}

HelpWindow& HelpWindow::instance()
{
    // Top-level and parentless, so it stays open beside the dialogs that asked for it; freed with
    // the application.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        // With the flag cleared, a help window left open does not stop the application from
        // quitting once its other windows close.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // deleteLater empties the QPointer, so a call after that builds a fresh window.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return *window;
}

void HelpWindow::placeBeside(const QWidget* asking)
{
    // Beside the window that asked when there is room, so the help and the dialog can both be seen.
    if (asking == this) asking = nullptr;
    const QScreen* screen = asking && asking->screen() ? asking->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    // Only the place is worked out from the size bounded to the free area; the window itself is
    // not resized.
    QRect r(QPoint(0, 0), size().boundedTo(free.size()));
    if (asking) {
        const QRect a = asking->frameGeometry();
        // Example: with the free area's right edge at 1919 and the asking frame's right at 1000,
        // the 620-wide window fits (1620 ≤ 1919) and goes at x 1008; with the frame's right at
        // 1500 it would reach 2120, so it is set flush with the screen's right edge instead,
        // overlapping the frame.
        if (a.right() + r.width() <= free.right())
            r.moveTopLeft(QPoint(a.right() + 8, a.top()));
        else
            r.moveTopRight(QPoint(free.right(), a.top()));
    } else {
        r.moveCenter(free.center());
    }
    // Bottom first, then top, so a window as tall as the free area ends up aligned with its top.
    if (r.bottom() > free.bottom()) r.moveBottom(free.bottom());
    if (r.top() < free.top()) r.moveTop(free.top());
    move(r.topLeft());
}

QUrl HelpWindow::topicUrl(int topic)
{
    // Topic 12 gives qrc:/help/12.html; hasTopic checks the same page under its ":/" resource
    // path.
    return QUrl(topic == 0 ? QStringLiteral("qrc:/help/contents.html")
                           : QStringLiteral("qrc:/help/%1.html").arg(topic));
}

bool HelpWindow::hasTopic(int topic)
{
    // Registers the resources itself so the check works before any window exists.
    registerHelpPages();
    return QFile::exists(topic == 0 ? QStringLiteral(":/help/contents.html")
                                    : QStringLiteral(":/help/%1.html").arg(topic));
}

void HelpWindow::showTopic(int topic)
{
    // An unknown topic number shows the contents page rather than an empty browser.
    view->setSource(topicUrl(hasTopic(topic) ? topic : 0));
}

int HelpWindow::currentTopic() const
{
    bool ok = false;
    // "12.html" gives 12; "contents.html" fails the number conversion and gives 0, as does an
    // empty source.
    const int topic = view->source().fileName().section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? topic : 0;
}

QString HelpWindow::currentTitle() const
{
    return view->documentTitle();
}

void HelpWindow::updateTitle()
{
    const QString title = view->documentTitle();
    // A page without a title leaves just the fixed program title.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Stickwell Help")
                                   : QStringLiteral("Stickwell Help - ") + title);
}
