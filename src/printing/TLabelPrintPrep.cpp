/*
 * Runs the label print dialog: a picture of the sheet on which each position is clicked in or out
 * of the job, the printer, the number of sheets, the merge data, and the buttons that print or
 * preview. SetLayout stores the stock's layout, and DetermineRectangles turns it into one screen
 * rectangle per position; painting, the click test and the counts all read those rectangles and
 * the selection flags, up to PositionCount(). DoPrint checks that a position is selected, asks
 * about unknown fields when data is loaded and asks for a PDF file when the current printer writes
 * one, then runs a TLabelPrinter status window over the hidden copy of the design. A preview that
 * ran to its end unaborted is then shown from the pages kept in memory. Each activation resizes
 * the picture to the sheet and puts the page count back to 1.
 */
#include "TLabelPrintPrep.h"

#include "DesignFields.h"
#include "MergeDataRow.h"
#include "PrintingResources.h"
#include "SheetPaintBox.h"
#include "TLabelPrinter.h"
#include "TPreviewForm.h"
#include "document/MergeRecords.h"
#include "platform/Arithmetic.h"
#include "platform/CentreOver.h"
#include "platform/FileChooser.h"
#include "platform/Help.h"
#include "platform/MessageService.h"
#include "platform/ModalRunner.h"
#include "platform/PrinterNudges.h"
#include "platform/ProgramDirectory.h"
#include "platform/ScreenMetrics.h"
#include "report/ReportPrinterList.h"
#include "surface/TGStickwellPanel32.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The picture's light red for a position that prints.
const QColor selectedColor(255, 128, 128);

// One name for the program's whole run, shared by every dialog: empty until a PDF file is first
// chosen, then the folder and name askPdfFile proposes next time.
QString& lastPdfFile()
{
    static QString name;
    return name;
}

// Not auto-default, so a button that takes the focus does not take the Enter key from okButton,
// the dialog's default button.
QPushButton* button(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TLabelPrintPrep::TLabelPrintPrep(QWidget* owner)
    : QDialog(owner), mainWindow(owner), screenPpi(sw::pixelsPerInch())
{
    // Before buildForm, which loads the ":/printing/..." icons from those resources.
    registerPrintingResources();
    setObjectName(QStringLiteral("LabelPrintPrep"));
    setWindowTitle(QStringLiteral("Labels Print"));
    // Every position starts selected, whatever the layout turns out to hold.
    selection.fill(true);
    buildForm();
    // After buildForm, which creates printerCombo.
    fillPrinterCombo();
}

TLabelPrintPrep::~TLabelPrintPrep() = default;

QString TLabelPrintPrep::LastPdfFileName()
{
    // The path last chosen by any dialog, or empty when none has been.
    return lastPdfFile();
}

// --- The form

QWidget* TLabelPrintPrep::buildPagePanel()
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("PagePanel"));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    // Kept so that FormActivate can fix the panel's size to the sheet's picture.
    pagePanel = frame;

    pageLabel = new QLabel(QStringLiteral(" Select Labels To Print"));
    pageLabel->setObjectName(QStringLiteral("PageLabel"));
    pageLabel->setAlignment(Qt::AlignCenter);
    // Without auto-fill the Window colour set below would not be painted behind the caption, which
    // takes the highlight colours.
    pageLabel->setAutoFillBackground(true);
    QPalette highlight = pageLabel->palette();
    highlight.setColor(QPalette::Window, highlight.color(QPalette::Highlight));
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::HighlightedText));
    pageLabel->setPalette(highlight);

    paintBox = new SheetPaintBox;
    paintBox->setObjectName(QStringLiteral("PaintBox1"));
    paintBox->OnPaint = [this](QPainter& painter) { paintSheet(painter); };
    // The mouse button is ignored: any button toggles a position.
    paintBox->OnMouseDown = [this](Qt::MouseButton, const QPoint& at) { PaintBox1MouseDown(at); };

    selectAll = button("SelectAll", QStringLiteral("&All"));
    selectNone = button("Selectnone", QStringLiteral("&None"));
    connect(selectAll, &QPushButton::clicked, this, &TLabelPrintPrep::SelectAllClick);
    connect(selectNone, &QPushButton::clicked, this, &TLabelPrintPrep::SelectnoneClick);
    // Small button holders, so that even an A5 sheet's picture sets the panel's width.
    const auto holder = [](const char* name, QPushButton* b) {
        auto* panel = new QWidget;
        panel->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(60);
        auto* box = new QHBoxLayout(panel);
        box->setContentsMargins(4, 4, 4, 4);
        box->addWidget(b);
        return panel;
    };
    panel2 = holder("Panel2", selectAll);
    panel4 = holder("Panel4", selectNone);
    // Its height, like the caption's, is added to the picture's height in FormActivate.
    pageBottomPanel = new QWidget;
    pageBottomPanel->setObjectName(QStringLiteral("PageBottomPanel"));
    auto* bottom = new QHBoxLayout(pageBottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(panel2);
    bottom->addStretch();
    bottom->addWidget(panel4);

    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pageLabel);
    // Stretch 1: extra height of the fixed-size frame goes to the picture rather than to the
    // caption or the buttons.
    column->addWidget(paintBox, 1);
    column->addWidget(pageBottomPanel);
    return frame;
}

