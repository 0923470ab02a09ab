#include "SampleObjectView.h"

#include "surface/TGGraphicControl.h"

#include <QPainter>
#include <algorithm>

SampleObjectView::SampleObjectView(TGGraphicControl& object, QWidget* parent)
    : QWidget(parent), object(object)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    refresh();
}

void SampleObjectView::refresh()
{
    // A sample as large as a sheet scrolls; it is never drawn larger than the screen bitmaps go.
    const int w = std::clamp(object.Left() + object.Width() + 10, 1, 4096);
    const int h = std::clamp(object.Top() + object.Height() + 10, 1, 4096);
    setFixedSize(w, h);
    update();
}

void SampleObjectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(object.Left(), object.Top());
    painter.setClipRect(QRect(0, 0, object.Width(), object.Height()));
    object.Paint(painter);
}
