#pragma once
// The vocabulary of the report canvas: units, orientation, text and stream modes, and the pen,
// brush and font that every output carries from one drawing call to the next. Pen and brush styles
// are the ones label objects store, so an object hands its own values straight to the canvas.
#include "document/StoredBrush.h"
#include "document/StoredPen.h"
#include "platform/TColor.h"

#include <QImage>
#include <QString>

enum TPrintUnits : int { unInch, unMM, unCM, unPoint, unUser };
enum TOrientation : int { poPortrait, poLandScape, poDefault };
enum TBKMode : int { bkTransparent, bkOpaque };
enum TLineHeightMethod : int { lhmLinesPerInch, lhmFont, lhmUser };
enum TAccuracyMethod : int { amPositioning, amAppearance };
enum TStreamMode : int { smMemory, smFile, smUser, smTempFile };

struct ReportPen {
    TColor color = sw::clBlack;
    TPenStyle style = psSolid;
    // > 0: device pixels; < 0: hundredths of an inch; 0 behaves as 1 pixel.
    int width = 1;
    TPenMode mode = pmCopy;
};

struct ReportBrush {
    TColor color = sw::clBlack;
    TBrushStyle style = bsClear;
    QImage pattern; // tiles the fill when not null
};

struct ReportFont {
    // No face has a longer name: a longer one is looked up cut to this many characters.
    static constexpr int MaxNameLength = 255;
    QString name = QStringLiteral("Arial");
    double size = 10.0; // points
    TColor color = sw::clBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// Operations that only the outputs tell apart; they travel between the canvas base and its outputs.
enum class ReportShape : int { Rectangle, Ellipse, RoundRect };
enum class RegionOp : int { Select, ClearClip, Delete };
enum class PathOp : int { Begin, End, Clip, Stroke, StrokeAndFill };
enum class ReportState : int { Pen, Brush, Font, Scale, BkMode };
