#pragma once
// Where each label of a sheet lies when printed, in inches from the paper's top-left corner: the
// layout's margins and pitches with the printer nudges added (to a copy: the design's layout stays
// as it is), then the half offsets of the right-hand columns and lower rows. Kept apart from the
// printing loop so the arithmetic can be checked as numbers.
#include "document/LabelLayout.h"
#include "platform/PrinterNudges.h"

#include <QPointF>

class SheetGrid {
public:
    SheetGrid(const LabelLayout& layout, const sw::PrinterNudges& nudges);

    // The layout with the nudges applied; the half offsets are copied unchanged.
    const LabelLayout& Layout() const { return nudged; }
    int Across() const { return nudged.LabelsAcross; }
    int Down() const { return nudged.LabelsDown; }
    // Across x down; 0 for a grid without rows or columns. 64-bit: a damaged file may hold anything.
    qint64 PositionCount() const;
    // Row-major index of a 0-based column and row.
    qint64 PositionIndex(int column, int row) const { return qint64(row) * Across() + column; }

    // Whether no two labels of the sheet overlap (the nudged pitches at least the label's size).
    bool LabelsApart() const;

    // Top-left corner of the label in 0-based column and row.
    QPointF LabelCorner(int column, int row) const;

private:
    LabelLayout nudged;
};
