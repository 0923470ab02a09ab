#pragma once
// The page stream of a preview job, written by TReportFiler and replayed by TFilePreview; it lives
// in memory for one preview and nothing else reads it. Little-endian, doubles at full precision.
//
//   job header  'Y' u16 pages, u16 first, u16 last, f64 width, height, f64 left, right, top, bottom
//               waste, u8 orientation, i16 paper code, width, height, copies, string device
//   each page   'P' u32 previous, u32 next, u16 number, f64 width, height, font, pen, brush,
//               f64 scale x, y, u8 text background; drawing records; 'R'
//
// Positions in the records are inches from the paper's corner before scaling; arguments given in
// device pixels are stored converted to inches too, so a page replays at any resolution. Bitmaps
// travel by value; one used again on the same page refers back to its first copy.
#include <QtGlobal>

namespace pagestream {

constexpr quint8 JobTag = 'Y';
constexpr quint8 PageTag = 'P';
constexpr quint8 EndOfPageTag = 'R';

// Byte offsets inside the records, for the fields filled in later.
constexpr qint64 HeaderPageCountAt = 1;
constexpr qint64 HeaderFirstPageAt = 3;
constexpr qint64 HeaderLastPageAt = 5;
constexpr qint64 PageNextAt = 5;

enum class Op : quint8 {
    Pen = 1,
    Brush,
    Font,
    Scale,
    BkMode,
    Shape,
    MoveTo,
    LineTo,
    Polygon,
    BitmapRect,
    StretchImage,
    StretchPicture,
    Text,
    FillRect,
    Region,
    PolygonRegion,
    RegionChange,
    PathChange,
};
constexpr quint8 LastOp = quint8(Op::PathChange);

// Bitmap references.
constexpr quint8 NoImage = 0, NewImage = 1, SameImage = 2;

} // namespace pagestream
