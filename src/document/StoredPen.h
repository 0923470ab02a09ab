/*
 * Plain value record of a pen's colour, raster mode, line style and width, defaulting to a
 * one-pixel solid black copy pen; equality compares all four fields.
 */
#pragma once
// A pen as label objects store it.
#include "platform/TColor.h"

enum TPenMode : int {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
enum TPenStyle : int { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

struct StoredPen {
    TColor Color = sw::clBlack;
    TPenMode Mode = pmCopy;
    TPenStyle Style = psSolid;
    int32_t Width = 1;
    bool operator==(const StoredPen&) const = default;
};
