#pragma once
// Showing a right-click menu. Tests replace the presenter to see which menu would open where,
// without a popup taking over the mouse.
#include <QPoint>
#include <functional>

class QMenu;

namespace sw {

// Shows the menu at a global position without blocking.
void popupMenu(QMenu& menu, const QPoint& globalPos);
// An empty function returns to real popups.
void setMenuPresenter(std::function<void(QMenu&, const QPoint&)> presenter);

} // namespace sw
