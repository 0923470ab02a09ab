#pragma once
// Draws one cell of the symbol picker: the character in the list's font, or the same symbol in a
// substitute face where this computer's font lacks it (then a small mark in the cell's corner);
// a code with no symbol stays an empty cell.
#include <QStyledItemDelegate>

class SymbolCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SymbolCellDelegate(QSize cell, QObject* parent = nullptr) : QStyledItemDelegate(parent), cell(cell) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return cell; }

private:
    QSize cell;
};
