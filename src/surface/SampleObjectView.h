#pragma once
// A white area that shows one label object at its real size, for the dialogs that try settings out
// on a private sample; the owner calls refresh() after changing the object. The object is not
// owned.
#include <QWidget>

class TGGraphicControl;

class SampleObjectView : public QWidget {
    Q_OBJECT
public:
    SampleObjectView(TGGraphicControl& object, QWidget* parent = nullptr);

    // Grows to hold the object with a margin, and repaints.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGGraphicControl& object;
};
