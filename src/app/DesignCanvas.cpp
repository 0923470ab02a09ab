/*
 * Keeps the design panel as a child at a fixed offset and resizes itself to the panel plus the
 * same margin on the far sides. Event filters on the panel and the scroll viewport refit the
 * canvas and report presses outside the panel.
 */
#include "DesignCanvas.h"

#include <QEvent>
#include <QMouseEvent>

// Auto-fill with a white Window colour paints the margins white regardless of the style's
// background.
DesignCanvas::DesignCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DesignCanvas"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// The filter is moved from the old panel to the new one, so only the current panel's moves and
// resizes refit the canvas.
void DesignCanvas::setPanel(QWidget* newPanel, int left, int top)
{
    if (panel) panel->removeEventFilter(this);
    panel = newPanel;
    marginX = left;
    marginY = top;
    panel->setParent(this);
    panel->move(left, top);
    panel->installEventFilter(this);
    fitToPanel();
}

// The right and bottom margins equal the left and top ones. E.g. a 400×300 panel at (20, 20) gives
// a 440×340 canvas.
void DesignCanvas::fitToPanel()
{
    if (!panel) return;
    resize(panel->x() + panel->width() + marginX, panel->y() + panel->height() + marginY);
}

void DesignCanvas::watchViewport(QWidget* newViewport)
{
    if (viewport) viewport->removeEventFilter(this);
    viewport = newViewport;
    if (viewport) viewport->installEventFilter(this);
}

// Presses on the panel go to the panel, so a press reaching the canvas landed in the white margin.
void DesignCanvas::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit emptyAreaPressed();
}

bool DesignCanvas::eventFilter(QObject* watched, QEvent* event)
{
    // Presses on the viewport beyond the canvas count as empty-area presses too. A panel resize or
    // move refits the canvas, and the event still passes on to normal handling.
    if (watched == viewport && event->type() == QEvent::MouseButtonPress) emit emptyAreaPressed();
    if (watched == panel && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) fitToPanel();
    return QWidget::eventFilter(watched, event);
}
