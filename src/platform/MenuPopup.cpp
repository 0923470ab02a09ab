/*
 * Context menus are shown through a replaceable presenter kept in a function-local static; while
 * it is empty a real non-blocking popup opens. Any mouse grab is released first, so the menu gets
 * the clicks.
 */
#include "MenuPopup.h"

#include "MouseGrab.h"

#include <QMenu>

namespace sw {

namespace {
std::function<void(QMenu&, const QPoint&)>& presenter()
{
    static std::function<void(QMenu&, const QPoint&)> p;
    return p;
}
} // namespace

void popupMenu(QMenu& menu, const QPoint& globalPos)
{
    releaseMouseGrab();
    if (presenter())
        presenter()(menu, globalPos);
    else
        menu.popup(globalPos);
}

void setMenuPresenter(std::function<void(QMenu&, const QPoint&)> p)
{
    presenter() = std::move(p);
}

} // namespace sw
