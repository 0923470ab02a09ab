#pragma once
// Stored pen modes, pen styles and brush styles in Qt's terms, for the screen and the report
// canvas alike.
#include "StoredBrush.h"
#include "StoredPen.h"

#include <QPainter>
#include <optional>

// The raster operation of a mode. Nothing for copy, for the two fixed colours (black and white,
// drawn in copy mode) and for the mode that draws nothing.
std::optional<QPainter::CompositionMode> penRasterOp(TPenMode mode);
Qt::PenStyle qtPenStyle(TPenStyle style);
Qt::BrushStyle qtBrushStyle(TBrushStyle style);
