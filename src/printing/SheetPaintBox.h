#pragma once
// A plain drawing surface (the print preparation's "PaintBox1"): it paints and takes mouse
// presses through the owner's handlers, which know what the picture shows.
#include <QWidget>
#include <functional>

class SheetPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit SheetPaintBox(QWidget* parent = nullptr);

    std::function<void(QPainter&)> OnPaint;
    std::function<void(Qt::MouseButton, const QPoint&)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
