/*
 * Reads RTF into a QTextDocument, lays it out at a width in twips and paints it scaled and clipped
 * into a rectangle. `layout` keeps up to CachedDocuments documents in a most-recently-used list
 * keyed by RTF bytes and width. `paint` always draws from that list, so repeated paints of one
 * text read and lay it out only once while it stays cached.
 */
#include "RichTextEngine.h"

#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace {

// Counts the layouts made by every engine together, unlike each engine's own `layouts`.
int layoutsOfTheRun = 0;

} // namespace

RichTextEngine::RichTextEngine(QObject* parent) : QObject(parent) {}

int RichTextEngine::totalLayouts()
{
    return layoutsOfTheRun;
}

RichTextEngine::~RichTextEngine() = default;

QFont RichTextEngine::defaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    return font;
}

void RichTextEngine::prepare(QTextDocument& document)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(defaultFont());
    document.setUndoRedoEnabled(false);
    // Unhinted advances: the lines break and the words stand where they will on paper, at any zoom.
    document.setUseDesignMetrics(true);
}

const QTextDocument& RichTextEngine::layout(const QByteArray& rtf, int widthTwips)
{
    // A hit needs the same width and the same bytes; it moves to the front so it is evicted last.
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->widthTwips == widthTwips && it->rtf == rtf) {
            cache.splice(cache.begin(), cache, it);
            return *cache.front().document;
        }
    auto document = std::make_unique<QTextDocument>();
    prepare(*document);
    RtfReader::read(rtf, *document);
    // Width in layout units: 4320 twips gives 288.
    document->setTextWidth(widthTwips / TwipsPerUnit);
    document->documentLayout(); // lays out now, once
    // size() needs the finished layout, so the layout cost is paid here, inside the cache miss.
    document->size();
    ++layouts;
    ++layoutsOfTheRun;
    cache.push_front({rtf, widthTwips, std::move(document)});
    // The least recently used document is dropped once the list passes CachedDocuments.
    if (cache.size() > CachedDocuments) cache.pop_back();
    return *cache.front().document;
}

void RichTextEngine::paint(QPainter& painter, const QByteArray& rtf, QSize pageTwips, double scale,
                           const QRectF& target)
{
    // An empty page or a non-positive scale draws nothing and touches no cache entry.
    if (pageTwips.isEmpty() || scale <= 0) return;
    const QTextDocument& document = layout(rtf, pageTwips.width());
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    // Scaling after the translation maps layout units to device units, with the text starting at
    // the target's corner.
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    // drawContents is not const, though drawing leaves the document as it is.
    const_cast<QTextDocument&>(document).drawContents(
        &painter, QRectF(0, 0, pageTwips.width() / TwipsPerUnit, pageTwips.height() / TwipsPerUnit));
    painter.restore();
}
