#pragma once
// Plays a page stream recorded by TReportFiler back at any zoom: into its own picture for the
// preview window, or onto any paint device. A page is drawn at the screen's resolution times the
// zoom, with positions measured from the sheet's corner, through the same drawing code as the
// printer. The stream is not owned; it must stay alive while the preview runs.
#include "TCanvasReport.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

class PageStreamReader;

class TFilePreview : public TCanvasReport {
public:
    using PreviewEvent = std::function<void(TFilePreview&)>;

    TFilePreview();
    ~TFilePreview() override;

    QIODevice* Stream() const { return stream; }
    void SetStream(QIODevice* value);

    // Reads the job header and shows the first page; ReportError for a missing or damaged stream.
    void Start();
    void Finish();
    bool Running() const { return reader != nullptr; }
    int PageCount() const { return pageCount; }
    // FirstPage() and LastPage() are the first and last recorded pages; CurrentPage() the one shown.

    // Percent. -1.9 or less: fit the page width; between -1.9 and 0: fit the whole page; below 10
    // gives 10, above 200 gives 200. Raises OnZoomChange, or redraws when no handler is set.
    void SetZoomFactor(double value);
    double ZoomInc = 10.0;
    double MarginPercent = 2.5;
    // The area the page is shown in, and the width of a vertical scroll bar, for the fitting zooms.
    void SetViewport(const QSize& size, int scrollBarExtent);
    double PageWidthZoom() const;
    double WholePageZoom() const;
    // Space around the page picture in screen pixels, whatever the zoom.
    int Margin() const;

    // Renders page n into Picture() at ZoomFactor and raises OnPageChange; false when the stream
    // holds no page n.
    bool PrintPage(int pageNumber);
    void RedrawPage();
    const QImage& Picture() const { return picture; }

    // Page n on a white sheet with a black frame, round(ppi x inches x zoom / 100) pixels a side.
    QImage RenderPage(int pageNumber, double zoomPercent);
    // Page n drawn onto a device; false when there is no page n.
    bool PlayPage(int pageNumber, QPaintDevice* device, double zoomPercent);

    PreviewEvent OnPageChange;
    PreviewEvent OnZoomChange;

private:
    void readHeader();
    qint64 findPage(int pageNumber);
    void applyPageState();
    // Plays one record; false at the end of the page.
    bool playRecord();
    void playShape(bool asRegion);
    QRect toPixels(const QRectF& inches) const;
    QPolygon toPixels(const QPolygonF& inches) const;
    QSize pictureSize(double zoomPercent) const;

    QIODevice* stream = nullptr;
    std::unique_ptr<PageStreamReader> reader;
    qint64 firstPageAt = 0;
    int pageCount = 0;
    double sheetWidth = 8.5;
    double sheetHeight = 11.0;
    QSize viewport;
    int scrollBarExtent = 0;
    QImage picture;
};
