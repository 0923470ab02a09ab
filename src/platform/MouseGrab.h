#pragma once
// A widget that holds the mouse (the selection handle while a press may become a drag) would
// take every click meant for a menu or dialog opened from that press. Whatever opens a popup or a
// modal window lets go of it first.

namespace sw {

void releaseMouseGrab();

} // namespace sw