void TLabelPrintPrep::buildForm()
{
    auto* printerLabel = new QLabel(QStringLiteral("P&rinter"));
    printerLabel->setObjectName(QStringLiteral("Label3"));
    printerCombo = new QComboBox;
    printerCombo->setObjectName(QStringLiteral("PrinterCombo"));
    printerLabel->setBuddy(printerCombo);
    // activated comes only from the user, so setting the index in fillPrinterCombo or after setup
    // does not call PrinterComboChange back.
    connect(printerCombo, &QComboBox::activated, this, &TLabelPrintPrep::PrinterComboChange);

    auto* pagesLabel = new QLabel(QStringLiteral("# of &Pages to print"));
    pagesLabel->setObjectName(QStringLiteral("Label1"));
    pagesSpin = new QSpinBox;
    pagesSpin->setObjectName(QStringLiteral("sNumberOfPagesToPrint"));
    // At least 1, as a job's page count below 1 counts as 1 anyway.
    pagesSpin->setRange(1, MaxPages);
    pagesSpin->setValue(1);
    pagesLabel->setBuddy(pagesSpin);
    labelsPerPageCaption = new QLabel;
    labelsPerPageCaption->setObjectName(QStringLiteral("LabelsPerPageCaption"));

    printNow = button("PrintNow", QStringLiteral("&Print"));
    printNow->setIcon(QIcon(QStringLiteral(":/printing/print.svg")));
    previewButton = button("Previewbutton", QStringLiteral("Pre&view"));
    setupButton = button("PrinterSetupButton", QStringLiteral("&Setup"));
    okButton = button("OKButton", QStringLiteral("&Cancel"));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    helpButton = button("Helpbutton", QStringLiteral("Help"));
    helpButton->setIcon(QIcon(QStringLiteral(":/printing/help.svg")));
    mouseHelpButton = new QToolButton;
    mouseHelpButton->setObjectName(QStringLiteral("MouseHelpButton"));
    mouseHelpButton->setIcon(QIcon(QStringLiteral(":/printing/whatsthis.svg")));
    mouseHelpButton->setToolTip(QStringLiteral("Click here, then click a control to see what it does"));
    connect(printNow, &QPushButton::clicked, this, &TLabelPrintPrep::PrintNowClick);
    connect(previewButton, &QPushButton::clicked, this, &TLabelPrintPrep::PreviewbuttonClick);
    connect(setupButton, &QPushButton::clicked, this, &TLabelPrintPrep::PrinterSetupButtonClick);
    // "Cancel" closes with the OK result: the jobs already ran.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpButton, &QPushButton::clicked, this, [] { sw::showHelpTopic(HelpTopic); });
    connect(mouseHelpButton, &QToolButton::clicked, this, [this] { sw::enterWhatsThisMode(this); });

    auto* controls = new QVBoxLayout;
    controls->addWidget(printerLabel);
    controls->addWidget(printerCombo);
    controls->addSpacing(8);
    auto* pages = new QHBoxLayout;
    pages->addWidget(pagesLabel);
    pages->addWidget(pagesSpin);
    controls->addLayout(pages);
    controls->addWidget(labelsPerPageCaption);
    controls->addSpacing(8);
    dataRow = new MergeDataRow;
    // Each dataChanged from the row brings the page count's enabled state and the row's labels per
    // sheet up to date.
    connect(dataRow, &MergeDataRow::dataChanged, this, &TLabelPrintPrep::dataChanged);
    controls->addWidget(dataRow);
    controls->addSpacing(8);
    auto* grid = new QGridLayout;
    grid->addWidget(printNow, 0, 0);
    grid->addWidget(previewButton, 0, 1);
    grid->addWidget(setupButton, 1, 0);
    grid->addWidget(okButton, 1, 1);
    grid->addWidget(helpButton, 2, 0);
    grid->addWidget(mouseHelpButton, 2, 1, Qt::AlignLeft);
    controls->addLayout(grid);
    controls->addStretch();

    // The frozen copy of the design: never shown, printed by the jobs.
    panel3 = new QWidget(this);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->hide();
    // A child of the hidden panel3, so the copy is printed from but never shown.
    labelPanel = new TGStickwellPanel32(panel3);
    labelPanel->setObjectName(QStringLiteral("LabelPanel"));
    labelPanel->SetPanelState(psPointing);
    labelPanel->SetDrawOutline(true);
    labelPanel->SetGridSize(gs4x4);
    labelPanel->SetShowGrid(false);
    labelPanel->SetSnapToGrid(false);
    labelPanel->SetPrinting(false);
    // Rich-text labels print through the form's master editor.
    masterRichText = new QTextEdit(panel3);
    masterRichText->setObjectName(QStringLiteral("MASTERWPRICHTEXT"));
    masterRichText->hide();

    auto* row = new QHBoxLayout(this);
    row->addWidget(buildPagePanel(), 0, Qt::AlignTop);
    row->addLayout(controls);
    // Fixed size: the dialog follows its layout's size hint, so when FormActivate fixes the page
    // panel's size the whole dialog grows or shrinks with it.
    row->setSizeConstraint(QLayout::SetFixedSize);
}

