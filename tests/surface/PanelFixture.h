#pragma once
// A design panel shown as a window of its own and driven like a user would: mouse and keys go
// through the window system (so mouse capture and focus work as in the program), the clock only
// moves when the test says so, and right-click menus are recorded instead of popping up.
#include "surface/TGStickwellPanel32.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <gtest/gtest.h>
#include <memory>

class QMenu;
class TGHandle;
class TGLabelShapes;
class TGLineShape;

// Replaces the tick source for its lifetime.
class ManualClock {
public:
    explicit ManualClock(uint32_t start = 100000);
    ~ManualClock();
    void advance(uint32_t ms) { now += ms; }
    uint32_t now;
};

// Records the menus that would open; each one is told it is about to show, as a popup is.
class MenuRecorder {
public:
    MenuRecorder();
    ~MenuRecorder();
    QList<QPointer<QMenu>> shown;
    QMenu* last() const { return shown.isEmpty() ? nullptr : shown.last().data(); }
};

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TGHandle* handle() const;
    // Mouse at panel coordinates. A press first moves the mouse there, as a real one must.
    void moveTo(QPoint p);
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers shift = {});
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers shift = {});
    void doubleClick(QPoint p);
    // Press, wait a little, move in two steps, wait past the quick-click time, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers shift = {});
    // A key press and release delivered to whichever widget has the focus.
    void key(int key, Qt::KeyboardModifiers shift = {});
    void keyDown(int key, Qt::KeyboardModifiers shift = {});
    void keyUp(int key, Qt::KeyboardModifiers shift = {});
    // Queued handle refits and repaints run.
    static void settle();

    TGLabelShapes* addShape(QRect r);
    TGLineShape* addLine(QRect r);
    // A picture of the panel as it is on screen, saved under STICKWELL_SNAPSHOTS when set.
    QImage snapshot(const QString& name = {});

    ManualClock clock;
    MenuRecorder menus;
    std::unique_ptr<TGStickwellPanel32> panel;
};
