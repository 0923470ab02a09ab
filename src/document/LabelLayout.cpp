/*
 * Checks and measures a LabelLayout. Loops over the field table cut the texts and bound every
 * number, and fixed rules test the geometry. The columns and rows that end inside the page are
 * counted per axis through countWithin, which takes that axis's margin, pitch, size, half offset
 * and count. pageOverflowWarning compares those counts with LabelsAcross and LabelsDown.
 */
#include "LabelLayout.h"

#include "LayoutFields.h"

#include <QStringList>
#include <algorithm>

namespace {
// Layout values are typed to thousandths and held in single precision.
constexpr double Tolerance = 0.0005;
// Beyond any real sheet; keeps the count bounded for values from a damaged file.
constexpr int MaxCounted = 10000;

// Labels whose far edge (start + index * pitch + size, plus the half offset past the middle) ends
// within the extent.
int countWithin(double start, double pitch, double size, double halfOffset, int count, double extent)
{
    // A negative count runs the loop zero times, and no count runs it more than MaxCounted times;
    // the half test below still divides the unclamped count.
    const int n = std::clamp(count, 0, MaxCounted);
    int within = 0;
    for (int i = 0; i < n; ++i) {
        // The half offset joins once the 1-based index i + 1 passes count div 2, as
        // isRightHalfColumn decides. Example with the defaults: for i = 2, 0.188 + 2 * 2.765 +
        // 2.65 = 8.368, which is within a page 8.5 wide.
        const double end = start + i * pitch + size + (i + 1 > count / 2 ? halfOffset : 0.0);
        // The negated test makes a NaN end stop the count as well; the first label that overflows
        // ends the loop, and no later label is tried.
        if (!(end <= extent + Tolerance)) break;
        ++within;
    }
    return within;
}

// "LabelHeight" -> "Label Height", as the messages name a field.
QString spacedName(const char* name)
{
    QString spaced;
    for (const char* c = name; *c; ++c) {
        // A space goes before each capital except the first character, so "HorizontalPitch"
        // becomes "Horizontal Pitch".
        if (c != name && *c >= 'A' && *c <= 'Z') spaced += QLatin1Char(' ');
        spaced += QLatin1Char(*c);
    }
    return spaced;
}

QString inches(double v)
{
    // Six significant digits with no trailing zeros, so 8.5 shows as "8.5".
    return QString::number(v, 'g', 6);
}
} // namespace

void LabelLayout::cutTexts()
{
    // Only text fields carry a record text member, so numbers and integers are skipped; truncate
    // leaves a shorter text as it is.
    for (const auto& field : LayoutFields::all())
        if (field.text) (this->*field.text).truncate(field.maxLength);
}

std::optional<QString> LabelLayout::validationMessage() const
{
    // Every test is negated so that a NaN field fails it; the rules run in order and the first
    // failure's message is returned.
    if (!(LabelHeight >= 0.3)) return QStringLiteral("Label Height must be at least .3 inches (or 7mm)");
    if (!(LabelWidth >= 0.5)) return QStringLiteral("Label Width must be at least .5 inch (or 13mm)");
    // A pitch is tested only when that axis has at least two labels, because a single label has no
    // spacing.
    if (!(LabelsAcross < 2 || HorizontalPitch >= LabelWidth))
        return QStringLiteral("Horizontal Pitch must be at least = Label Width");
    if (!(LabelsDown < 2 || VerticalPitch >= LabelHeight))
        return QStringLiteral("Vertical Pitch must be at least = Label Height");
    if (!(PageWidth >= 0.3)) return QStringLiteral("Page Width must be at least .3 inch");
    if (!(PageHeight >= 0.3)) return QStringLiteral("Page Height must be at least .3 inches");
    return std::nullopt;
}

std::optional<QString> LabelLayout::printabilityMessage() const
{
    for (const auto& field : LayoutFields::all()) {
        if (!field.number) continue;
        const double value = this->*field.number;
        // Only float fields reach this test, since the continue above skips texts and integers;
        // -MaxInches and MaxInches themselves pass.
        if (!(value >= -MaxInches && value <= MaxInches)) // NaN fails too
            return QStringLiteral("%1 must be a number of inches from %2 to %3")
                .arg(spacedName(field.name))
                .arg(-MaxInches)
                .arg(MaxInches);
    }
    return std::nullopt;
}

QPointF LabelLayout::labelPosition(int column, int row) const
{
    return {LeftMargin + column * HorizontalPitch, TopMargin + row * VerticalPitch};
}

int LabelLayout::columnsOnPage() const
{
    return countWithin(LeftMargin, HorizontalPitch, LabelWidth, RightHalfOffset, LabelsAcross, PageWidth);
}

int LabelLayout::rowsOnPage() const
{
    return countWithin(TopMargin, VerticalPitch, LabelHeight, LowerHalfOffset, LabelsDown, PageHeight);
}

std::optional<QString> LabelLayout::pageOverflowWarning() const
{
    QStringList lines;
    // Each count is at most its LabelsAcross or LabelsDown, so a shortfall means some labels fall
    // off the page.
    const int across = columnsOnPage(), down = rowsOnPage();
    if (across < LabelsAcross)
        lines << QStringLiteral("Only %1 of the %2 columns fit across a page %3 inches wide.")
                     .arg(across)
                     .arg(LabelsAcross)
                     .arg(inches(PageWidth));
    if (down < LabelsDown)
        lines << QStringLiteral("Only %1 of the %2 rows fit down a page %3 inches long.")
                     .arg(down)
                     .arg(LabelsDown)
                     .arg(inches(PageHeight));
    if (lines.isEmpty()) return std::nullopt;
    // The lines are joined with carriage returns, and a blank line comes before the closing
    // question.
    return lines.join(QLatin1Char('\r')) +
           QStringLiteral("\rThe labels beyond the page will not print.\r\rUse this layout anyway?");
}
