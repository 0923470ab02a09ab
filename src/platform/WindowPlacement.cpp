/*
 * Saves and restores a top-level window's rectangle and maximised state in an IniFile section.
 * restore reads the stored values, then places or centres the window. It also attaches a
 * NormalRectTracker that follows moves and resizes while the window is in normal state. save
 * prefers normalGeometry and falls back to the tracker when a maximised or minimised window
 * reports an empty normal size. Without an earlier restore, that fallback is the current geometry.
 */
#include "WindowPlacement.h"

#include "IniFile.h"
#include "ScreenMetrics.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sw {

namespace {
// Remembers the window's last normal rectangle, for platforms that cannot say what it was while
// the window is maximised.
class NormalRectTracker : public QObject {
public:
    // The tracker is parented to the window, so it dies with the window and of() finds it among
    // the window's children.
    NormalRectTracker(QWidget& window, const QRect& initial) : QObject(&window), rect(initial)
    {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = static_cast<QWidget*>(watched);
        // Only a visible window in no special state updates the rectangle, so a maximised geometry
        // never overwrites the last normal one.
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && w->isVisible() &&
            w->windowState() == Qt::WindowNoState)
            rect = w->geometry();
        return false;
    }
    QRect rect;

    static NormalRectTracker* of(const QWidget& window)
    {
        for (QObject* child : window.children())
            if (auto* t = dynamic_cast<NormalRectTracker*>(child)) return t;
        return nullptr;
    }
};

QRect screenRect(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// A hand-edited file must not make the window vanish or swallow the screen.
constexpr int MinimumSide = 100;
} // namespace

QString WindowPlacement::sectionName(const QString& className)
{
    QString name = className + QStringLiteral("_Placement");
    // At 96 pixels per inch or below, the name carries no number, so all such resolutions share
    // one section.
    if (pixelsPerInch() > 96) name += QString::number(pixelsPerInch());
    return name;
}

QRect WindowPlacement::fitToScreen(const QRect& stored, const QRect& screen)
{
    QRect r = stored;
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // Only overhang on the right and bottom is corrected. A rectangle 800 wide at x 600, on a
    // 1280-wide screen at 0, moves to x 480.
    if (r.x() + r.width() > screenRight) r.moveLeft(r.x() - (r.x() + r.width() - screenRight));
    if (r.y() + r.height() > screenBottom) r.moveTop(r.y() - (r.y() + r.height() - screenBottom));
    return r;
}

void WindowPlacement::centreOnScreen(QWidget& window)
{
    const QRect screen = screenRect(window);
    QRect r(QPoint(0, 0), window.size());
    r.moveCenter(screen.center());
    window.move(r.topLeft());
}

void WindowPlacement::restore(QWidget& window, const QString& className, IniFile& ini, bool designMaximized)
{
    const QString section = sectionName(className);
    const int left = ini.readInteger(section, QStringLiteral("Left"), 0);
    const int top = ini.readInteger(section, QStringLiteral("Top"), 0);
    const int right = ini.readInteger(section, QStringLiteral("Right"), 0);
    const int bottom = ini.readInteger(section, QStringLiteral("Bottom"), 0);
    const bool maximized = ini.readBool(section, QStringLiteral("Maximized"), designMaximized);
    // A Bottom of 0 counts as no stored placement, and the window is centred.
    if (bottom != 0) {
        // Each side is at least MinimumSide, so a Right not above Left still gives a 100-pixel
        // side.
        const int width = std::max(MinimumSide, right - left);
        const int height = std::max(MinimumSide, bottom - top);
        window.setGeometry(fitToScreen(QRect(left, top, width, height), screenRect(window)));
    } else {
        centreOnScreen(window);
    }
    // Any tracker from an earlier restore is deleted first, so repeated restores do not stack
    // trackers.
    delete NormalRectTracker::of(window);
    new NormalRectTracker(window, window.geometry());
    if (maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    save(window, className, ini);
    ini.save();
}

void WindowPlacement::save(const QWidget& window, const QString& className, IniFile& ini)
{
    const bool maximized = window.isMaximized();
    QRect r = window.geometry();
    if (maximized || window.isMinimized()) {
        r = window.normalGeometry();
        const NormalRectTracker* tracker = NormalRectTracker::of(window);
        // When normalGeometry is empty, the tracker's last normal rectangle is used instead.
        if (r.width() <= 0 || r.height() <= 0) r = tracker ? tracker->rect : window.geometry();
    }
    const QString section = sectionName(className);
    ini.writeInteger(section, QStringLiteral("Left"), r.x());
    ini.writeInteger(section, QStringLiteral("Top"), r.y());
    // Right and Bottom are written exclusive (position plus size), matching how restore subtracts
    // Left and Top.
    ini.writeInteger(section, QStringLiteral("Right"), r.x() + r.width());
    ini.writeInteger(section, QStringLiteral("Bottom"), r.y() + r.height());
    ini.writeBool(section, QStringLiteral("Maximized"), maximized);
}

} // namespace sw
