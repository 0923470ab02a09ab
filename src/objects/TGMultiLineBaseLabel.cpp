/*
 * Holds a label's text lines, font, alignment and word-wrap switch, and turns them into the lines
 * drawn on screen and on paper. Setters that change how the text breaks call rewrap, which only
 * marks the cached wrap dirty; WrappedLines redoes the wrap when that flag is set or when the
 * zoom, width or line count differs from the key the cache was made for. Wrapping always happens
 * in the zoom-1 font at the unzoomed width, while DrawLines paints each line in the zoomed font,
 * clipped to the box, and printing records the same drawing.
 */
#include "TGMultiLineBaseLabel.h"

#include "AlignmentMenu.h"
#include "VisibleText.h"
#include "document/PropertyFactories.h"
#include "platform/Arithmetic.h"
#include "platform/SymbolFonts.h"
#include "surface/CommonDialogs.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace {

// Shown where the block has no text at all, on screen and on paper.
const QString Placeholder = QStringLiteral("<blank>");

visibletext::Anchor anchorOf(TGMultiLineBaseLabel::TAlignment alignment)
{
    // Right and center map to their anchors; left, and any other value, maps to Start.
    switch (alignment) {
    case TGMultiLineBaseLabel::taRightJustify:
        return visibletext::Anchor::End;
    case TGMultiLineBaseLabel::taCenter:
        return visibletext::Anchor::Middle;
    case TGMultiLineBaseLabel::taLeftJustify:
        break;
    }
    return visibletext::Anchor::Start;
}

// One typed line broken at `width`, adding to `out` until it holds `maxLines` lines. Only the
// start of the line that those lines can hold is laid out.
void wrapOne(const QString& line, const QFont& font, int width, int maxLines, QStringList& out)
{
    // room allows, for each line still wanted, four characters per pixel of width plus 64: for
    // width 100 with 3 lines left, 3 × 464 = 1392 characters. A negative width counts as 0.
    const qsizetype room = qsizetype(maxLines - out.size()) * (4 * qsizetype(std::max(width, 0)) + 64);
    const QString text = line.left(room);
    // An empty typed line still yields one empty line, so blank lines keep their place.
    if (text.isEmpty()) {
        out << QString();
        return;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks at blanks, and inside a word only when the word alone is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid() && out.size() < maxLines;
         row = layout.createLine()) {
        row.setLineWidth(width);
        QString piece = text.mid(row.textStart(), row.textLength());
        // The blanks at a break belong to no line: they would push right-aligned text off the edge.
        if (row.textStart() + row.textLength() < text.size())
            piece = TGGraphicControl::TrimRightSpaces(piece);
        out << piece;
    }
    layout.endLayout();
}

} // namespace

TGMultiLineBaseLabel::TGMultiLineBaseLabel(QObject* owner) : TGGraphicControl(owner)
{
    font.Name = QStringLiteral("Arial");
    font.Color = sw::clBlack;
    font.setPointSize(10);
    setInitialSize(190, 33);
}

const PropertyTable& TGMultiLineBaseLabel::properties()
{
    using C = TGMultiLineBaseLabel;
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::strings<C>("Items", &C::Items, &C::SetItems),
        props::boolean("AutoSize", &C::AutoSize, &C::SetAutoSize),
        props::enumeration("Alignment", &C::Alignment, &C::SetAlignment, taLeftJustify),
        props::font<C>("Font", &C::Font, &C::SetFont),
        props::boolean("WordWrap", &C::WordWrap, &C::SetWordWrap, false),
    });
    return table;
}

void TGMultiLineBaseLabel::SetItems(const QStringList& value)
{
    if (value == items) return;
    items = value;
    rewrap();
}

void TGMultiLineBaseLabel::SetAlignment(TAlignment value)
{
    // Out-of-range numbers are ignored, so a bad stored value keeps the previous alignment.
    if (value == alignment || value < taLeftJustify || value > taCenter) return;
    alignment = value;
    Invalidate();
}

void TGMultiLineBaseLabel::SetFont(const StoredFont& value)
{
    if (value == font) return;
    font = value;
    rewrap();
}

void TGMultiLineBaseLabel::SetWordWrap(bool value)
{
    if (value == wordWrap) return;
    wordWrap = value;
    rewrap();
}

void TGMultiLineBaseLabel::rewrap()
{
    // The wrap itself waits for the next WrappedLines call.
    wrapDirty = true;
    Invalidate();
}

int TGMultiLineBaseLabel::lineLeft(TAlignment alignment, int boxWidth, int lineWidth)
{
    switch (alignment) {
    case taRightJustify:
        return boxWidth - lineWidth - 1;
    case taCenter:
        return boxWidth / 2 - lineWidth / 2 + 1;
    case taLeftJustify:
        break;
    }
    return 0;
}

QStringList TGMultiLineBaseLabel::wrap(const QStringList& lines, const QFont& font, int width, int maxLines)
{
    // Compiled once; "\r\n" comes first so that a CR LF pair counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList out;
    for (const QString& typed : lines) {
        // Stops as soon as the cap is reached, so later items are never split or laid out.
        if (out.size() >= maxLines) break;
        // A line break stored inside a line starts a new line too.
        for (const QString& line : typed.split(lineBreak)) {
            if (out.size() >= maxLines) break;
            wrapOne(line, font, width, maxLines, out);
        }
    }
    return out;
}

int TGMultiLineBaseLabel::unzoomed(int pixels) const
{
    // A zoom of zero or below counts as 1; 150 pixels at zoom 1.5 gives 100.
    return sw::rnd(pixels / double(Zoom() > 0 ? Zoom() : 1.0f));
}

QFont TGMultiLineBaseLabel::zoomedFont() const
{
    return font.toQFont(Zoom());
}

