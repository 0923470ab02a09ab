#pragma once
// The report canvas that draws: carries out every drawing call with a QPainter on a device in
// device pixels, with the conventions label drawings were made for (right and bottom edges
// excluded, shapes not antialiased, so dots land where the arithmetic says; text on its baseline). On its own
// it draws a job onto any paint device given with SetOutput (an image, for previews and tests); the printer
// and the preview supply their device. The painter is owned while a job runs; the device is not owned.
#include "TBaseReport.h"

#include <QPainter>
#include <QPainterPath>
#include <memory>
#include <optional>
#include <vector>

class TCanvasReport : public TBaseReport {
public:
    TCanvasReport();
    ~TCanvasReport() override;

    // The next jobs draw on this device as if it were a sheet with these capabilities, at the
    // given zoom (percent).
    void SetOutput(QPaintDevice* device, const ReportDeviceCaps& caps, double zoomPercent = 100.0);
    // The painter of the running job; null when idle.
    QPainter* Canvas() const { return painter.get(); }

protected:
    void deviceBeginJob() override;
    void devicePageStarted() override;
    void deviceEndJob(bool aborted) override;

    void drawShape(ReportShape shape, const QRectF& box, const QSizeF& corner) override;
    void drawMoveTo(const QPointF& at) override;
    void drawLineTo(const QPointF& to) override;
    void drawPolygon(const QPolygon& pixels) override;
    void drawBitmapRect(const QRectF& box, const QImage& bitmap) override;
    void drawStretched(const QRect& pixels, const QImage& bitmap) override;
    void drawStretched(const QRect& pixels, const QPicture& picture) override;
    void drawText(const QPointF& baseline, const QString& text) override;
    void drawFillRect(const QRect& pixels) override;
    void regionCreate(ReportShape shape, const QRectF& box, const QSizeF& corner) override;
    void regionCreatePolygon(const QPolygon& pixels) override;
    void regionChange(RegionOp op) override;
    void pathChange(PathOp op) override;

    // For outputs with their own device: starts and ends the painter on it.
    void attachPainter(QPaintDevice* device);
    // Ends drawing; false when the device reported that it could not finish.
    bool detachPainter();

private:
    QRect deviceBox(const QRectF& box) const;
    QPoint devicePoint(const QPointF& at) const;
    QPainterPath shapePath(ReportShape shape, const QRectF& box, const QSizeF& corner) const;
    QPen devicePen() const;
    QBrush deviceBrush() const;
    QFont deviceFont() const;
    // Pen and brush of the current state on the painter; false when the pen mode draws nothing.
    bool preparePainter();
    void drawPath(const QPainterPath& path);
    void resetPageState();

    QPaintDevice* output = nullptr;
    ReportDeviceCaps outputCaps;
    double outputZoom = 100.0;
    std::unique_ptr<QPainter> painter;
    QPoint penPosition;
    std::vector<QPainterPath> regions;
    // The path being recorded (open) or finished and waiting to be used.
    std::optional<QPainterPath> path;
    bool pathOpen = false;
};
