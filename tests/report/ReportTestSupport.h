#pragma once
// Test doubles and helpers for the report canvas tests.
#include "report/ReportPrinterList.h"
#include "report/TBaseReport.h"

#include <QIODevice>
#include <QImage>
#include <QStringList>
#include <ostream>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace reporttest {

// An output that logs what reaches it, so tests see exactly which calls drew and in what order.
class SpyReport : public TBaseReport {
public:
    QStringList log;
    ReportDeviceCaps caps; // taken at each job start
    bool failToBegin = false;

    void useCaps(const ReportDeviceCaps& value)
    {
        caps = value;
        setDeviceCaps(value);
    }
    using TBaseReport::setZoomFactor;

protected:
    void deviceBeginJob() override;
    void devicePageStarted() override;
    void devicePageEnded() override;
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
};

// Installs a printer list for one test and puts the previous one back.
class ScopedPrinters {
public:
    explicit ScopedPrinters(std::vector<ReportPrinterList::Entry> list, int defaultIndex = 0)
        : previous(ReportPrinterList::setEntries(std::move(list), defaultIndex))
    {
    }
    ~ScopedPrinters() { ReportPrinterList::setEntries(std::move(previous)); }
    ScopedPrinters(const ScopedPrinters&) = delete;
    ScopedPrinters& operator=(const ScopedPrinters&) = delete;

private:
    std::vector<ReportPrinterList::Entry> previous;
};

ReportDeviceCaps capsAt(int dpi, double widthInches = 8.5, double heightInches = 11.0);
// A white image of the sheet at that resolution.
QImage whiteSheet(const ReportDeviceCaps& caps, double zoom = 100.0);
// The smallest rectangle holding every pixel that matches; empty when none does.
QRect boundsOf(const QImage& image, const std::function<bool(QRgb)>& match);
bool isRed(QRgb pixel);
// Records a Letter job of that many pages into the stream, each page with a one-inch black square
// an inch from the corner.
void recordSquarePages(QIODevice& stream, int pages);
bool isDark(QRgb pixel); // black or nearly: every channel low
// Silences Qt's warnings for the life of the object (damaged pictures complain while refused).
class QuietQt {
public:
    QuietQt();
    ~QuietQt();
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;

private:
    QtMessageHandler previous;
};

} // namespace reporttest
