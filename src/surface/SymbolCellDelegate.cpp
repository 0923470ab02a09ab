/*
 * Paints a symbol-picker cell by hand: a background and frame, then the text as the symbol-font
 * helper resolves it. When the helper has substituted another face, a small filled triangle in the
 * top-right corner marks the cell. When the resolved text is empty or starts with a non-printable
 * character, only the background and frame appear.
 */
#include "SymbolCellDelegate.h"

#include "platform/SymbolFonts.h"

#include <QPainter>

void SymbolCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    // The rectangle is shrunk by one pixel so the frame's right and bottom lines fall inside the
    // cell.
    const QRect r = option.rect.adjusted(0, 0, -1, -1);
    p->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    p->setPen(option.palette.color(QPalette::Midlight));
    p->drawRect(r);
    const QString text = index.data(Qt::DisplayRole).toString();
    const sw::DrawnText drawn = sw::drawnText(option.font, text);
    if (drawn.substituted) {
        const QPoint corner = r.topRight();
        p->setPen(Qt::NoPen);
        p->setBrush(selected ? option.palette.highlightedText() : option.palette.mid());
        // The triangle runs 5 pixels along the top edge and 5 down the right edge from the corner.
        p->drawPolygon(QPolygon({corner, corner + QPoint(-5, 0), corner + QPoint(0, 5)}));
    }
    // A control character has no picture in any font: the cell stays empty, never a box.
    const QList<uint> drawnCharacters = drawn.text.toUcs4();
    if (!drawnCharacters.isEmpty() && QChar::isPrint(char32_t(drawnCharacters.first()))) {
        p->setFont(drawn.font);
        p->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                           : option.palette.color(QPalette::Text));
        p->drawText(r, Qt::AlignCenter, drawn.text);
    }
    p->restore();
}
