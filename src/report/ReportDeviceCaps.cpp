#include "ReportDeviceCaps.h"

#include <QPrinter>

ReportDeviceCaps ReportDeviceCaps::fromPrinter(const QPrinter& printer)
{
    ReportDeviceCaps caps;
    caps.xdpi = printer.logicalDpiX();
    caps.ydpi = printer.logicalDpiY();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    caps.pageWidth = paper.width() / caps.xdpi;
    caps.pageHeight = paper.height() / caps.ydpi;
    // With the full page the painter's origin is the paper's corner; otherwise it is the corner of
    // the printable area, and the distance between them is the waste.
    const QRectF area = printer.fullPage() ? paper : printer.pageRect(QPrinter::DevicePixel);
    caps.leftWaste = (area.left() - paper.left()) / caps.xdpi;
    caps.topWaste = (area.top() - paper.top()) / caps.ydpi;
    caps.rightWaste = (paper.width() - (area.left() - paper.left()) - printer.width()) / caps.xdpi;
    caps.bottomWaste = (paper.height() - (area.top() - paper.top()) - printer.height()) / caps.ydpi;
    return caps;
}
