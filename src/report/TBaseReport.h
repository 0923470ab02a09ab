#pragma once
// The report canvas: label objects draw through it in inches (or other units) and it turns their
// calls into device pixels of the current output. It runs a print job with events and a status
// line, keeps the pen, brush, font and text cursor, and checks every drawing call: no job running
// is an error, a job that was aborted unwinds with ReportAbort, a page outside FirstPage..LastPage
// draws nothing. Outputs (printer, recorder, preview) derive from it and carry out the calls.
// The status label is not owned; it may be destroyed while the report lives.
#include "ReportDeviceCaps.h"
#include "ReportError.h"
#include "ReportMapping.h"
#include "ReportPaper.h"
#include "ReportTypes.h"

#include <QPicture>
#include <QPolygon>
#include <QRect>
#include <QStringList>
#include <functional>

class ReusedDrawing;

class TBaseReport {
public:
    using ReportEvent = std::function<void(TBaseReport&)>;
    // Returns whether another page follows.
    using ReportPageEvent = std::function<bool(TBaseReport&)>;

    TBaseReport() = default;
    virtual ~TBaseReport() = default;
    TBaseReport(const TBaseReport&) = delete;
    TBaseReport& operator=(const TBaseReport&) = delete;

    // --- Properties
    TPrintUnits Units() const { return units; }
    // Sets UnitsFactor to the units per inch (unUser keeps it).
    void SetUnits(TPrintUnits value);
    double UnitsFactor() const { return unitsFactor; }
    // Units per inch; every incoming position is divided by it. Not positive: ReportError.
    void SetUnitsFactor(double value);
    double MarginLeft() const { return marginLeft; }
    double MarginRight() const { return marginRight; }
    double MarginTop() const { return marginTop; }
    double MarginBottom() const { return marginBottom; }
    void SetMargins(double left, double top, double right, double bottom);
    double ScaleX() const { return scaleX; }
    double ScaleY() const { return scaleY; }
    void SetScaleX(double percent);
    void SetScaleY(double percent);
    TOrientation Orientation() const { return paper.orientation; }
    void SetOrientation(TOrientation value);
    // Paper size code of the printer (1 Letter, 9 A4, 11 A5); width and height in inches, 0 for
    // the standard size. Kept in tenths of a millimetre, as printers take them.
    void SetPaperSize(int code, double widthInches, double heightInches);
    const ReportPaper& Paper() const { return paper; }
    int Copies() const { return copies; }
    void SetCopies(int value) { copies = value; }
    int FirstPage() const { return firstPage; }
    int LastPage() const { return lastPage; }
    void SetFirstPage(int value) { firstPage = value; }
    void SetLastPage(int value) { lastPage = value; }
    QString Title() const { return title; }
    void SetTitle(const QString& value) { title = value; }
    TLineHeightMethod LineHeightMethod() const { return lineHeightMethod; }
    void SetLineHeightMethod(TLineHeightMethod value) { lineHeightMethod = value; }

    // --- Events
    ReportEvent OnPrint, OnBeforePrint, OnAfterPrint, OnNewPage, OnNewColumn, OnPrintHeader, OnPrintFooter,
        OnEndOfSection;
    ReportPageEvent OnPrintPage;

    // --- Job control
    // Start, the print event (OnPrint once, or OnPrintPage page after page), Finish. Finish runs
    // whatever happens; an aborted job returns normally with Aborted() set, any other error
    // propagates after the job was aborted at the output.
    void Execute();
    void NewPage();
    // Sets the aborted flag and skips the rest of the page; later drawing calls raise ReportAbort.
    void Abort();
    bool Printing() const { return printing; }
    bool Aborted() const { return aborted; }
    int CurrentPage() const { return currentPage; }
    bool PageSkipped() const { return pageSkipped; }