void TLabelPrintPrep::fillPrinterCombo()
{
    // Rebuilt from the report printer's list; an index of -1 leaves the combo on its own first
    // item, or on none when the list is empty.
    printerCombo->clear();
    printerCombo->addItems(reportPrinter.Printers());
    if (reportPrinter.PrinterIndex() >= 0) printerCombo->setCurrentIndex(reportPrinter.PrinterIndex());
}

QWidget* TLabelPrintPrep::PaintBox1() const
{
    return paintBox;
}

void TLabelPrintPrep::SetLayout(const LabelLayout& value)
{
    layout = value;
    // The copy of the design lies on a label of the stock's size, as on the main window.
    labelPanel->SetLabelSizeFromInches(layout.ShapeCode, layout.LabelHeight, layout.LabelWidth);
    // The rectangles follow at once, so a click before the next activation already hits the new
    // positions; the update repaints the picture from them.
    DetermineRectangles();
    paintBox->update();
}

// --- Activation and the picture

void TLabelPrintPrep::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange comes both when the dialog gains and when it loses activation; only gaining
    // it runs FormActivate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TLabelPrintPrep::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Sized before it is placed, in case the window system never says it is active.
    if (!shown) {
        // Only the first show; later ones rely on activation.
        shown = true;
        FormActivate();
        sw::centreOver(*this, mainWindow);
    }
}

int TLabelPrintPrep::px(double inches) const
{
    // No label stock is this large; a damaged layout must not overflow the sums below.
    constexpr double limit = 1.0e6;
    // Clamping before truncation keeps the result within plus or minus 1,000,000 pixels whatever
    // the layout holds.
    return sw::trunc(std::clamp(inches * PictureScale(), -limit, limit));
}

