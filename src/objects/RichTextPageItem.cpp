/*
 * Paints the page's text with the selected and focus states cleared, so no focus frame is drawn.
 */
#include "RichTextPageItem.h"

#include <QStyleOptionGraphicsItem>

void RichTextPageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plain, widget);
}
