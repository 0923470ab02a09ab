/*
 * Shows the pages of a recorded job through FilePreview1 in a resizable window with a button bar.
 * The first show runs FormActivate: it restores the saved placement, starts the preview, applies
 * the initial zoom and shows the page buttons only for several pages. The preview calls back
 * through OnPageChange and OnZoomChange, and the form turns these into the picture's pixmap and
 * size, the title and the zoom readout. Bar buttons, mouse clicks on the page and the Up and Down
 * keys all go through setZoom, showPage or scrollByStep; the first two do nothing unless the
 * preview is running. done saves the placement and finishes the preview exactly once.
 */
#include "TPreviewForm.h"

#include "PrintingResources.h"
#include "platform/Arithmetic.h"
#include "platform/Help.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/SettingsFile.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The key that FormActivate restores the placement from and done saves it under; both must use the
// same name.
const QString placementName = QStringLiteral("TPreviewForm");

// The hourglass while a page is drawn.
class BusyCursor {
public:
    // The cursor is restored in the destructor, so it returns even when drawing throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QCursor magnifierCursor()
{
    // The lens image is drawn onto a transparent 32x32 pixmap, so only the glyph shows as the
    // cursor.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/printing/magnify.svg")).render(&painter, QRectF(0, 0, 32, 32));
    painter.end();
    // The hot spot is the centre of the lens.
    return QCursor(pixmap, 13, 13);
}

} // namespace