void TLabelPrintPrep::FormActivate()
{
    // Wide enough for the All and None holders side by side, even when the sheet's picture is
    // narrower.
    const int minimumWidth = panel2->sizeHint().width() + panel4->sizeHint().width();
    const int width = std::max(px(layout.PageWidth) + 2 * SheetInset, minimumWidth);
    // A negative page height counts as zero; the caption and the button row add their heights to
    // the sheet's.
    const int height = std::max(px(layout.PageHeight), 0) + 2 * SheetInset + pageLabel->sizeHint().height() +
                       pageBottomPanel->sizeHint().height();
    // Capped at 4000 pixels each way, so a damaged layout cannot make a huge window.
    pagePanel->setFixedSize(std::min(width, 4000), std::min(height, 4000));
    DetermineRectangles();
    // Every activation, including the return from a job's windows or from another window, puts the
    // page count back to 1.
    pagesSpin->setValue(1);
    paintBox->update();
}

int TLabelPrintPrep::PositionCount() const
{
    // A grid without rows or columns has no positions; otherwise across × down, capped at
    // MaxPositions so the fixed selection and rectangle arrays are never read past their end, e.g.
    // 3 across and 10 down give 30.
    if (layout.LabelsAcross < 1 || layout.LabelsDown < 1) return 0;
    return int(std::min<qint64>(qint64(layout.LabelsAcross) * layout.LabelsDown, LabelLayout::MaxPositions));
}

void TLabelPrintPrep::DetermineRectangles()
{
    const int across = layout.LabelsAcross, down = layout.LabelsDown;
    const int count = PositionCount();
    // The row condition stops once the capped count is reached, so a grid larger than MaxPositions
    // is not walked to its end.
    for (int r = 0; r < down && qint64(r) * across < count; ++r) {
        for (int c = 0; c < across; ++c) {
            const qint64 index = qint64(r) * across + c;
            if (index >= count) break;
            // The pitch is converted once and then multiplied, so neighbouring labels keep the
            // same spacing on screen; SheetInset leaves room around the sheet's outline.
            int left = px(layout.LeftMargin) + c * px(layout.HorizontalPitch) + SheetInset;
            // The right half starts at across / 2: with 3 across, 3 / 2 = 1, so columns 1 and 2
            // move and the middle one counts as the right half; a zero or negative offset moves
            // nothing. Rows below work the same way.
            if (c >= across / 2 && layout.RightHalfOffset > 0) left += px(layout.RightHalfOffset);
            int top = px(layout.TopMargin) + r * px(layout.VerticalPitch) + SheetInset;
            if (r >= down / 2 && layout.LowerHalfOffset > 0) top += px(layout.LowerHalfOffset);
            const int right = left + px(layout.LabelWidth);
            const int bottom = top + px(layout.LabelHeight);
            // Built from corners at right − 1 and bottom − 1, so the rectangle is exactly
            // px(LabelWidth) by px(LabelHeight) pixels.
            rectangles[size_t(index)] = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        }
    }
}

QRect TLabelPrintPrep::PositionRect(int index) const
{
    // Outside the arrays an empty rectangle comes back.
    if (index < 0 || index >= LabelLayout::MaxPositions) return {};
    return rectangles[size_t(index)];
}

QRect TLabelPrintPrep::SheetRect() const
{
    // Offset by SheetInset on each side, which is why FormActivate adds 2 × SheetInset to the
    // picture's size.
    return QRect(QPoint(SheetInset, SheetInset),
                 QPoint(px(layout.PageWidth) + SheetInset - 1, px(layout.PageHeight) + SheetInset - 1));
}

void TLabelPrintPrep::FillLabelRect(QPainter& painter, const QRect& r, bool selected) const
{
    painter.setPen(Qt::black);
    // Light red for a position that prints, white for one that does not; the pen is black either
    // way.
    painter.setBrush(selected ? selectedColor : QColor(Qt::white));
    // The outline keeps inside the rectangle, as the right and bottom edges are not part of it.
    painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void TLabelPrintPrep::paintSheet(QPainter& painter) const
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    const QRect sheet = SheetRect();
    painter.drawRect(QRect(sheet.left(), sheet.top(), sheet.width() - 1, sheet.height() - 1));
    // Positions draw in index order, so where labels overlap a later one covers an earlier one.
    for (int i = 0; i < PositionCount(); ++i)
        FillLabelRect(painter, rectangles[size_t(i)], selection[size_t(i)]);
}

void TLabelPrintPrep::redrawPosition(int index)
{
    // Only this position's rectangle is repainted.
    paintBox->update(PositionRect(index));
}

// --- Selection

