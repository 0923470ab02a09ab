/*
 * Makes whichever widget holds the mouse let go; does nothing when none does.
 */
#include "MouseGrab.h"

#include <QWidget>

namespace sw {

void releaseMouseGrab()
{
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

} // namespace sw
