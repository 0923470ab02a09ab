#pragma once
// The stock pictures the design panel can show behind a design: one drawing per stock that has an
// ArtName, each a single label of that stock at its true proportions, kept as SVG in the program's
// resources under the ArtName in capitals (":/art/AV5196.svg").
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class StockArt {
public:
    // The ArtName up to its first "." (all of it without one), in capitals: "av5196.bmp" -> "AV5196".
    static QString resourceName(const QString& artName);
    static QString resourcePath(const QString& artName);
    static bool exists(const QString& artName);
    // Every picture the program carries, by resource name, sorted.
    static QStringList names();
    // The drawing's own size in inches (its view box is in hundredths of an inch); empty when unknown.
    static QSizeF sizeInches(const QString& artName);

    // The picture stretched over the whole image, on white; a null image for an unknown name or an
    // empty size.
    static QImage render(const QString& artName, QSize size);
    // What the design panel shows: every pixel of the rendering that is not white becomes silver
    // (192, 192, 192), the rest stays white. The faint fringe that smoothing leaves around lines
    // and text (all channels 224 or more) counts as white.
    static QImage renderSilver(const QString& artName, QSize size);
};
