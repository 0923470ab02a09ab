#pragma once
// The screen cursor: one application-wide cursor that overrides every widget's own, identified by
// the cursor numbers label files and the program use (0 default, -12 drag, 6 the grabbing hand...).
namespace sw {

constexpr int crDefault = 0;
constexpr int crArrow = -2;
constexpr int crCross = -3;
constexpr int crSizeNESW = -6;
constexpr int crSizeNS = -7;
constexpr int crSizeNWSE = -8;
constexpr int crSizeWE = -9;
constexpr int crDrag = -12;
constexpr int crNoDrop = -13;
// The program's own cursors: "HANDGRAB" takes a free number, "HANDPOINT" replaces the up arrow.
constexpr int crHandGrab = 6;
constexpr int crHandPoint = -10;

int screenCursor();
// crDefault removes the override, so widgets show their own cursors again.
void setScreenCursor(int cursor);

} // namespace sw