bool TLabelPrintPrep::Selected(int index) const
{
    // Flags past PositionCount() but below MaxPositions keep what they last held; only indices
    // outside the array read as false.
    return index >= 0 && index < LabelLayout::MaxPositions && selection[size_t(index)];
}

void TLabelPrintPrep::SetSelected(int index, bool selected)
{
    if (index < 0 || index >= LabelLayout::MaxPositions) return;
    selection[size_t(index)] = selected;
    redrawPosition(index);
    // The data row's sheet count follows every toggle, recounted over the whole grid.
    dataRow->SetLabelsPerSheet(selectedCount());
}

qint64 TLabelPrintPrep::selectedCount() const
{
    qint64 count = 0;
    // Only positions of the current grid count, not flags left from a larger one.
    for (int i = 0; i < PositionCount(); ++i)
        if (selection[size_t(i)]) ++count;
    return count;
}

void TLabelPrintPrep::SetMergeMemory(const MergeMemory& memory)
{
    dataRow->SetMemory(memory);
    // Brings the page count's state and the labels per sheet in line with whatever file SetMemory
    // read.
    dataChanged();
}

void TLabelPrintPrep::dataChanged()
{
    // With data the sheets follow from the records and the imposer ignores the page count, so the
    // spin is disabled; without data it is enabled again.
    pagesSpin->setEnabled(!dataRow->Data());
    dataRow->SetLabelsPerSheet(selectedCount());
}

bool TLabelPrintPrep::acceptUnknownFields() const
{
    // Only called with data loaded, as Data() is dereferenced. An empty list prints without
    // asking; otherwise the user's answer to the question decides.
    const QStringList unknown = designfields::Unknown(labelPanel->storedComponents(), *dataRow->Data());
    if (unknown.isEmpty()) return true;
    return sw::messages().question(designfields::UnknownMessage(unknown, dataRow->Data()->Path()) +
                                   QStringLiteral("\rPrint anyway?"));
}

bool TLabelPrintPrep::AnyChecked() const
{
    // The same bound as selectedCount: a flag past the grid does not count as a selection.
    for (int i = 0; i < PositionCount(); ++i)
        if (selection[size_t(i)]) return true;
    return false;
}

std::vector<bool> TLabelPrintPrep::Selection() const
{
    // All MaxPositions flags go out, also those past the grid; the imposer treats any index at or
    // past its position count as unselected.
    return std::vector<bool>(selection.begin(), selection.end());
}

void TLabelPrintPrep::PaintBox1MouseDown(const QPoint& at)
{
    const int across = layout.LabelsAcross;
    const int count = PositionCount();
    // Row by row from the top: the first column of each row that holds the point; rows below are
    // looked at too.
    for (int r = 0; r < layout.LabelsDown && qint64(r) * across < count; ++r) {
        for (int c = 0; c < across; ++c) {
            const int index = r * across + c;
            if (index >= count) break;
            if (rectangles[size_t(index)].contains(at)) {
                SetSelected(index, !selection[size_t(index)]);
                // The break leaves only this row: where rows overlap, one click toggles a label in
                // each row that holds the point.
                break;
            }
        }
    }
}

void TLabelPrintPrep::setAll(bool selected)
{
    // Through SetSelected, so each position is repainted and the sheet count updated as it
    // changes.
    for (int i = 0; i < PositionCount(); ++i)
        SetSelected(i, selected);
}

void TLabelPrintPrep::SelectAllClick()
{
    setAll(true);
}

void TLabelPrintPrep::SelectnoneClick()
{
    setAll(false);
}

// --- Printer

void TLabelPrintPrep::PrinterComboChange(int index)
{
    // A negative index, meaning no item, changes nothing.
    if (index < 0) return;
    reportPrinter.SetPrinterIndex(index);
}

void TLabelPrintPrep::PrinterSetupButtonClick()
{
    reportPrinter.PrinterSetupDialog(this);
    // Pending events run before the combo takes the printer chosen in setup; setCurrentIndex does
    // not emit activated, so PrinterComboChange is not called back.
    QCoreApplication::processEvents();
    if (reportPrinter.PrinterIndex() >= 0) printerCombo->setCurrentIndex(reportPrinter.PrinterIndex());
}

