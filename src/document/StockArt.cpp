/*
 * Looks up, lists, measures and draws the SVG stock pictures held in the ":/art" resource
 * directory. Each public function that opens the resources calls registerStockArt first, and its
 * static local makes the registration happen on the first call only. Names map to paths through
 * resourceName, and render and renderSilver share draw, which paints one SVG over a white image of
 * the requested size.
 */
#include "StockArt.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The pictures are compiled into this library; a static library's resources register only when
// something names them.
static void registerStockArt()
{
    // The lambda runs once, when done is first initialised.
    static const bool done = [] {
        Q_INIT_RESOURCE(stockart);
        return true;
    }();
    (void)done;
}

QString StockArt::resourceName(const QString& artName)
{
    return artName.section(QLatin1Char('.'), 0, 0).toUpper();
}

QString StockArt::resourcePath(const QString& artName)
{
    return QStringLiteral(":/art/%1.svg").arg(resourceName(artName));
}

bool StockArt::exists(const QString& artName)
{
    registerStockArt();
    // An empty resource name, from an empty ArtName or one starting with ".", counts as missing
    // without a file check.
    return !resourceName(artName).isEmpty() && QFile::exists(resourcePath(artName));
}

QStringList StockArt::names()
{
    registerStockArt();
    QStringList out;
    for (const QString& file :
         QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        out.append(file.chopped(4));
    out.sort();
    return out;
}

QSizeF StockArt::sizeInches(const QString& artName)
{
    if (!exists(artName)) return {};
    QSvgRenderer svg(resourcePath(artName));
    // A view box of 400 by 200 gives 4 by 2 inches.
    return svg.viewBoxF().size() / 100.0;
}

namespace {
QImage draw(const QString& path, QSize size)
{
    QSvgRenderer svg(path);
    // An SVG that cannot be read gives a null image.
    if (!svg.isValid()) return {};
    // Format_RGB32 lets renderSilver read and write each pixel as a QRgb through scanLine.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is stretched over the whole image, so its proportions follow the requested size.
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
} // namespace

QImage StockArt::render(const QString& artName, QSize size)
{
    if (size.isEmpty() || !exists(artName)) return {};
    return draw(resourcePath(artName), size);
}

QImage StockArt::renderSilver(const QString& artName, QSize size)
{
    if (size.isEmpty() || !exists(artName)) return {};
    QImage image = draw(resourcePath(artName), size);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb silver = qRgb(192, 192, 192);
    // The drawings are smoothed; their faint edge pixels count as white, so outlines and text stay
    // as thin in silver as they are drawn.
    const auto nearWhite = [](QRgb c) { return qRed(c) >= 224 && qGreen(c) >= 224 && qBlue(c) >= 224; };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = nearWhite(line[x]) ? white : silver;
    }
    return image;
}
