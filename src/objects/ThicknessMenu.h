#pragma once
// The "Line Thickness" submenu of the shapes and lines: "1 Point" to "10 Point", ticked at the
// pen's width.
#include <QList>
#include <functional>

class QAction;
class QMenu;
class QObject;

QList<QAction*> addThicknessMenu(QMenu& menu, QObject* context, std::function<void(int)> choose);
void tickThickness(const QList<QAction*>& items, int width);
