/*
 * Adds Left, Center and Right with the stored values 0, 2 and 1. Each value is copied into both
 * lambdas, while the object is held by reference and must outlive the menu's actions.
 */
#include "AlignmentMenu.h"

#include "surface/TGGraphicControl.h"

#include <QMenu>

void addAlignmentMenu(QMenu& menu, TGGraphicControl& object, std::function<void(int)> choose,
                      std::function<int()> current)
{
    QMenu* align = menu.addMenu(QStringLiteral("Alignment"));
    const std::pair<const char*, int> alignments[] = {{"Left", 0}, {"Center", 2}, {"Right", 1}};
    for (const auto& [caption, value] : alignments)
        object.addTicked(
            *align, QLatin1String(caption),
            [&object, choose, value = value] {
                choose(value);
                object.NotifyChanged();
            },
            [current, value = value] { return current() == value; });
}
