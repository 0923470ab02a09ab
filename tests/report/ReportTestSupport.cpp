/*
 * SpyReport turns each device hook of TBaseReport into one text line appended to its log, so a
 * test can compare the exact order of job, page and drawing calls. At each job start it reinstalls
 * the capabilities the test chose with useCaps. The free helpers build device capabilities, make a
 * white sheet image that matches them, and find the bounding box of matching pixels, which tests
 * use for position checks. QuietQt swaps Qt's message handler for a silent one for its lifetime
 * and puts the previous one back. recordSquarePages drives a TReportFiler to record a small Letter
 * job into a stream.
 */
#include "ReportTestSupport.h"

#include "platform/Arithmetic.h"
#include "report/TReportFiler.h"

namespace reporttest {

void SpyReport::deviceBeginJob()
{
    // The throw comes before the capabilities are applied or "begin" is logged, so the log shows
    // that the job never started.
    if (failToBegin) throw ReportError(QStringLiteral("cannot begin"));
    // Reapplying on every job start keeps the resolution and page that useCaps set in force for
    // this job.
    setDeviceCaps(caps);
    log << QStringLiteral("begin");
}

void SpyReport::devicePageStarted()
{
    // The line reads, for example, "page 2" or, for a page the base marks as skipped, "page 3
    // skipped".
    log << QStringLiteral("page %1%2").arg(CurrentPage()).arg(PageSkipped() ? " skipped" : "");
}

void SpyReport::devicePageEnded()
{
    log << QStringLiteral("end page");
}

void SpyReport::deviceEndJob(bool aborted)
{
    log << (aborted ? QStringLiteral("end aborted") : QStringLiteral("end"));
}

void SpyReport::drawShape(ReportShape shape, const QRectF& box, const QSizeF& corner)
{
    // The shape is logged as its enum value, then the box's edges and the corner size, so tests
    // can match exact inch geometry.
    log << QStringLiteral("shape %1 %2,%3-%4,%5 %6x%7")
               .arg(int(shape))
               .arg(box.left())
               .arg(box.top())
               .arg(box.right())
               .arg(box.bottom())
               .arg(corner.width())
               .arg(corner.height());
}

void SpyReport::drawMoveTo(const QPointF& at)
{
    log << QStringLiteral("move %1,%2").arg(at.x()).arg(at.y());
}

void SpyReport::drawLineTo(const QPointF& to)
{
    log << QStringLiteral("line %1,%2").arg(to.x()).arg(to.y());
}

// Only the number of points is logged, not their positions.
void SpyReport::drawPolygon(const QPolygon& pixels)
{
    log << QStringLiteral("polygon %1").arg(pixels.size());
}

void SpyReport::drawBitmapRect(const QRectF&, const QImage&)
{
    log << QStringLiteral("bitmap");
}

void SpyReport::drawStretched(const QRect&, const QImage&)
{
    log << QStringLiteral("stretch image");
}

void SpyReport::drawStretched(const QRect&, const QPicture&)
{
    log << QStringLiteral("stretch picture");
}

void SpyReport::drawText(const QPointF& baseline, const QString& text)
{
    log << QStringLiteral("text %1,%2 %3").arg(baseline.x()).arg(baseline.y()).arg(text);
}

void SpyReport::drawFillRect(const QRect&)
{
    log << QStringLiteral("fill");
}

void SpyReport::regionCreate(ReportShape shape, const QRectF&, const QSizeF&)
{
    log << QStringLiteral("region %1").arg(int(shape));
}

void SpyReport::regionCreatePolygon(const QPolygon&)
{
    log << QStringLiteral("polygon region");
}

void SpyReport::regionChange(RegionOp op)
{
    log << QStringLiteral("region op %1").arg(int(op));
}

void SpyReport::pathChange(PathOp op)
{
    log << QStringLiteral("path op %1").arg(int(op));
}

ReportDeviceCaps capsAt(int dpi, double widthInches, double heightInches)
{
    ReportDeviceCaps caps;
    caps.xdpi = caps.ydpi = dpi;
    caps.pageWidth = widthInches;
    caps.pageHeight = heightInches;
    return caps;
}

QImage whiteSheet(const ReportDeviceCaps& caps, double zoom)
{
    // zoom is a percentage. For example, Letter at 96 dpi and zoom 100 gives 8.5*96 = 816 by 11*96
    // = 1056 pixels, rounded with sw::rnd.
    QImage image(sw::rnd(caps.pageWidth * caps.xdpi * zoom / 100.0),
                 sw::rnd(caps.pageHeight * caps.ydpi * zoom / 100.0), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QRect boundsOf(const QImage& image, const std::function<bool(QRgb)>& match)
{
    // The box starts inverted, with left and top past the image and right and bottom at -1, so the
    // first match sets all four edges.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right stays -1 only when nothing matched, which gives a null QRect. The two-point QRect
    // includes both corners, so its width is right-left+1.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isRed(QRgb pixel)
{
    // This accepts nearly pure red: a strong red channel with weak green and blue.
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// qInstallMessageHandler returns the handler it replaces, and the destructor reinstalls it.
QuietQt::QuietQt()
    : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
{
}

QuietQt::~QuietQt()
{
    qInstallMessageHandler(previous);
}

void recordSquarePages(QIODevice& stream, int pages)
{
    // The stream is opened for both reading and writing, so the test can read back what the filer
    // wrote.
    stream.open(QIODevice::ReadWrite);
    TReportFiler filer;
    filer.SetStream(&stream);
    filer.SetPaperSize(ReportPaper::Letter, 0, 0);
    filer.OnPrintPage = [pages](TBaseReport& r) {
        r.SetBrush(sw::clBlack, bsSolid);
        r.Rectangle(1, 1, 2, 2);
        // Returning false ends the job, so exactly pages pages are recorded. For example, pages =
        // 3 continues after pages 1 and 2 and stops after page 3. For pages of 1 or less, one page
        // is still drawn, because the callback runs on page 1 before it returns.
        return r.CurrentPage() < pages;
    };
    filer.Execute();
}

} // namespace reporttest
