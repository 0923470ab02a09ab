/*
 * Puts surfaces on paper through the report canvas. printBitmap tiles a texture. On a preview
 * whose screen shows few colours it composes the tiles into one bitmap; otherwise it prints only
 * the tiles on the sheet, and doubles a small texture until their number is small enough.
 * printGradient fills the 256 bands with the canvas brush. GradientPicture caches a strip one dot
 * wide, which printGradientPicture stretches over the box.
 */
#include "SurfacePrinter.h"

#include "platform/Arithmetic.h"
#include "report/TBaseReport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace surfaceprint {

namespace {

// Zero leaves the answer to the screen; setScreenColorCountForTests sets it.
qint64 colorCountOverride = 0;
// The number of tiles on a sheet that one object may print before its texture is doubled.
constexpr qint64 MaxTilesPerObject = 4096;
// A composed preview bitmap or a repeated texture stays within this many dots a side.
constexpr int MaxComposedSide = 4096;

// The tile indices from `first` whose tiles [origin + i * tile, + tile) meet [0, limit).
struct TileRange {
    qint64 first = 0, last = -1; // inclusive
};

TileRange tilesOnSheet(int origin, int tile, qint64 count, qint64 limit)
{
    TileRange r;
    // Integer division truncates towards zero, so the range can start one tile early or end one
    // tile late but never misses a tile on the sheet. With origin -250 and tile 100, first = 150 /
    // 100 = 1; tile 1 covers -150..-50, and tile 2 is the first on the sheet.
    r.first = std::max<qint64>(0, (-qint64(origin) - tile) / tile);
    r.last = std::min<qint64>(count - 1, (limit - origin) / tile + 1);
    return r;
}

// The picture repeated 2 x 2 times: the same surface in a quarter of the tiles.
QImage doubled(const QImage& picture)
{
    // Painting the picture as a brush from the origin fills all four quarters.
    QImage out(picture.width() * 2, picture.height() * 2, picture.format());
    QPainter p(&out);
    p.fillRect(out.rect(), QBrush(picture));
    return out;
}

void printComposed(TBaseReport& report, const PrinterBox& box, const QImage& picture, QSize tile,
                   QPointF origin)
{
    // Right and bottom are the last dots, so each side counts one more dot than its difference.
    const QSize size(box.right - box.left + 1, box.bottom - box.top + 1);
    QImage composed(size, QImage::Format_RGB32);
    composed.fill(Qt::white);
    {
        QPainter p(&composed);
        p.fillRect(composed.rect(), QBrush(tile == picture.size() ? picture : picture.scaled(tile)));
    }
    const double dx = report.XDPI(), dy = report.YDPI();
    // Dots are turned into inches by dividing by the printer's DPI, then moved by the printable
    // area's corner.
    report.PrintBitmapRect(origin.x() + box.left / dx, origin.y() + box.top / dy, origin.x() + box.right / dx,
                           origin.y() + box.bottom / dy, composed);
}

} // namespace

qint64 screenColorCount()
{
    if (colorCountOverride > 0) return colorCountOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 0;
    // An unknown depth or one too large to shift gives 256. A 24-bit screen gives 1 << 24 =
    // 16777216, so only screens of 8 bits or fewer take the composed path.
    if (depth <= 0 || depth > 62) return 256;
    return qint64(1) << depth;
}

void setScreenColorCountForTests(qint64 count)
{
    colorCountOverride = count;
}

