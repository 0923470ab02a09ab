/*
 * Runs each test on a real, shown panel. SetUp installs a message filter, registers the label
 * kinds and shows a 300 by 200 panel holding the focus; TearDown releases held buttons, destroys
 * the panel and restores the cursor and message handler. The ManualClock and MenuRecorder members
 * hook the tick source and the menu presenter for the fixture's lifetime, so time moves only
 * through advance and menus are recorded rather than run. The helpers feed mouse and key events
 * through QTest, and settle lets queued work finish before the checks.
 */
#include "PanelFixture.h"

#include "objects/ObjectKinds.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "platform/MenuPopup.h"
#include "platform/ScreenCursor.h"
#include "platform/TickSource.h"
#include "surface/TGHandle.h"

#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

// Saved by SetUp and reinstalled by TearDown; quietHandler forwards every other message to it.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot grab the mouse for real and says so on every grab; the widget
// grab the panel relies on works regardless.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support grabbing the mouse"))) return;
    if (message.contains(QLatin1String("occurs outside target window"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

ManualClock::ManualClock(uint32_t start) : now(start)
{
    // Every tick read from now on returns now, which changes only through advance.
    sw::setTickSource([this] { return now; });
}

ManualClock::~ManualClock()
{
    // Clears the hook when the clock is destroyed.
    sw::setTickSource({});
}

MenuRecorder::MenuRecorder()
{
    // Emitting aboutToShow lets a menu that updates its entries on that signal do so before it is
    // recorded; no popup opens.
    sw::setMenuPresenter([this](QMenu& menu, const QPoint&) {
        emit menu.aboutToShow();
        // A QPointer entry turns null if the recorded menu is deleted later.
        shown.append(&menu);
    });
}

MenuRecorder::~MenuRecorder()
{
    sw::setMenuPresenter({});
}

void PanelFixture::SetUp()
{
    previousHandler = qInstallMessageHandler(quietHandler);
    registerLabelObjectKinds();
    panel = std::make_unique<TGStickwellPanel32>();
    panel->resize(300, 200);
    panel->show();
    // Fails early if the window never appears, since the mouse and key events need it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    panel->setFocus();
    settle();
}

void PanelFixture::TearDown()
{
    // No button may stay down for the next test.
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (panel && (QGuiApplication::mouseButtons() & b))
            QTest::mouseRelease(panel.get(), b, {}, QPoint(1, 1));
    panel.reset();
    sw::setScreenCursor(sw::crDefault);
    qInstallMessageHandler(previousHandler);
}

TGHandle* PanelFixture::handle() const
{
    return panel->SelectionHandle();
}

void PanelFixture::moveTo(QPoint p)
{
    QTest::mouseMove(panel.get(), p);
}

void PanelFixture::press(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    // Moving first gives the panel a hover position before the press, as a real mouse would.
    moveTo(p);
    QTest::mousePress(panel.get(), button, shift, p);
}

void PanelFixture::release(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    QTest::mouseRelease(panel.get(), button, shift, p);
}

void PanelFixture::doubleClick(QPoint p)
{
    moveTo(p);
    QTest::mouseDClick(panel.get(), Qt::LeftButton, {}, p);
}

void PanelFixture::drag(QPoint from, QPoint to, Qt::KeyboardModifiers shift)
{
    press(from, Qt::LeftButton, shift);
    // 20 + 20 + 200 ms puts the release 240 ms after the press, past both the 10 ms drag start and
    // the 150 ms quick-click time.
    clock.advance(20);
    moveTo(from + (to - from) / 2);
    clock.advance(20);
    moveTo(to);
    clock.advance(200);
    release(to, Qt::LeftButton, shift);
    settle();
}

void PanelFixture::key(int k, Qt::KeyboardModifiers shift)
{
    keyDown(k, shift);
    keyUp(k, shift);
}

void PanelFixture::keyDown(int k, Qt::KeyboardModifiers shift)
{
    QTest::keyPress(panel->windowHandle(), Qt::Key(k), shift);
}

void PanelFixture::keyUp(int k, Qt::KeyboardModifiers shift)
{
    QTest::keyRelease(panel->windowHandle(), Qt::Key(k), shift);
}

void PanelFixture::settle()
{
    QCoreApplication::processEvents();
    // The second pass runs events posted while the first one ran.
    QCoreApplication::processEvents();
}

TGLabelShapes* PanelFixture::addShape(QRect r)
{
    auto* shape = new TGLabelShapes;
    shape->Loaded();
    panel->AddObject(shape, r);
    return shape;
}

TGLineShape* PanelFixture::addLine(QRect r)
{
    auto* line = new TGLineShape;
    line->Loaded();
    panel->AddObject(line, r);
    return line;
}

QImage PanelFixture::snapshot(const QString& name)
{
    settle();
    // Converted to RGB32 so that pixelColor compares plain opaque colours.
    const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray dir = qgetenv("STICKWELL_SNAPSHOTS");
    // Nothing is written unless there is both a name and the environment variable.
    if (!name.isEmpty() && !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return image;
}
