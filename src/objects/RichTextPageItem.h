#pragma once
// The text on the rich-text editor's page: an editable text item that shows the text as the
// label will, without the focus frame a text item draws around itself.
#include <QGraphicsTextItem>

class RichTextPageItem : public QGraphicsTextItem {
    Q_OBJECT
public:
    using QGraphicsTextItem::QGraphicsTextItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
