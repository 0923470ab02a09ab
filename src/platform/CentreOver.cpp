/*
 * Sizes the dialog to fit its contents, then centres it on the owner's window frame. When there is
 * no owner, or the owner is hidden or maximised, it centres on the owner's screen instead, or on
 * the primary screen.
 */
#include "CentreOver.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sw {

void centreOver(QWidget& dialog, const QWidget* owner)
{
    dialog.adjustSize();
    QRect r(QPoint(0, 0), dialog.size());
    if (owner && owner->window()->isVisible() && !owner->window()->isMaximized()) {
        r.moveCenter(owner->window()->frameGeometry().center());
    } else {
        const QScreen* s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        if (s) r.moveCenter(s->availableGeometry().center());
    }
    dialog.move(r.topLeft());
}

} // namespace sw
