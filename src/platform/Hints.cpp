/*
 * Hints are switched off by installing on the application object a filter that swallows every
 * ToolTip event, and on again by deleting it; whether that filter exists is the only state kept.
 */
#include "Hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace sw {

namespace {
// Swallows tool-tip requests while hints are off.
class HintBlocker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

QPointer<HintBlocker>& blocker()
{
    static QPointer<HintBlocker> filter;
    return filter;
}
} // namespace

bool hintsShown()
{
    return !blocker();
}

void setHintsShown(bool shown)
{
    if (shown == hintsShown()) return;
    if (shown) {
        // The guarded pointer turns null when the filter is deleted, which is what hintsShown()
        // tests.
        delete blocker().data();
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        blocker() = new HintBlocker(app);
        app->installEventFilter(blocker());
    }
}

} // namespace sw
