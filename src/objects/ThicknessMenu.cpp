/*
 * Builds the "Line Thickness" submenu of ten ticked entries, 1 to 10 points.
 */
#include "ThicknessMenu.h"

#include "surface/TGGraphicControl.h"

#include <QMenu>

void addThicknessMenu(QMenu& menu, TGGraphicControl& object, std::function<void(int)> choose,
                      std::function<int()> width)
{
    QMenu* thickness = menu.addMenu(QStringLiteral("Line Thickness"));
    // Each entry captures its own n: it passes n to `choose`, and its tick test is `width() == n`.
    for (int n = 1; n <= 10; ++n)
        object.addTicked(
            *thickness, QStringLiteral("%1 Point").arg(n), [choose, n] { choose(n); },
            [width, n] { return width() == n; });
}
