#include "MetafileDrawing.h"

#include "WindowsMetafile.h"

#include <QPainter>
#include <QSvgRenderer>
#include <emf2svg.h>

namespace sw {

QByteArray svgFromEnhancedMetafile(const QByteArray& emf)
{
    if (!isEnhancedMetafile(emf)) return {};
    QByteArray input = emf; // the converter takes a writable buffer
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.emfplus = true;
    options.svgDelimiter = true;
    char* out = nullptr;
    size_t length = 0;
    const int done = emf2svg(input.data(), size_t(input.size()), &out, &length, &options);
    QByteArray svg = done && out ? QByteArray(out, qsizetype(length)) : QByteArray();
    free(out);
    return svg;
}

MetafileDrawing::MetafileDrawing(const QByteArray& metafile)
{
    svgText = svgFromEnhancedMetafile(isEnhancedMetafile(metafile) ? metafile
                                                                   : enhancedFromPlaceableMetafile(metafile));
    if (svgText.isEmpty()) return;
    auto svg = std::make_unique<QSvgRenderer>(svgText);
    if (svg->isValid()) renderer = std::move(svg);
}

MetafileDrawing::~MetafileDrawing() = default;

void MetafileDrawing::draw(QPainter& painter, const QRectF& target) const
{
    if (renderer) renderer->render(&painter, target);
}

} // namespace sw
