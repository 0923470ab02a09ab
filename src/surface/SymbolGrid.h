#pragma once
// The symbol pickers' grid: one cell a character code, left to right and wrapping, drawn by
// SymbolCellDelegate, scrolling up and down only. Named "SymbolList", as the pickers' notes know it.
#include <QSize>

class QListWidget;
class QWidget;

QListWidget* makeSymbolGrid(QSize cell, int firstCode, int codeCount, QWidget* parent);
