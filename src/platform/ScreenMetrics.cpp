/*
 * The screen's resolution is read once and cached; an override above zero takes precedence over
 * it.
 */
#include "ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace sw {

namespace {
int overridePpi = 0;
int screenPpi = 0;
} // namespace

int pixelsPerInch()
{
    if (overridePpi > 0) return overridePpi;
    // A reading outside 24..960, e.g. 1000, falls back to 96; 95.6 rounds to 96.
    if (screenPpi == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        screenPpi = dpi >= 24 && dpi <= 960 ? int(dpi + 0.5) : 96;
    }
    return screenPpi;
}

void setPixelsPerInch(int ppi)
{
    overridePpi = ppi;
}

} // namespace sw
