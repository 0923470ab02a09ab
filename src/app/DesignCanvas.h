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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> panel;
    int marginX = 0, marginY = 0;
};
