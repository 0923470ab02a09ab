#pragma once
// The "Alignment" submenu of the text kinds: "Left", "Center", "Right", ticked at the current
// alignment; choosing one sets it and marks the design changed. The text kinds' alignment enums
// share their values (left 0, right 1, centre 2), as their files store them.
#include <functional>

class QMenu;
class TGGraphicControl;

void addAlignmentMenu(QMenu& menu, TGGraphicControl& object, std::function<void(int)> choose,
                      std::function<int()> current);