    // --- Status line
    // Where the status line goes (a window's label); nothing when no one shows it.
    using StatusSink = std::function<void(const QString&)>;
    void SetStatusSink(StatusSink sink) { statusSink = std::move(sink); }
    QString StatusFormat() const { return statusFormat; }
    void SetStatusFormat(const QString& format) { statusFormat = format; }
    QStringList& StatusText() { return statusText; }
    // StatusFormat expanded now.
    QString StatusString() const;
    // Shows the status in the label (if any), then lets pending events run: this is where a
    // caller's cancel button is served during a job.
    void UpdateStatus();
    virtual QString DeviceName() const { return {}; }
    virtual QString DriverName() const { return {}; }
    virtual QString PortName() const { return {}; }
    // The running job's way to draw something once and place it many times, when its output has
    // one (a PDF file); null otherwise.
    virtual ReusedDrawing* Reuse() { return nullptr; }

    // --- Output metrics (of the running job; of the last one, or defaults, when idle)
    int XDPI() const { return caps.xdpi; }
    int YDPI() const { return caps.ydpi; }
    double LeftWaste() const { return caps.leftWaste; }
    double TopWaste() const { return caps.topWaste; }
    double RightWaste() const { return caps.rightWaste; }
    double BottomWaste() const { return caps.bottomWaste; }
    double PageWidth() const { return caps.pageWidth; }
    double PageHeight() const { return caps.pageHeight; }
    double ZoomFactor() const { return zoomFactor; }
    ReportMapping Mapping() const;
    int unitsToDeviceX(double x) const;
    int unitsToDeviceY(double y) const;
    double deviceToUnitsX(int x) const;
    double deviceToUnitsY(int y) const;
    // The device rectangle of a box: left and top included, right and bottom not (QRect(l, t, r - l, b - t)).
    QRect CreateRect(double x1, double y1, double x2, double y2) const;

    // --- Pen, brush, font: always apply, even idle or on a skipped page
    void SetPen(TColor color, TPenStyle style, int width, TPenMode mode);
    const ReportPen& Pen() const { return pen; }
    // Width > 0 is in pixels; < 0 in hundredths of an inch, at least one pixel.
    int PenWidthPixels() const;
    void SetBrush(TColor color, TBrushStyle style, const QImage& pattern = QImage());
    const ReportBrush& Brush() const { return brush; }
    // Ignored unless size > 0. Resets colour to black and the styles to off.
    void SetFont(const QString& name, double size);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetStrikeout(bool on);
    void SetFontColor(TColor color);
    const ReportFont& Font() const { return font; }
    int FontHeightPixels() const;
    // The current font's height in units.
    double FontHeight() const;
    TBKMode TextBKMode() const { return bkMode; }
    void SetTextBKMode(TBKMode mode);

    // --- Text cursor (units); YPos is the baseline of the next text
    void GotoXY(double x, double y);
    double XPos() const { return xPos; }
    double YPos() const { return yPos; }
    void SetXPos(double x) { xPos = x; }
    void SetYPos(double y) { yPos = y; }
    // Prints at the cursor and moves it past the text; a tab moves to the next half-inch stop
    // counted from the left margin.
    void Print(const QString& text);

    // --- Drawing (positions in units unless they say pixels)
    void Rectangle(double x1, double y1, double x2, double y2);
    void Ellipse(double x1, double y1, double x2, double y2);
    void RoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Polygon(const QPolygon& pixels);
    void Polygon(const QPoint* pixels, int count);
    // The whole bitmap stretched into the box, copied without transparency.
    void PrintBitmapRect(double x1, double y1, double x2, double y2, const QImage& bitmap);
    void StretchDraw(const QRect& pixels, const QImage& bitmap);
    // The picture's boundingRect() is its frame: set it to the object's box (0, 0, W, H).
    void StretchDraw(const QRect& pixels, const QPicture& picture);
    void FillRect(const QRect& pixels);

