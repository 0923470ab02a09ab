#pragma once
// A stored metafile (enhanced, or Windows with its placeable header) made drawable: translated to
// SVG once and drawn as vectors by Qt's SVG renderer, so a printer or a PDF gets crisp outlines
// and text rather than screen pixels. A metafile that cannot be read draws nothing.
#include <QByteArray>
#include <QRectF>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace sw {

class MetafileDrawing {
public:
    explicit MetafileDrawing(const QByteArray& metafile);
    ~MetafileDrawing();
    MetafileDrawing(const MetafileDrawing&) = delete;
    MetafileDrawing& operator=(const MetafileDrawing&) = delete;

    bool isNull() const { return !renderer; }
    // The whole picture stretched into the target.
    void draw(QPainter& painter, const QRectF& target) const;
    // The SVG the drawing comes from; empty when the metafile could not be read.
    const QByteArray& svg() const { return svgText; }

private:
    QByteArray svgText;
    std::unique_ptr<QSvgRenderer> renderer;
};

// The SVG of an enhanced metafile; empty when it cannot be read.
QByteArray svgFromEnhancedMetafile(const QByteArray& emf);

} // namespace sw
