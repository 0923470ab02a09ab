#include "SurfacePrinter.h"

#include "platform/Arithmetic.h"
#include "platform/PictureFile.h"
#include "report/TBaseReport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace surfaceprint {

namespace {

qint64 colorCountOverride = 0;

// The tile indices from `first` whose tiles [origin + i * tile, + tile) meet [0, limit).
struct TileRange {
    qint64 first = 0, last = -1; // inclusive
};

TileRange tilesOnSheet(int origin, int tile, qint64 count, qint64 limit)
{
    TileRange r;
    r.first = std::max<qint64>(0, (-qint64(origin) - tile) / tile);
    r.last = std::min<qint64>(count - 1, (limit - origin) / tile + 1);
    return r;
}

void printComposed(TBaseReport& report, const PrinterBox& box, const QImage& picture, QSize tile)
{
    const QSize size(box.right - box.left + 1, box.bottom - box.top + 1);
    QImage composed(size, QImage::Format_RGB32);
    composed.fill(Qt::white);
    {
        QPainter p(&composed);
        p.fillRect(composed.rect(), QBrush(tile == picture.size() ? picture : picture.scaled(tile)));
    }
    const double dx = report.XDPI(), dy = report.YDPI();
    report.PrintBitmapRect(box.left / dx, box.top / dy, box.right / dx, box.bottom / dy, composed);
}

} // namespace

qint64 screenColorCount()
{
    if (colorCountOverride > 0) return colorCountOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 0;
    if (depth <= 0 || depth > 62) return 256;
    return qint64(1) << depth;
}

void setScreenColorCountForTests(qint64 count)
{
    colorCountOverride = count;
}

void printBitmap(TBaseReport& report, const PrinterBox& box, const QImage& picture, double scaleX,
                 double scaleY, bool previewRun, qint64 colorCount)
{
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) return;
    const QSize tile(std::max(1, sw::rnd(picture.width() * scaleX)),
                     std::max(1, sw::rnd(picture.height() * scaleY)));
    const qint64 w = qint64(box.right) - box.left, h = qint64(box.bottom) - box.top;
    if (w < 0 || h < 0) return;
    if (previewRun && colorCount <= 256 && (w + 1) * (h + 1) <= sw::MaxPicturePixels)
        return printComposed(report, box, picture, tile);

    const double dx = report.XDPI(), dy = report.YDPI();
    const qint64 across = (w + tile.width() - 1) / tile.width() + 1;
    const qint64 down = (h + tile.height() - 1) / tile.height() + 1;
    const TileRange xs = tilesOnSheet(box.left, tile.width(), across, std::llround(report.PageWidth() * dx));
    const TileRange ys = tilesOnSheet(box.top, tile.height(), down, std::llround(report.PageHeight() * dy));
    for (qint64 j = ys.first; j <= ys.last; ++j) {
        const qint64 y = j * tile.height();
        if (y >= h + tile.height()) break;
        for (qint64 i = xs.first; i <= xs.last; ++i) {
            const qint64 x = i * tile.width();
            if (x >= w + tile.width()) break;
            const double left = (box.left + x) / dx, top = (box.top + y) / dy;
            report.PrintBitmapRect(left, top, left + tile.width() / dx + 0.01,
                                   top + tile.height() / dy + 0.01, picture);
        }
    }
}

void printGradient(TBaseReport& report, const PrinterBox& box, const GradientBands& bands, QPoint printable)
{
    const int wd = box.right - box.left + 1;
    const int hd = box.bottom - box.top + 1 + sw::trunc(0.25 * report.YDPI());
    report.SetPen(sw::clBlack, psSolid, -1, pmCopy);
    for (int i = 0; i < GradientBands::Count; ++i) {
        const QRect band =
            bands.band(i, QSize(wd, hd)).translated(box.left - printable.x(), box.top - printable.y());
        report.SetBrush(bands.colorOf(i), bsSolid);
        report.FillRect(band);
    }
}

} // namespace surfaceprint