int TGMultiLineBaseLabel::LineHeight() const
{
    return QFontMetrics(zoomedFont()).height();
}

int TGMultiLineBaseLabel::visibleLineCount() const
{
    // Lines are drawn at the zoomed height; wrapped at zoom 1, where the box holds as many.
    const int zoomed = Height() / std::max(1, LineHeight());
    const int plain = unzoomed(Height()) / std::max(1, QFontMetrics(font.toQFont(1.0f)).height());
    return std::max(zoomed, plain) + 1;
}

TGMultiLineBaseLabel::WrapKey TGMultiLineBaseLabel::wrapKey() const
{
    // One line more than can show: enough to tell a single line from several.
    return {Zoom(), Width(), visibleLineCount() + 1};
}

void TGMultiLineBaseLabel::WrapLines()
{
    // While wrap is off, the old cache and its dirty flag stay as they are.
    if (!wordWrap) return;
    // Broken as on paper, at zoom 1, whatever the zoom: the panel shows the lines that print.
    const WrapKey key = wrapKey();
    const int width = unzoomed(Width());
    // The shown lines, capped at key.lines, are broken at the unzoomed width in the zoom-1 font.
    wrapped = wrap(ShownLines(items, key.lines), font.toQFont(1.0f), width, key.lines);
    // Storing the key lets WrappedLines skip the work until zoom, width or visible line count
    // changes.
    wrappedFor = key;
    wrapDirty = false;
}

QStringList TGMultiLineBaseLabel::WrappedLines()
{
    if (!wordWrap) return {};
    if (wrapDirty || wrappedFor != wrapKey()) WrapLines();
    return wrapped;
}

QStringList TGMultiLineBaseLabel::textLines()
{
    // Without wrap, the shown items are capped at one line more than can show.
    return wordWrap ? WrappedLines() : ShownLines(items, visibleLineCount() + 1);
}

QStringList TGMultiLineBaseLabel::DrawnLines()
{
    QStringList lines = textLines();
    // No lines at all give the placeholder alone; a single blank line keeps its row and the
    // placeholder follows on the second row.
    if (lines.isEmpty())
        lines << Placeholder;
    else if (lines.size() == 1 && TrimSpaces(lines.first()).isEmpty())
        lines << Placeholder;
    // Only the rows the box can show, counting the partly visible one, are kept.
    return lines.mid(0, visibleLineCount());
}

void TGMultiLineBaseLabel::FitToText()
{
    const QFont f = zoomedFont();
    const QFontMetrics fm(f);
    // Wraps every typed item with no cap, since the box's new height comes from the full line
    // count.
    const QStringList lines =
        wordWrap ? wrap(items, font.toQFont(1.0f), unzoomed(Width()), MaxCoordinate) : items;
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest,
                          fm.horizontalAdvance(visibletext::part(line, MaxCoordinate, anchorOf(alignment))));
    // At least one line high even with no text; the count and the height are capped at
    // MaxCoordinate so a huge text cannot overflow.
    const int count = std::max<qsizetype>(1, std::min<qsizetype>(lines.size(), MaxCoordinate));
    const int height = int(std::min<qint64>(qint64(fm.height()) * count, MaxCoordinate));
    // The width only grows to the widest line and never shrinks.
    SetBounds(Left(), Top(), std::max(Width(), std::min(widest, MaxCoordinate)), height);
    // The new size changes the wrap key; rewrap also marks the cache dirty and repaints.
    rewrap();
}

void TGMultiLineBaseLabel::DrawLines(QPainter& painter)
{
    const QFont f = zoomedFont();
    const QFontMetrics fm(f);
    const int h = fm.height();
    painter.save();
    // Intersected with any clip already set, so text never spills outside the box.
    painter.setClipRect(QRect(0, 0, Width(), Height()), Qt::IntersectClip);
    painter.setFont(f);
    painter.setPen(sw::toQColor(font.Color));
    painter.setBrush(Qt::NoBrush);
    const QStringList lines = DrawnLines();
    for (int i = 0; i < lines.size(); ++i) {
        // A Windows symbol font draws through its table where this computer lacks the face.
        const sw::DrawnText shown =
            sw::drawnText(f, visibletext::part(lines[i], Width(), anchorOf(alignment)));
        painter.setFont(shown.font);
        // Measured with the font actually drawn, since drawnText may swap the font for a symbol
        // table.
        const int x = lineLeft(alignment, Width(), QFontMetrics(shown.font).horizontalAdvance(shown.text));
        // Row i's baseline sits one ascent below its top, at i line heights down.
        painter.drawText(QPoint(x, i * h + fm.ascent()), shown.text);
    }
    painter.restore();
}

void TGMultiLineBaseLabel::MergeRecordChanged()
{
    // A new record can change merged text, so the wrap is redone on next use; no repaint is
    // requested here.
    wrapDirty = true;
}

void TGMultiLineBaseLabel::Paint(QPainter& painter)
{
    DrawLines(painter);
}

void TGMultiLineBaseLabel::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // Printing replays the screen drawing, so paper shows the same lines, clip and alignment.
    printRecorded(Report, XOffset, YOffset, [this](QPainter& painter) { DrawLines(painter); });
}

void TGMultiLineBaseLabel::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Font"), this, &TGMultiLineBaseLabel::ChooseFont);
    addAlignmentMenu(
        m, *this, [this](int value) { SetAlignment(TAlignment(value)); }, [this] { return int(alignment); });
}

void TGMultiLineBaseLabel::ChooseFont()
{
    // A cancelled dialog changes nothing and does not mark the design changed.
    if (const auto chosen = sw::chooseFont(font)) {
        SetFont(*chosen);
        // A font the user chose is work: closing must not lose it without asking.
        NotifyChanged();
    }
}
