#pragma once
// The rich-text engine a form shares among its rich-text labels: takes a label's RTF, lays it out
// for a page width in twips (word wrap on, no margins) and paints it, zoomed, into a rectangle of
// any painter (screen, recorded picture, printer), clipped to it. Documents are read and laid out
// once and kept for the last few texts, so printing a sheet of one design lays its text out once.
#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <list>
#include <memory>

class QPainter;
class QTextDocument;

class RichTextEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int CachedDocuments = 16;
    // A document's layout units: 96 to the inch, so 15 twips each.
    static constexpr double TwipsPerUnit = 15.0;

    explicit RichTextEngine(QObject* parent = nullptr);
    ~RichTextEngine() override;

    // The font of text that names none, and of new text in the editor.
    static QFont defaultFont();
    // A document ready for the engine or the editor: no margin, the default font.
    static void prepare(QTextDocument& document);

    // The document for `rtf`, laid out `widthTwips` wide.
    const QTextDocument& layout(const QByteArray& rtf, int widthTwips);
    // Paints the first `pageTwips` of the laid-out text at `scale` device units per layout unit,
    // with its top-left corner at `target`'s, clipped to `target`.
    void paint(QPainter& painter, const QByteArray& rtf, QSize pageTwips, double scale, const QRectF& target);

    // How many times a document was read and laid out (for the benchmark and tests).
    int layoutsMade() const { return layouts; }
    // The same over every engine of the run.
    static int totalLayouts();

private:
    struct Entry {
        QByteArray rtf;
        int widthTwips = 0;
        std::unique_ptr<QTextDocument> document;
    };
    std::list<Entry> cache; // most recently used first
    int layouts = 0;
};
