#pragma once
// Fills a figure with a surface on paper, through the report canvas, inside the clip the caller
// has selected (a shape's figure, a text's glyphs). Boxes are in device dots from the paper's
// corner: left and top included, right and bottom the last dots' edges as the printer box gives them.
#include "GradientBands.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

class TBaseReport;

struct PrinterBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PrinterBox&) const = default;
};

namespace surfaceprint {

// How the screen's colour depth is taken: 2 to the power of its bits per pixel, 256 when no
// screen answers.
qint64 screenColorCount();
// Tests replace the screen's answer (0 returns to the screen).
void setScreenColorCountForTests(qint64 count);

// The picture tiled over the box at the printer's resolution. A preview on a screen of at most
// 256 colours composes the tiles into one bitmap first; otherwise each tile is printed on its own,
// a hundredth of an inch larger than its place so that no seam shows between tiles. Only tiles on
// the sheet are printed, however large the box. A box in dots of the printable area gives that
// area's corner in inches as `origin` (LeftWaste, TopWaste).
void printBitmap(TBaseReport& report, const PrinterBox& box, const QImage& picture, double scaleX,
                 double scaleY, bool previewRun, qint64 colorCount, QPointF origin = {});

// The bands at the printer's resolution, laid out over the box and a quarter of an inch more
// downwards; `printable` is the printable area's corner in dots.
void printGradient(TBaseReport& report, const PrinterBox& box, const GradientBands& bands, QPoint printable);

// The bands of a gradient on paper as one picture, kept between prints: one dot across the bands
// and a dot for each of the laid-out box's dots along them (at most MaxLength). A sheet of many
// labels then holds the picture once, and each label draws it once instead of 256 bands.
class GradientPicture {
public:
    static constexpr int MaxLength = 8192;
    // The same picture object while the bands and the length stay the same.
    const QImage& picture(int direction, TColor from, TColor to, QSize dots);

private:
    QImage image;
    int direction = -1;
    TColor from = 0, to = 0;
    QSize size;
};

// The bands laid out over the box and a quarter of an inch more to the right and downwards, as
// one picture; the box is in dots of the printable area, whose corner in inches is `origin`.
void printGradientPicture(TBaseReport& report, const PrinterBox& box, GradientPicture& picture, int direction,
                          TColor from, TColor to, QPointF origin);

} // namespace surfaceprint
