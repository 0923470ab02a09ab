#include "LabelLayout.h"

void LabelLayout::cutTexts()
{
    TemplateName.truncate(TemplateNameMax);
    PrinterType.truncate(PrinterTypeMax);
    PaperCode.truncate(PaperCodeMax);
    ShapeCode.truncate(ShapeCodeMax);
    Category.truncate(CategoryMax);
    ArtName.truncate(ArtNameMax);
}

std::optional<QString> LabelLayout::validationMessage() const
{
    if (!(LabelHeight >= 0.3)) return QStringLiteral("Label Height must be at least .3 inches (or 7mm)");
    if (!(LabelWidth >= 0.5)) return QStringLiteral("Label Width must be at least .5 inch (or 13mm)");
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
    const std::pair<const char*, double> numbers[] = {
        {"Label Height", LabelHeight},       {"Label Width", LabelWidth},
        {"Top Margin", TopMargin},           {"Left Margin", LeftMargin},
        {"Horizontal Pitch", HorizontalPitch}, {"Vertical Pitch", VerticalPitch},
        {"Page Width", PageWidth},           {"Page Height", PageHeight},
        {"Right Half Offset", RightHalfOffset}, {"Lower Half Offset", LowerHalfOffset}};
    for (const auto& [name, value] : numbers)
        if (!(value >= -MaxInches && value <= MaxInches)) // NaN fails too
            return QStringLiteral("%1 must be a number of inches from %2 to %3")
                .arg(QLatin1String(name))
                .arg(-MaxInches)
                .arg(MaxInches);
    return std::nullopt;
}

QPointF LabelLayout::labelPosition(int column, int row) const
{
    return {LeftMargin + column * HorizontalPitch, TopMargin + row * VerticalPitch};
}