    // --- Clip regions, kept on a stack for this page
    void CreateRectRegion(double x1, double y1, double x2, double y2);
    void CreateEllipticRegion(double x1, double y1, double x2, double y2);
    void CreateRoundRectRegion(double x1, double y1, double x2, double y2, double cornerWidth,
                               double cornerHeight);
    void CreatePolygonRegion(const QPolygon& pixels);
    void SelectRegion();
    void ClearClip();
    void DeleteRegion();

    // --- Paths: text and shapes between begin and end become outlines
    void BeginPath();
    void EndPath();
    // Replaces the current clip.
    void ClipPath();
    void StrokePath();
    void StrokeAndFillPath();

protected:
    // Output hooks. deviceBeginJob opens the output and sets the capabilities; the page hooks run
    // for every page, skipped or not (PageSkipped() tells); deviceEndJob closes or abandons it.
    virtual bool outputReady() { return true; }
    virtual void deviceBeginJob() = 0;
    virtual void devicePageStarted() {}
    virtual void devicePageEnded() {}
    virtual void deviceEndJob(bool aborted) = 0;
    virtual void stateChanged(ReportState) {}

    // Drawing hooks, called only on a page that draws. Boxes and points are in inches (units
    // divided by UnitsFactor, before scaling); pixel arguments are as given.
    virtual void drawShape(ReportShape shape, const QRectF& box, const QSizeF& corner) = 0;
    virtual void drawMoveTo(const QPointF& at) = 0;
    virtual void drawLineTo(const QPointF& to) = 0;
    virtual void drawPolygon(const QPolygon& pixels) = 0;
    virtual void drawBitmapRect(const QRectF& box, const QImage& bitmap) = 0;
    virtual void drawStretched(const QRect& pixels, const QImage& bitmap) = 0;
    virtual void drawStretched(const QRect& pixels, const QPicture& picture) = 0;
    virtual void drawText(const QPointF& baseline, const QString& text) = 0;
    virtual void drawFillRect(const QRect& pixels) = 0;
    virtual void regionCreate(ReportShape shape, const QRectF& box, const QSizeF& corner) = 0;
    virtual void regionCreatePolygon(const QPolygon& pixels) = 0;
    virtual void regionChange(RegionOp op) = 0;
    virtual void pathChange(PathOp op) = 0;

    void setDeviceCaps(const ReportDeviceCaps& value) { caps = value; }
    const ReportDeviceCaps& deviceCaps() const { return caps; }
    void setZoomFactor(double percent) { zoomFactor = percent; }
    // Draws without a job and its events: the preview replays a recorded page this way.
    void beginPlayback(int pageNumber);
    void endPlayback();
    // Width of the text in units, in the current font.
    double textWidth(const QString& text) const;

private:
    void Start();
    void Finish();
    void finishAfterError();
    void runPrintEvents();
    void beginPage(int number);
    void endPage();
    void resetCanvasState();
    // Whether a drawing call goes ahead: raises when idle or aborted, false on a skipped page.
    bool drawing();
    QRectF inchBox(double x1, double y1, double x2, double y2) const;
    void raise(const ReportEvent& event);
    void checkIdle() const;

    TPrintUnits units = unInch;
    double unitsFactor = 1.0;
    double marginLeft = 0.0, marginTop = 0.0, marginRight = 0.0, marginBottom = 0.0;
    double scaleX = 100.0, scaleY = 100.0;
    ReportPaper paper;
    int copies = 1;
    int firstPage = 1, lastPage = 9999;
    QString title;
    TLineHeightMethod lineHeightMethod = lhmFont;

    StatusSink statusSink;
    QString statusFormat;
    QStringList statusText;

    ReportDeviceCaps caps;
    double zoomFactor = 100.0;
    bool printing = false, aborted = false, pageSkipped = false;
    bool deviceOpen = false, pageOpen = false;
    int currentPage = 0;

    ReportPen pen;
    ReportBrush brush;
    ReportFont font;
    TBKMode bkMode = bkTransparent;
    double xPos = 0.0, yPos = 0.0;
};
