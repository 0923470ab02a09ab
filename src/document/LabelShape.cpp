/*
 * Maps the two-letter shape codes to TLabelShapeType and back, and names each shape for display.
 */
#include "LabelShape.h"

std::optional<TLabelShapeType> shapeForCode(const QString& code)
{
    if (code == QLatin1String("RR")) return lsRoundRect;
    if (code == QLatin1String("SR")) return lsRectangle;
    if (code == QLatin1String("EL")) return lsEllipse;
    // The comparison is exact and case-sensitive, so "rr" or an empty code also gives nothing.
    return std::nullopt;
}

QString shapeDescription(TLabelShapeType shape)
{
    switch (shape) {
    case lsRectangle:
        return QStringLiteral("Rectangular");
    case lsEllipse:
        return QStringLiteral("Round");
    case lsRoundRect:
        break;
    }
    // lsRoundRect breaks out of the switch and shares this fallback with any value outside the
    // enum.
    return QStringLiteral("Rectangular with Rounded Edges");
}

QString shapeCode(TLabelShapeType shape)
{
    switch (shape) {
    case lsRectangle:
        return QStringLiteral("SR");
    case lsEllipse:
        return QStringLiteral("EL");
    case lsRoundRect:
        break;
    }
    // As in shapeDescription, the rounded shape and any value outside the enum both end here.
    return QStringLiteral("RR");
}