// --- Jobs

int TLabelPrintPrep::NumberOfPages() const
{
    // Never below 1, since the spin's range starts there.
    return pagesSpin->value();
}

void TLabelPrintPrep::PrintNowClick()
{
    // DoPrint reads toPrinter to choose between printing and previewing.
    toPrinter = true;
    DoPrint();
}

void TLabelPrintPrep::PreviewbuttonClick()
{
    toPrinter = false;
    DoPrint();
}

std::optional<QString> TLabelPrintPrep::askPdfFile() const
{
    sw::FileRequest request;
    request.kind = sw::FileRequest::Save;
    request.title = QStringLiteral("Print to PDF File");
    // The Documents folder the first time; afterwards the last PDF file's folder and name.
    request.directory =
        lastPdfFile().isEmpty() ? sw::documentsFolder() : QFileInfo(lastPdfFile()).absolutePath();
    request.filter = QStringLiteral("PDF File (*.pdf)");
    request.proposedName =
        lastPdfFile().isEmpty() ? QStringLiteral("Labels.pdf") : QFileInfo(lastPdfFile()).fileName();
    request.defaultSuffix = QStringLiteral("pdf");
    auto chosen = sw::chooseFile(request);
    // Only a chosen file is remembered; a cancelled request leaves the last one and returns
    // nothing, and DoPrint then prints nothing.
    if (chosen) lastPdfFile() = *chosen;
    return chosen;
}

void TLabelPrintPrep::DoPrint()
{
    // Checked in this order, each ending the click with nothing started: a selected position, the
    // unknown fields of the data, then the PDF file name.
    if (!AnyChecked()) {
        sw::messages().information(QStringLiteral("Need at least one label selected"));
        return;
    }
    if (dataRow->Data() && !acceptUnknownFields()) return;
    std::optional<QString> pdfFile;
    if (toPrinter) {
        const auto printer = ReportPrinterList::current();
        // The file is asked for only when the current printer writes a PDF; with no current
        // printer nothing is asked.
        if (printer && printer->pdf && !(pdfFile = askPdfFile())) return;
    }
    // A preview's pages, kept in memory until its window closes.
    QBuffer pages;
    // Opened before the status window writes into it; it lives past the status block so the
    // preview can read it afterwards.
    pages.open(QIODevice::ReadWrite);
    bool showPreview = false;
    {
        // The block ends the status window, and with it the job, before any preview opens.
        TLabelPrinter status(*labelPanel, layout, nudges, toPrinter, this);
        status.SetSelection(Selection());
        status.SetPageCount(NumberOfPages());
        // Declared in the block, so the records live through runModal while the imposer points at
        // them.
        std::optional<MergeRecords> records;
        if (const auto& data = dataRow->Data()) {
            // 1-based, inclusive record numbers, as the row reports them.
            const auto [from, to] = dataRow->Range();
            records.emplace(*data, from, to);
            status.Imposer().SetRecords(&*records);
        }
        // A preview writes its pages into the buffer rather than to a printer.
        if (!toPrinter) status.SetPreviewStream(&pages);
        if (pdfFile) status.SetOutputFileName(*pdfFile);
        status.setWindowTitle(toPrinter ? QStringLiteral("Print Status") : QStringLiteral("Preview Status"));
        sw::centreOver(status, mainWindow);
        try {
            sw::runModal(status);
        } catch (const std::exception&) {
            // An error out of the window counts as an abort: no preview.
        }
        // Only a preview that ran to its end and was not aborted is shown.
        showPreview = !toPrinter && status.JobFinished() && !status.Aborted();
        // OnPrinted is told only of a printer job that finished and was not aborted.
        if (toPrinter && status.JobFinished() && !status.Aborted() && OnPrinted) OnPrinted();
    }
    if (showPreview) {
        TPreviewForm preview(this);
        preview.setWindowTitle(QStringLiteral("Preview Labels"));
        preview.SetStream(&pages);
        // Opens at zoom 100 over the pages the job wrote.
        preview.SetInitialZoom(100);
        sw::centreOver(preview, mainWindow);
        sw::runModal(preview);
    }
    // Back from the job's windows the dialog is active again.
    FormActivate();
}
