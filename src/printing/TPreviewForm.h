#pragma once
// The preview window: the recorded pages of a preview job played back by TFilePreview into a
// picture of the sheet (white, black frame, positions from the sheet's corner) in a scrollable
// area, with zoom buttons (10 to 200 %, page width, whole page), the mouse zooming on the page,
// page buttons when there is more than one page, Up and Down to scroll, and the page and zoom in
// the caption. Its placement is kept in SW.INI ("TPreviewForm").
//
// The page stream is not owned and must stay alive while the window is open.
#include "report/TFilePreview.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

class TPreviewForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 1074;
    // Initial zoom modes; any other value is a zoom in percent.
    static constexpr int ZoomWholePage = 1, ZoomPageWidth = 2;

    explicit TPreviewForm(QWidget* parent = nullptr);
    ~TPreviewForm() override;

    void SetStream(QIODevice* stream) { FilePreview1.SetStream(stream); }
    int InitialZoom() const { return initialZoom; }
    void SetInitialZoom(int mode) { initialZoom = mode; }

    // The first activation restores the placement, shows page 1 at the initial zoom and hides the
    // page buttons for a single page; later activations do nothing.
    void FormActivate();

    // Button handlers.
    void sbZoomInClick();
    void sbZoomOutClick();
    void sbZoomPageWidthClick();
    void sbZoomPageClick();

    // Most of the screen: a preview is for looking at a whole sheet.
    QSize sizeHint() const override;
    // A stored placement smaller than this (a window once left as a strip) is not restored.
    static constexpr QSize SmallestSensibleSize{400, 300};
    void zbZoom100Click();
    void sbFirstPageClick();
    void sbPrevPageClick();
    void sbNextPageClick();
    void sbLastPageClick();
    // A press on the page area: the left button zooms in, any other out.
    void ScrollBoxMouseDown(Qt::MouseButton button);

    // "Preview Page 1 of 1 ( 100% )".
    QString PageCaption() const;

    QScrollArea* ScrollBox1() const { return scrollBox; }
    // The picture of the page inside the scroll area.
    QLabel* PagePicture() const { return pagePicture; }
    QPushButton* CloseButton() const { return closeButton; }
    QPushButton* Helpbutton() const { return helpButton; }
    QToolButton* PageButton(int i) const { return pageButtons[i]; }
    QToolButton* ZoomBox() const { return zoomBox; }

    TFilePreview FilePreview1;

public slots:
    // Saves the placement and ends the playback, however the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* barButton(const char* name, const char* glyph, const QString& hint);
    void setZoom(double value);
    void showPage(int page);
    // Shows the page picture FilePreview1 has just drawn.
    void pageChanged();
    void fitViewport();
    // The zoom box shows the zoom the caption shows.
    void showZoom();
    // Up (-1) or down (1) by the vertical bar's step.
    void scrollByStep(int direction);

    int initialZoom = ZoomWholePage;
    bool activated = false;
    bool closed = false;
    QScrollArea* scrollBox = nullptr;
    QWidget* pageArea = nullptr;
    QLabel* pagePicture = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* helpButton = nullptr;
    QToolButton* pageButtons[4] = {};
    QToolButton* zoomBox = nullptr;
};
