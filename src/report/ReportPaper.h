#pragma once
// The paper a job asks for: a paper size code (1 Letter, 9 A4, 11 A5; 0 keeps the printer's), an
// optional custom size in tenths of a millimetre, and the orientation.
#include "ReportTypes.h"

#include <QPageSize>
#include <QSizeF>
#include <optional>

class QPrinter;

struct ReportPaper {
    static constexpr int Letter = 1, A4 = 9, A5 = 11;

    int code = 0;
    int width = 0; // tenths of a millimetre; 0 for the code's standard size
    int height = 0;
    TOrientation orientation = poDefault;

    // Sets the sheet on a printer; what is not asked for stays the printer's.
    void applyTo(QPrinter& printer) const;
    // The sheet in inches as it lies (landscape swaps), for outputs without a printer.
    QSizeF sizeInches() const;

private:
    std::optional<QPageSize> pageSize() const;
};
