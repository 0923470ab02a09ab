#pragma once
// "Labels Print", the print preparation dialog: a picture of the sheet at one fifth of its size
// in which label positions are clicked on and off, the printer and its set-up, the number of
// sheets, and Print and Preview, which run a job (DoPrint) on the dialog's own frozen copy of the
// design. The print command fills the layout and that copy (LabelPanel, hidden), then shows the
// dialog; it stays open for any number of jobs until Cancel.
//
// The parent is the main window: the dialog and the windows of a job are centred over it. The
// dialog owns its widgets, the design copy and a report printer used for the printer list and the
// set-up dialog. Everything modal goes through sw::runModal.
#include "document/LabelLayout.h"
#include "platform/PrinterNudges.h"
#include "report/TReportPrinter.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class MergeDataRow;
class MergeMemory;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QToolButton;
class SheetPaintBox;
class TGStickwellPanel32;

class TLabelPrintPrep : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 1019;
    static constexpr int MaxPages = 9999;
    // The picture's sheet starts this many pixels from the paint box's corner.
    static constexpr int SheetInset = 10;

    explicit TLabelPrintPrep(QWidget* mainWindow = nullptr);
    ~TLabelPrintPrep() override;

    // The layout the picture shows and the jobs print; then the next activation sizes the picture.
    void SetLayout(const LabelLayout& value);
    const LabelLayout& Layout() const { return layout; }
    // The printer nudges the jobs print with.
    void SetNudges(const sw::PrinterNudges& value) { nudges = value; }
    // Where the design's data file is remembered; reads the remembered file into the Data row.
    void SetMergeMemory(const MergeMemory& memory);
    MergeDataRow* DataRow() const { return dataRow; }
    // The frozen copy of the design that jobs print.
    TGStickwellPanel32* LabelPanel() const { return labelPanel; }

    // Runs each time the dialog becomes active (also when a job's windows close): sizes the
    // picture for the sheet, places the positions and sets the number of pages back to 1.
    void FormActivate();
    void DetermineRectangles();
    // The picture rectangle of position row x across + column. Its right and bottom edge lines
    // are outside it: right() + 1 and bottom() + 1 are the edges computed for the position.
    QRect PositionRect(int index) const;
    // Positions the picture shows: across x down, at most LabelLayout::MaxPositions.
    int PositionCount() const;
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    // True when any of the sheet's positions is selected.
    bool AnyChecked() const;
    std::vector<bool> Selection() const;
    // The sheet in the picture, edges as for PositionRect.
    QRect SheetRect() const;
    double PictureScale() const { return 0.2 * screenPpi; }

    // Handlers, also called by tests as the user's actions.
    void PaintBox1MouseDown(const QPoint& at);
    void SelectAllClick();
    void SelectnoneClick();
    void PrinterComboChange(int index);
    void PrinterSetupButtonClick();
    void PrintNowClick();
    void PreviewbuttonClick();
    // After a print job that completed (not after a preview, nor a cancelled job).
    std::function<void()> OnPrinted;
    // Runs one job: print when ToPrinter(), else preview.
    void DoPrint();
    bool ToPrinter() const { return toPrinter; }
    int NumberOfPages() const;

    QWidget* PagePanel() const { return pagePanel; }
    QWidget* PaintBox1() const;
    QLabel* LabelsPerPageCaption() const { return labelsPerPageCaption; }
    QComboBox* PrinterCombo() const { return printerCombo; }
    QSpinBox* sNumberOfPagesToPrint() const { return pagesSpin; }
    QPushButton* SelectAll() const { return selectAll; }
    QPushButton* Selectnone() const { return selectNone; }
    QPushButton* PrintNow() const { return printNow; }
    QPushButton* Previewbutton() const { return previewButton; }
    QPushButton* PrinterSetupButton() const { return setupButton; }
    QPushButton* OKButton() const { return okButton; }
    QPushButton* Helpbutton() const { return helpButton; }
    TReportPrinter& ReportPrinter1() { return reportPrinter; }

    // Where the PDF printer's file goes: asked for each job, starting in the program directory
    // with the last name chosen in this run.
    static QString LastPdfFileName();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    QWidget* buildPagePanel();
    void paintSheet(QPainter& painter) const;
    void FillLabelRect(QPainter& painter, const QRect& r, bool selected) const;
    void redrawPosition(int index);
    void setAll(bool selected);
    void fillPrinterCombo();
    // The PDF file for a print job; nothing when the user cancels.
    std::optional<QString> askPdfFile() const;
    // The page count follows from the records while a data file is chosen.
    void dataChanged();
    qint64 selectedCount() const;
    // Lists the design's fields that the data file lacks; false when the user does not go on.
    bool acceptUnknownFields() const;
    // Inches to picture pixels, truncated; bounded so a damaged layout cannot overflow.
    int px(double inches) const;

    QWidget* mainWindow;
    LabelLayout layout;
    sw::PrinterNudges nudges;
    int screenPpi;
    std::array<QRect, LabelLayout::MaxPositions> rectangles{};
    std::array<bool, LabelLayout::MaxPositions> selection{};
    bool toPrinter = true;
    bool shown = false;

    QWidget* pagePanel = nullptr;
    QLabel* pageLabel = nullptr;
    SheetPaintBox* paintBox = nullptr;
    QWidget* pageBottomPanel = nullptr;
    QWidget* panel2 = nullptr;
    QWidget* panel4 = nullptr;
    QPushButton* selectAll = nullptr;
    QPushButton* selectNone = nullptr;
    QComboBox* printerCombo = nullptr;
    QSpinBox* pagesSpin = nullptr;
    QLabel* labelsPerPageCaption = nullptr;
    MergeDataRow* dataRow = nullptr;
    QPushButton* printNow = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* setupButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* helpButton = nullptr;
    QToolButton* mouseHelpButton = nullptr;
    QWidget* panel3 = nullptr;
    TGStickwellPanel32* labelPanel = nullptr;
    QTextEdit* masterRichText = nullptr;
    TReportPrinter reportPrinter;
};
