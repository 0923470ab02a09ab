/*
 * Builds the grid as a static, wrapping list with one item per code, from firstCode up to
 * firstCode + codeCount - 1. Each item holds the character that sw::characterOfCode gives for its
 * code. The delegate does all the painting and is parented to the grid.
 */
#include "SymbolGrid.h"

#include "SymbolCellDelegate.h"
#include "platform/SymbolFonts.h"

#include <QListWidget>

QListWidget* makeSymbolGrid(QSize cell, int firstCode, int codeCount, QWidget* parent)
{
    auto* grid = new QListWidget(parent);
    grid->setObjectName(QStringLiteral("SymbolList"));
    grid->setFlow(QListView::LeftToRight);
    grid->setWrapping(true);
    grid->setMovement(QListView::Static);
    grid->setUniformItemSizes(true);
    grid->setGridSize(cell);
    grid->setItemDelegate(new SymbolCellDelegate(cell, grid));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int code = firstCode; code < firstCode + codeCount; ++code)
        grid->addItem(QString(sw::characterOfCode(code)));
    return grid;
}
