#pragma once
// The "Line Thickness" submenu of the shapes and lines: "1 Point" to "10 Point", ticked at the
// pen's width.
#include <functional>

class QMenu;
class TGGraphicControl;

void addThicknessMenu(QMenu& menu, TGGraphicControl& object, std::function<void(int)> choose,
                      std::function<int()> width);
