#include "ReportMapping.h"

#include "platform/Arithmetic.h"

namespace {
// No device is this large (over 400,000 inches at 600 dpi); keeping every pixel within it lets
// callers add and subtract positions without overflow, whatever the numbers of a layout were.
constexpr double maxDevicePixels = double(1 << 28);

int devicePixels(double pixels)
{
    if (!(pixels >= -maxDevicePixels)) return -int(maxDevicePixels); // NaN too
    if (pixels > maxDevicePixels) return int(maxDevicePixels);
    return sw::rnd(pixels);
}
} // namespace

int ReportMapping::toDeviceX(double inches) const
{
    return devicePixels(((inches + originX) * factorX() - leftWaste) * xdpi) + offsetX;
}

int ReportMapping::toDeviceY(double inches) const
{
    return devicePixels(((inches + originY) * factorY() - topWaste) * ydpi) + offsetY;
}

int ReportMapping::lengthToDeviceX(double inches) const
{
    return devicePixels(inches * factorX() * xdpi);
}

int ReportMapping::lengthToDeviceY(double inches) const
{
    return devicePixels(inches * factorY() * ydpi);
}

double ReportMapping::fromDeviceX(double pixels) const
{
    return ((pixels - offsetX) / xdpi + leftWaste) / factorX() - originX;
}

double ReportMapping::fromDeviceY(double pixels) const
{
    return ((pixels - offsetY) / ydpi + topWaste) / factorY() - originY;
}
