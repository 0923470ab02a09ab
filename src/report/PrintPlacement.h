#pragma once
// Where one object lands on the page, worked out once per PrintObject call: the object's box in
// inches from the sheet's corner and in the device's dots, the print scales (device dots per
// screen pixel at zoom 1), the label's corner in dots, the printable area's origin, and pen widths
// in hundredths of an inch. Every kind prints through one, so printer dots, scales and inches are
// named where they are used instead of being worked out again in each kind.
#include <QPointF>
#include <QRect>
#include <QRectF>

class TBaseReport;

struct PrintPlacement {
    QRectF inches;       // the object's box on the page, in inches
    QRect dots;          // the same box on the device (CreateRect: right and bottom not included)
    double scaleX = 1.0; // device dots per screen pixel at zoom 1
    double scaleY = 1.0;
    QPoint labelDots;        // the label's top-left corner on the device
    QPointF printableOrigin; // LeftWaste and TopWaste, in inches
    int pixelsPerInch = 96;  // the screen's, which turned the box into inches

    // For an object whose box is `box` in screen pixels at zoom 1, on the label whose corner is
    // (xOffset, yOffset) inches from the sheet's corner.
    static PrintPlacement of(const TBaseReport& report, const QRect& box, double xOffset, double yOffset);
    // A screen width in pixels at zoom 1 as hundredths of an inch (truncated), as the canvas takes
    // negative pen widths.
    int hundredths(int screenPixels) const;
};
