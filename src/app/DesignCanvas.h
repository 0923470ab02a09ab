#pragma once
// The white surface inside the design area's scroll box: it holds the design panel at a fixed
// offset and grows and shrinks with it, so the scroll bars always cover the whole label plus the
// same white margin on every side.
#include <QPointer>
#include <QWidget>

class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignCanvas(QWidget* parent = nullptr);

    // Takes the panel as its child at (left, top).
    void setPanel(QWidget* panel, int left, int top);
    void fitToPanel();
    // Presses on this margin or on the scroll box's free area beyond it (the viewport) are reported.
    void watchViewport(QWidget* viewport);

signals:
    // A press around the label, where nothing can be selected.
    void emptyAreaPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> panel;
    QPointer<QWidget> viewport;
    int marginX = 0, marginY = 0;
};