void printBitmap(TBaseReport& report, const PrinterBox& box, const QImage& texture, double scaleX,
                 double scaleY, bool previewRun, qint64 colorCount, QPointF origin)
{
    if (texture.isNull() || texture.width() < 1 || texture.height() < 1) return;
    const qint64 w = qint64(box.right) - box.left, h = qint64(box.bottom) - box.top;
    if (w < 0 || h < 0) return;
    const auto tileOf = [&](const QImage& p) {
        // Each scaled side is rounded and kept at least 1 dot, so a tiny scale never gives a zero
        // tile.
        return QSize(std::max(1, sw::rnd(p.width() * scaleX)), std::max(1, sw::rnd(p.height() * scaleY)));
    };
    // The composed bitmap is built only while it stays within 4096 x 4096 dots.
    if (previewRun && colorCount <= 256 && (w + 1) * (h + 1) <= qint64(MaxComposedSide) * MaxComposedSide)
        return printComposed(report, box, texture, tileOf(texture), origin);

    const double dx = report.XDPI(), dy = report.YDPI();
    // The sheet's size in dots, used to drop tiles that fall off it.
    const qint64 sheetWidth = std::llround(report.PageWidth() * dx),
                 sheetHeight = std::llround(report.PageHeight() * dy);
    QImage picture = texture;
    QSize tile = tileOf(picture);
    TileRange xs, ys;
    for (;;) {
        // One extra tile across and down covers the far edge. w = 250 with tile 100 gives 3 + 1 =
        // 4 tiles.
        const qint64 across = (w + tile.width() - 1) / tile.width() + 1;
        const qint64 down = (h + tile.height() - 1) / tile.height() + 1;
        xs = tilesOnSheet(box.left, tile.width(), across, sheetWidth);
        ys = tilesOnSheet(box.top, tile.height(), down, sheetHeight);
        const qint64 count =
            std::max<qint64>(0, xs.last - xs.first + 1) * std::max<qint64>(0, ys.last - ys.first + 1);
        // A tiny texture over a large box: whole copies of it share a tile, so that a sheet never
        // takes more than a few thousand drawings per object.
        if (count <= MaxTilesPerObject || picture.width() * 2 > MaxComposedSide ||
            picture.height() * 2 > MaxComposedSide)
            break;
        picture = doubled(picture);
        tile = tileOf(picture);
    }
    for (qint64 j = ys.first; j <= ys.last; ++j) {
        // Tile positions are offsets from the box's corner, and i and j index from that corner
        // too.
        const qint64 y = j * tile.height();
        for (qint64 i = xs.first; i <= xs.last; ++i) {
            const qint64 x = i * tile.width();
            const double left = origin.x() + (box.left + x) / dx, top = origin.y() + (box.top + y) / dy;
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

const QImage& GradientPicture::picture(int dir, TColor a, TColor b, QSize dots)
{
    const GradientBands bands = GradientBands::forDirection(dir, a, b);
    // The strip is one dot across the bands, and its length is kept within 1..MaxLength. The
    // printer stretches it over the box.
    const QSize wanted = bands.vertical() ? QSize(1, std::clamp(dots.height(), 1, MaxLength))
                                          : QSize(std::clamp(dots.width(), 1, MaxLength), 1);
    // The picture is reused only when the direction, both colours and the length are the same.
    if (!image.isNull() && dir == direction && a == from && b == to && wanted == size) return image;
    direction = dir;
    from = a;
    to = b;
    size = wanted;
    image = QImage(wanted, QImage::Format_RGB32);
    image.fill(Qt::white);
    bands.render(image);
    return image;
}

void printGradientPicture(TBaseReport& report, const PrinterBox& box, GradientPicture& picture, int direction,
                          TColor from, TColor to, QPointF origin)
{
    const double dx = report.XDPI(), dy = report.YDPI();
    // The box is widened and deepened by a quarter inch in dots: 150 dots at 600 DPI.
    const int wd = box.right - box.left + 1 + sw::trunc(0.25 * dx);
    const int hd = box.bottom - box.top + 1 + sw::trunc(0.25 * dy);
    // A box that is inverted by more than the quarter inch prints nothing.
    if (wd < 1 || hd < 1) return;
    const QImage& bands = picture.picture(direction, from, to, QSize(wd, hd));
    const double left = origin.x() + box.left / dx, top = origin.y() + box.top / dy;
    report.PrintBitmapRect(left, top, left + wd / dx, top + hd / dy, bands);
}

} // namespace surfaceprint
