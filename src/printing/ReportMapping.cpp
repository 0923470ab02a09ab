/*
 * Converts between design inches and device pixels: a position adds the origin, scales by the axis
 * factor, subtracts the unprintable waste, multiplies by the dpi, rounds and adds the offset; a
 * length only scales; the fromDevice methods undo each step in reverse order, without rounding.
 */
#include "ReportMapping.h"

#include "platform/Arithmetic.h"

int ReportMapping::toDeviceX(double inches) const
{
    return sw::rnd(((inches + originX) * factorX() - leftWaste) * xdpi) + offsetX;
}

int ReportMapping::toDeviceY(double inches) const
{
    return sw::rnd(((inches + originY) * factorY() - topWaste) * ydpi) + offsetY;
}

int ReportMapping::lengthToDeviceX(double inches) const
{
    return sw::rnd(inches * factorX() * xdpi);
}

int ReportMapping::lengthToDeviceY(double inches) const
{
    return sw::rnd(inches * factorY() * ydpi);
}

double ReportMapping::fromDeviceX(double pixels) const
{
    return ((pixels - offsetX) / xdpi + leftWaste) / factorX() - originX;
}

double ReportMapping::fromDeviceY(double pixels) const
{
    return ((pixels - offsetY) / ydpi + topWaste) / factorY() - originY;
}
