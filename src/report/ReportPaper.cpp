/*
 * Turns a requested paper code or custom size into a QPageSize, applies it and the orientation to
 * a printer, and gives the sheet's size in inches when there is no printer.
 */
#include "ReportPaper.h"

#include <QPageLayout>
#include <QPrinter>

std::optional<QPageSize> ReportPaper::pageSize() const
{
    // A custom size wins over the code: 2100 by 2970 tenths is 210 by 297 mm.
    if (width > 0 && height > 0) return QPageSize(QSizeF(width / 10.0, height / 10.0), QPageSize::Millimeter);
    switch (code) {
    case Letter:
        return QPageSize(QPageSize::Letter);
    case A4:
        return QPageSize(QPageSize::A4);
    case A5:
        return QPageSize(QPageSize::A5);
    default:
        return std::nullopt;
    }
}

void ReportPaper::applyTo(QPrinter& printer) const
{
    if (const auto size = pageSize()) printer.setPageSize(*size);
    // poDefault matches neither test, so the printer's orientation stays.
    if (orientation == poPortrait) printer.setPageOrientation(QPageLayout::Portrait);
    if (orientation == poLandScape) printer.setPageOrientation(QPageLayout::Landscape);
}

QSizeF ReportPaper::sizeInches() const
{
    // Without a printer there is no paper of its own: Letter stands in for it.
    const QSizeF portrait = pageSize().value_or(QPageSize(QPageSize::Letter)).size(QPageSize::Inch);
    // Landscape swaps the sides: Letter's 8.5 by 11 becomes 11 by 8.5.
    return orientation == poLandScape ? portrait.transposed() : portrait;
}
