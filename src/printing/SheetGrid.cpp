#include "SheetGrid.h"

SheetGrid::SheetGrid(const LabelLayout& layout, const sw::PrinterNudges& nudges) : nudged(layout)
{
    constexpr double step = sw::PrinterNudges::InchesPerStep;
    nudged.TopMargin += nudges.TopMargin * step;
    nudged.LeftMargin += nudges.LeftMargin * step;
    nudged.VerticalPitch += nudges.VerticalSpacing * step;
    nudged.HorizontalPitch += nudges.HorizontalSpacing * step;
}

qint64 SheetGrid::PositionCount() const
{
    if (Across() < 1 || Down() < 1) return 0;
    return qint64(Across()) * Down();
}

bool SheetGrid::LabelsApart() const
{
    // Half offsets only move the second half further away.
    return (Across() <= 1 || nudged.HorizontalPitch >= nudged.LabelWidth) &&
           (Down() <= 1 || nudged.VerticalPitch >= nudged.LabelHeight);
}

QPointF SheetGrid::LabelCorner(int column, int row) const
{
    QPointF corner = nudged.labelPosition(column, row);
    // A negative or zero offset shifts nothing; with an odd count the middle column (or row)
    // belongs to the second half.
    if (nudged.RightHalfOffset > 0 && nudged.isRightHalfColumn(column + 1))
        corner.rx() += nudged.RightHalfOffset;
    if (nudged.LowerHalfOffset > 0 && nudged.isLowerHalfRow(row + 1)) corner.ry() += nudged.LowerHalfOffset;
    return corner;
}
