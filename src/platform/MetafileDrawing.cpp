#include "MetafileDrawing.h"

#include "IsolatedRun.h"
#include "LittleEndian.h"
#include "WindowsMetafile.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <emf2svg.h>

namespace sw {

using namespace le;

namespace {

constexpr uint32_t extTextOutA = 83, extTextOutW = 84, gdiComment = 70;
constexpr uint32_t glyphIndexOption = 0x10;

// Text given as glyph numbers makes the converter look the font up through fontconfig and then
// shut fontconfig down under the program's own feet, which ends the process. Such texts become
// comment records of the same size: the rest of the picture still draws. Records are walked the
// way the converter walks them, by each record's own size.
void dropGlyphIndexTexts(QByteArray& emf)
{
    for (qsizetype at = 0; emf.size() - at >= 8;) {
        const uint32_t type = u32(emf, at), size = u32(emf, at + 4);
        if (size < 8 || size > uint64_t(emf.size() - at)) return;
        if ((type == extTextOutA || type == extTextOutW) && size >= 56 &&
            (u32(emf, at + 52) & glyphIndexOption)) {
            qToLittleEndian(gdiComment, emf.data() + at);
            qToLittleEndian(uint32_t(size - 12), emf.data() + at + 8);
        }
        at += size;
    }
}

} // namespace

QByteArray svgFromEnhancedMetafile(const QByteArray& emf)
{
    if (!isEnhancedMetafile(emf)) return {};
    QByteArray input = emf; // the converter takes a writable buffer
    dropGlyphIndexTexts(input);
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    // Files with the newer records carry the classic ones too, which the converter draws best.
    options.emfplus = false;
    options.svgDelimiter = true;
    // The converter trusts the records it is given more than a file from anywhere deserves: it
    // runs in a child process, so a damaged file costs its picture, never the program.
    const std::optional<QByteArray> svg = runIsolated([&input, &options] {
        char* out = nullptr;
        size_t length = 0;
        const int done = emf2svg(input.data(), size_t(input.size()), &out, &length, &options);
        QByteArray result = done && out ? QByteArray(out, qsizetype(length)) : QByteArray();
        free(out);
        return result;
    });
    return svg.value_or(QByteArray());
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