TPreviewForm::TPreviewForm(QWidget* parent) : QDialog(parent)
{
    registerPrintingResources();
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Label Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(640, 600);

    scrollBox = new QScrollArea;
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setFrameShape(QFrame::NoFrame);
    // The page area keeps the size pageChanged gives it, and the scroll bars move over it instead
    // of shrinking it to fit.
    scrollBox->setWidgetResizable(false);
    scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Up and Down belong to the window (shortcuts below), which scrolls by the bar's step.
    scrollBox->setFocusPolicy(Qt::NoFocus);
    scrollBox->setBackgroundRole(QPalette::Dark);
    pageArea = new QWidget;
    pagePicture = new QLabel(pageArea);
    pagePicture->setObjectName(QStringLiteral("PagePicture"));
    scrollBox->setWidget(pageArea);
    // Filters sit on the viewport, the page area and the picture, so a click on the page or on the
    // space around it reaches eventFilter and zooms.
    scrollBox->viewport()->setCursor(magnifierCursor());
    scrollBox->viewport()->installEventFilter(this);
    pageArea->installEventFilter(this);
    pagePicture->installEventFilter(this);

    closeButton = new QPushButton(QStringLiteral("Ok"));
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("Panel2"));
    auto* row = new QHBoxLayout(bar);
    row->addWidget(closeButton);
    row->addSpacing(8);
    // Connects a bar button to its handler, appends it to the row and returns it, so callers can
    // keep it.
    auto add = [this, row](QToolButton* b, void (TPreviewForm::*handler)()) {
        connect(b, &QToolButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    add(barButton("sbZoomIn", "zoomin", QStringLiteral("Zoom in")), &TPreviewForm::sbZoomInClick);
    add(barButton("sbZoomOut", "zoomout", QStringLiteral("Zoom out")), &TPreviewForm::sbZoomOutClick);
    add(barButton("sbZoomPageWidth", "pagewidth", QStringLiteral("Fit the page width")),
        &TPreviewForm::sbZoomPageWidthClick);
    add(barButton("sbZoomPage", "wholepage", QStringLiteral("Show the whole page")),
        &TPreviewForm::sbZoomPageClick);
    // A tool button that shows the current zoom and resets to 100% when clicked.
    zoomBox =
        add(barButton("zbZoom100", nullptr, QStringLiteral("The zoom shown; click for actual size (100%)")),
            &TPreviewForm::zbZoom100Click);
    zoomBox->setText(QStringLiteral("100%"));
    // Wide enough for "200%", so the bar does not shift as the zoom changes.
    zoomBox->setMinimumWidth(zoomBox->fontMetrics().horizontalAdvance(QStringLiteral("8888%")) + 12);
    row->addSpacing(8);
    pageButtons[0] = add(barButton("sbFirstPage", "firstpage", QStringLiteral("First page")),
                         &TPreviewForm::sbFirstPageClick);
    pageButtons[1] = add(barButton("sbPrevPage", "prevpage", QStringLiteral("Previous page")),
                         &TPreviewForm::sbPrevPageClick);
    pageButtons[2] =
        add(barButton("sbNextPage", "nextpage", QStringLiteral("Next page")), &TPreviewForm::sbNextPageClick);
    pageButtons[3] =
        add(barButton("sbLastPAge", "lastpage", QStringLiteral("Last page")), &TPreviewForm::sbLastPageClick);
    row->addStretch();
    helpButton = new QPushButton(QIcon(QStringLiteral(":/printing/help.svg")), QStringLiteral("Help"));
    helpButton->setObjectName(QStringLiteral("Helpbutton"));
    // Enter stays with the default Ok button even while Help has the focus.
    helpButton->setAutoDefault(false);
    connect(helpButton, &QPushButton::clicked, this, [] { sw::showHelpTopic(HelpTopic); });
    auto* mouseHelp = barButton("MouseHelpButton", "whatsthis",
                                QStringLiteral("Click here, then click a control to see what it does"));
    connect(mouseHelp, &QToolButton::clicked, this, [this] { sw::enterWhatsThisMode(this); });
    row->addWidget(mouseHelp);
    row->addWidget(helpButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scrollBox, 1);
    column->addWidget(bar);

    // Up and Down scroll the page whichever button has the focus.
    connect(new QShortcut(QKeySequence(Qt::Key_Up), this), &QShortcut::activated, this,
            [this] { scrollByStep(-1); });
    connect(new QShortcut(QKeySequence(Qt::Key_Down), this), &QShortcut::activated, this,
            [this] { scrollByStep(1); });

    // A page change refreshes the picture; a zoom change redraws the page at the new factor, then
    // updates the title and the readout.
    FilePreview1.OnPageChange = [this](TFilePreview&) { pageChanged(); };
    FilePreview1.OnZoomChange = [this](TFilePreview& preview) {
        preview.RedrawPage();
        setWindowTitle(PageCaption());
        showZoom();
    };
}

TPreviewForm::~TPreviewForm() = default;

QToolButton* TPreviewForm::barButton(const char* name, const char* glyph, const QString& hint)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    if (glyph) b->setIcon(QIcon(QStringLiteral(":/printing/%1.svg").arg(QLatin1String(glyph))));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    try {
        FormActivate();
    } catch (const ReportError& e) {
        // A page stream that cannot be played leaves nothing to show.
        sw::messages().error(e.message());
        // Queued, so the window closes after the show has finished rather than inside showEvent.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

void TPreviewForm::FormActivate()
{
    // showEvent calls this on every show; only the first one sets the window up and starts the
    // preview.
    if (activated) return;
    activated = true;
    // The size it opens at when no placement was saved (centring for a dialog caps it lower).
    resize(sizeHint());
    try {
        sw::IniFile ini(sw::settingsFileName());
        sw::WindowPlacement::restore(*this, placementName, ini);
    } catch (const sw::IniWriteError& e) {
        sw::messages().error(e.message());
    }
    // A saved placement smaller than SmallestSensibleSize in either direction is dropped: the
    // window takes the default size and is centred.
    if (width() < SmallestSensibleSize.width() || height() < SmallestSensibleSize.height()) {
        resize(sizeHint());
        sw::WindowPlacement::centreOnScreen(*this);
    }
    // The fitting zooms measure the page area as the restored placement lays it out.
    if (layout()) layout()->activate();
    // The busy cursor stays up through Start and the first zoom, which both draw the page.
    BusyCursor busy;
    FilePreview1.Start();
    // The two fitting values go through the fitting handlers, so the viewport is measured first;
    // any other value is passed on as a zoom factor in percent.
    if (initialZoom == ZoomWholePage)
        sbZoomPageClick();
    else if (initialZoom == ZoomPageWidth)
        sbZoomPageWidthClick();
    else
        setZoom(initialZoom);
    // Page buttons are hidden for a one-page preview.
    const bool severalPages = FilePreview1.PageCount() >= 2;
    for (QToolButton* b : pageButtons)
        b->setVisible(severalPages);
}

QSize TPreviewForm::sizeHint() const
{
    // 85% of the screen's available area; for example, 1920x1040 available gives 1632x884. It is
    // 800x900 when no screen is known.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return {800, 900};
    return s->availableGeometry().size() * 0.85;
}

void TPreviewForm::done(int result)
{
    // The flag makes the placement save and the Finish call happen once even when done runs again;
    // a form that was never activated keeps the saved placement untouched.
    if (!closed) {
        closed = true;
        if (activated) {
            try {
                sw::IniFile ini(sw::settingsFileName());
                sw::WindowPlacement::save(*this, placementName, ini);
                ini.save();
            } catch (const sw::IniWriteError& e) {
                sw::messages().error(e.message());
            }
        }
        if (FilePreview1.Running()) FilePreview1.Finish();
    }
    QDialog::done(result);
}

QString TPreviewForm::PageCaption() const
{
    // The page number counts from FirstPage: with FirstPage 3 and CurrentPage 4 the title says
    // page 2.
    return QStringLiteral("Preview Page %1 of %2 ( %3% )")
        .arg(FilePreview1.CurrentPage() - FilePreview1.FirstPage() + 1)
        .arg(FilePreview1.PageCount())
        .arg(sw::rnd(FilePreview1.ZoomFactor()));
}

void TPreviewForm::showZoom()
{
    zoomBox->setText(QStringLiteral("%1%").arg(sw::rnd(FilePreview1.ZoomFactor())));
}

void TPreviewForm::pageChanged()
{
    const QImage& picture = FilePreview1.Picture();
    const int margin = FilePreview1.Margin();
    pagePicture->setPixmap(QPixmap::fromImage(picture));
    // The picture sits one margin in from the corner, and the area is two margins larger: a
    // 600x800 picture with margin 10 gives a 620x820 area.
    pagePicture->setGeometry(margin, margin, picture.width(), picture.height());
    // The scroll bars keep their positions as far as the new ranges allow.
    pageArea->resize(picture.width() + 2 * margin, picture.height() + 2 * margin);
    setWindowTitle(PageCaption());
}

void TPreviewForm::fitViewport()
{
    // The layout is settled first so the box size handed to the preview is current, together with
    // the scroll bar thickness.
    if (layout()) layout()->activate();
    FilePreview1.SetViewport(scrollBox->size(),
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBox));
}

void TPreviewForm::setZoom(double value)
{
    // Ignored before Start and after Finish, so late or early clicks do nothing.
    if (!FilePreview1.Running()) return;
    BusyCursor busy;
    FilePreview1.SetZoomFactor(value);
}

void TPreviewForm::showPage(int page)
{
    if (!FilePreview1.Running()) return;
    BusyCursor busy;
    FilePreview1.PrintPage(page);
}

void TPreviewForm::sbZoomInClick()
{
    // Steps by ZoomInc; limits on the factor are left to SetZoomFactor.
    setZoom(FilePreview1.ZoomFactor() + FilePreview1.ZoomInc);
}

void TPreviewForm::sbZoomOutClick()
{
    setZoom(FilePreview1.ZoomFactor() - FilePreview1.ZoomInc);
}

void TPreviewForm::sbZoomPageWidthClick()
{
    // fitViewport must run before the factor is set, so the fit is measured on the box as it is
    // now.
    fitViewport();
    setZoom(-2.0);
}

void TPreviewForm::sbZoomPageClick()
{
    fitViewport();
    setZoom(-1.0);
}

void TPreviewForm::zbZoom100Click()
{
    setZoom(100.0);
}

void TPreviewForm::sbFirstPageClick()
{
    showPage(FilePreview1.FirstPage());
}

void TPreviewForm::sbPrevPageClick()
{
    // No wrap-around: on the first page, Previous does nothing.
    if (FilePreview1.CurrentPage() > FilePreview1.FirstPage()) showPage(FilePreview1.CurrentPage() - 1);
}

void TPreviewForm::sbNextPageClick()
{
    if (FilePreview1.CurrentPage() < FilePreview1.LastPage()) showPage(FilePreview1.CurrentPage() + 1);
}

void TPreviewForm::sbLastPageClick()
{
    showPage(FilePreview1.LastPage());
}

void TPreviewForm::ScrollBoxMouseDown(Qt::MouseButton button)
{
    // The left button zooms in; any other button, right or middle, zooms out.
    if (button == Qt::LeftButton)
        sbZoomInClick();
    else
        sbZoomOutClick();
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // A double click reaches the filter as a press followed by a double-click event, so it zooms
    // two steps. These events are consumed; everything else is passed on.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        ScrollBoxMouseDown(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPreviewForm::scrollByStep(int direction)
{
    QScrollBar* bar = scrollBox->verticalScrollBar();
    // Clamped to the bar's range: at value 5 with step 20, Up goes to 0.
    bar->setValue(std::clamp(bar->value() + direction * bar->singleStep(), 0, bar->maximum()));
}
