/*
 * Keeps the program's cursor number and mirrors it as a single Qt override cursor. setScreenCursor
 * tracks whether an override is already pushed, so this code puts at most one entry on the
 * override stack Qt keeps: set when leaving crDefault, changed between non-default cursors,
 * restored on the return to crDefault.
 */
#include "ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace sw {

namespace {
int current = crDefault;

// Numbers not listed, crArrow included, fall back to the arrow.
Qt::CursorShape shapeFor(int cursor)
{
    switch (cursor) {
    case -1:
        return Qt::BlankCursor;
    case crCross:
        return Qt::CrossCursor;
    case -4:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case -11:
        return Qt::WaitCursor;
    case crDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
    case -18:
        return Qt::ForbiddenCursor;
    case -14:
        return Qt::SplitHCursor;
    case -15:
        return Qt::SplitVCursor;
    case -16:
        return Qt::DragCopyCursor;
    case -17:
    case -19:
        return Qt::BusyCursor;
    case -20:
        return Qt::WhatsThisCursor;
    case -21:
        return Qt::PointingHandCursor;
    case -22:
        return Qt::SizeAllCursor;
    case crHandGrab:
        return Qt::ClosedHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}
} // namespace

int screenCursor()
{
    return current;
}

void setScreenCursor(int cursor)
{
    if (cursor == current) return;
    const bool had = current != crDefault;
    current = cursor;
    // The number is stored first, so screenCursor answers correctly even without a GUI
    // application.
    if (!qGuiApp) return;
    if (cursor == crDefault) {
        if (had) QGuiApplication::restoreOverrideCursor();
    } else if (had) {
        QGuiApplication::changeOverrideCursor(QCursor(shapeFor(cursor)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shapeFor(cursor)));
    }
}

} // namespace sw
