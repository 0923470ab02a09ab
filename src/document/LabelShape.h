#pragma once
// The outline of one label, as the design panel draws it, and the shape codes that select it.
#include <QString>
#include <optional>

enum TLabelShapeType : int { lsRectangle = 0, lsRoundRect = 1, lsEllipse = 2 };

// "RR", "SR", "EL"; nothing for any other code (which leaves the outline as it was).
std::optional<TLabelShapeType> shapeForCode(const QString& code);
// "Rectangular with Rounded Edges", "Rectangular", "Round".
QString shapeDescription(TLabelShapeType shape);
QString shapeCode(TLabelShapeType shape);
