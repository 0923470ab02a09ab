#pragma once
// A brush as label objects store it.
#include "platform/TColor.h"

enum TBrushStyle : int {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

struct StoredBrush {
    TColor Color = sw::clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const StoredBrush&) const = default;
};
