/*
 * Computes one object's placement: its box in screen pixels at zoom 1 is turned into inches and
 * shifted by the label's corner, then the report maps those inches to device dots. At 96 ppi, box
 * left 48 with xOffset 1 gives x1 = 1.5 inches.
 */
#include "PrintPlacement.h"

#include "TBaseReport.h"
#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"

PrintPlacement PrintPlacement::of(const TBaseReport& report, const QRect& box, double xOffset, double yOffset)
{
    PrintPlacement p;
    p.pixelsPerInch = sw::pixelsPerInch();
    const double ppi = p.pixelsPerInch;
    const double x1 = xOffset + box.left() / ppi, y1 = yOffset + box.top() / ppi;
    const double x2 = xOffset + (box.left() + box.width()) / ppi;
    const double y2 = yOffset + (box.top() + box.height()) / ppi;
    p.inches = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    p.dots = report.CreateRect(x1, y1, x2, y2);
    // At 600 dpi on the device and 96 on screen, each screen pixel is 6.25 dots.
    p.scaleX = report.XDPI() / ppi;
    p.scaleY = report.YDPI() / ppi;
    p.labelDots = QPoint(report.unitsToDeviceX(xOffset), report.unitsToDeviceY(yOffset));
    p.printableOrigin = QPointF(report.LeftWaste(), report.TopWaste());
    return p;
}

int PrintPlacement::hundredths(int screenPixels) const
{
    // At 96 ppi, 3 pixels give 3.125 hundredths, truncated to 3.
    return sw::trunc(screenPixels / double(pixelsPerInch) * 100.0);
}
