/*
 * Passes each paint and mouse press to the owner's handlers, with the painter or the button and
 * point; an unset handler ignores it.
 */
#include "SheetPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

SheetPaintBox::SheetPaintBox(QWidget* parent) : QWidget(parent) {}

void SheetPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (OnPaint) OnPaint(painter);
}

void SheetPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) OnMouseDown(event->button(), event->position().toPoint());
}
