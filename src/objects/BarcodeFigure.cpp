#include "BarcodeFigure.h"

#include "BarcodeSymbology.h"
#include "document/StoredFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// Bars are never made shorter than this many modules to fit a flat box: they stay scannable and
// the symbol shrinks instead.
constexpr double ShortestBars = 5.0;

bool turned(int rotation)
{
    return rotation == 90 || rotation == 270;
}

QSizeF unturned(const QSizeF& size, int rotation)
{
    return turned(rotation) ? size.transposed() : size;
}

} // namespace

BarcodeFigure::BarcodeFigure(const BarcodeOptions& asked, const QSizeF& box, double moduleSize, bool snap)
    : box(box), snap(snap)
{
    BarcodeOptions options = asked;
    options.barHeight = 0.0;
    symbol = BarcodeSymbol::encode(options);
    if (!symbol.valid() || box.isEmpty()) return;
    const BarcodeSymbology* family = BarcodeSymbology::find(options.symbology);
    const QSizeF room = unturned(box, options.rotation);
    const QSizeF natural = unturned(symbol.size(), options.rotation);
    // Texts and quiet zones above and below the bars, which do not grow with them.
    const double around = natural.height() - symbol.barHeight();
    if (moduleSize > 0.0) {
        scale = snap ? std::max(1.0, std::round(moduleSize)) : moduleSize;
    } else if (family->matrix) {
        scale = std::min(box.width() / symbol.size().width(), box.height() / symbol.size().height());
    } else {
        scale = std::min(room.width() / natural.width(), room.height() / (around + ShortestBars));
    }
    // Fitted modules of a few dots each are cut to whole dots, so every bar of one width prints
    // alike; below two dots that would shrink the symbol too much.
    if (moduleSize <= 0.0 && snap && scale >= 2.0) scale = std::floor(scale);
    if (!family->matrix && scale > 0.0) {
        options.barHeight = std::max(ShortestBars, room.height() / scale - around);
        const BarcodeSymbol tall = BarcodeSymbol::encode(options);
        if (tall.valid()) symbol = tall;
    }
    const QSizeF drawn = symbol.size() * scale;
    origin = QPointF((box.width() - drawn.width()) / 2.0, (box.height() - drawn.height()) / 2.0);
    if (snap) origin = QPointF(std::round(origin.x()), std::round(origin.y()));
}

QRectF BarcodeFigure::SymbolRect() const
{
    return QRectF(origin, symbol.size() * scale);
}

QPointF BarcodeFigure::device(const QPointF& modules) const
{
    return origin + modules * scale;
}

QRectF BarcodeFigure::device(const QRectF& modules) const
{
    QRectF r(device(modules.topLeft()), device(modules.bottomRight()));
    if (snap)
        r = QRectF(QPointF(std::round(r.left()), std::round(r.top())),
                   QPointF(std::round(r.right()), std::round(r.bottom())));
    return r;
}

void BarcodeFigure::paint(QPainter& p, const Look& look) const
{
    if (!symbol.valid()) return;
    p.save();
    // A symbol of fixed modules larger than its box is cut at the box, on paper as on the screen.
    p.setClipRect(QRectF(QPointF(0, 0), box), Qt::IntersectClip);
    // Bars are drawn crisp on every device: a scanner reads edges, and grey edges of modules a
    // pixel or two wide on the screen only blur them. Hexagons and rings are smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!look.transparent) p.fillRect(SymbolRect(), look.background);
    p.setPen(Qt::NoPen);
    p.setBrush(look.foreground);
    // All bars in one call: one list of rectangles on the page instead of hundreds of fills (a QR
    // code has that many).
    std::vector<QRectF> bars;
    bars.reserve(symbol.rectangles.size());
    for (const QRectF& r : symbol.rectangles)
        bars.push_back(device(r));
    p.drawRects(bars.data(), int(bars.size()));
    p.setRenderHint(QPainter::Antialiasing, !snap);
    for (const BarcodeSymbol::Hexagon& h : symbol.hexagons) {
        QPolygonF hexagon;
        const double radius = h.diameter * scale / 2.0;
        for (int corner = 0; corner < 6; ++corner) {
            const double angle = (corner * 60.0 + 90.0 + h.rotation) * M_PI / 180.0;
            hexagon << device(h.centre) + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        p.drawPolygon(hexagon);
    }
    for (const BarcodeSymbol::Circle& c : symbol.circles) {
        const QColor colour = c.background ? look.background : look.foreground;
        const double radius = c.diameter * scale / 2.0;
        if (c.ring > 0.0) {
            p.setPen(QPen(colour, c.ring * scale));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
        }
        p.drawEllipse(device(c.centre), radius, radius);
    }
    for (const BarcodeSymbol::Text& t : symbol.texts)
        paintText(p, look, t);
    p.restore();
}

void BarcodeFigure::paintText(QPainter& p, const Look& look, const BarcodeSymbol::Text& t) const
{
    QFont font = look.font;
    // No face is drawn larger than any other text of the program draws it (a hostile box).
    font.setPixelSize(int(std::clamp(std::lround(t.size * scale), 1L, long(StoredFont::MaxDrawnPixels))));
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(t.text);
    // A text wider than the room the library gave it is narrowed to that room.
    if (t.width > 0.0 && width > t.width * scale) {
        font.setStretch(std::max(1, int(100.0 * t.width * scale / width)));
        width = QFontMetricsF(font).horizontalAdvance(t.text);
    }
    const double x = t.alignment == 1 ? 0.0 : t.alignment == 2 ? -width : -width / 2.0;
    p.save();
    p.translate(device(t.baseline));
    p.rotate(t.rotation);
    p.setFont(font);
    p.setPen(look.textColor);
    p.drawText(QPointF(x, 0.0), t.text);
    p.restore();
}

void BarcodeFigure::paintError(QPainter& p, const QSizeF& box, const QString& reason, double unitsPerPixel)
{
    p.save();
    const double px = std::max(0.01, unitsPerPixel);
    const QRectF r(QPointF(0, 0), box);
    const QColor red(190, 0, 0);
    p.fillRect(r, QColor(255, 236, 236));
    p.fillRect(r, QBrush(QColor(240, 170, 170), Qt::BDiagPattern));
    p.setPen(QPen(red, 2 * px));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(px, px, -px, -px));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, int(std::clamp(box.height() / px / 6.0, 6.0, 13.0) * px)));
    font.setBold(true);
    p.setFont(font);
    const QRectF inside = r.adjusted(5 * px, 4 * px, -5 * px, -4 * px);
    const QString message = QStringLiteral("Barcode error: ") + reason;
    const QRectF used = p.boundingRect(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
    p.fillRect(used.intersected(inside), QColor(255, 236, 236));
    p.setPen(red);
    p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
    p.restore();
}
