#pragma once
// The "CircleText Properties" dialog: text, arc length, starting angle, angled and mirrored
// characters, font and its colour and size, tried out on a sample circle text in a scroll box that
// can be zoomed from 50 to 100 % to see a large object whole. The dialog owns the sample; the
// caller loads it from the object and takes the sample's values back after "Ok".
#include "TGPCircleText.h"

#include <QDialog>
#include <memory>

class ColorCombo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolButton;

class TCircleTextProperties : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinZoomPercent = 50, MaxZoomPercent = 100, ZoomStepPercent = 10;

    explicit TCircleTextProperties(QWidget* parent = nullptr);
    ~TCircleTextProperties() override;

    TGPCircleText& Sample() const { return *sample; }
    // The sample takes the object's values and size, drawn at the object's zoom; the controls show
    // them.
    void Load(const TGPCircleText& object);
    // Shows the sample at this percentage of the object's size (clamped to 50..100); 100 gives
    // the object's own size back exactly.
    void SetSampleZoom(int percent);
    int SampleZoomPercent() const { return zoomPercent; }

    // The handlers of the controls.
    void ZoomPlusButtonClick();
    void ZoomMinusButtonClick();
    void FontSizeUpClick();
    void FontSizeDownClick();
    void FontbuttonClick();
    // "Ok": refused with a message while the text box is empty.
    void accept() override;

    QLineEdit* CaptionText = nullptr;
    QSlider* DegreesBar = nullptr;
    QLabel* DegreesLabel = nullptr;
    QSlider* StartingAngleBar = nullptr;
    QLabel* StartingAngleLabel = nullptr;
    QCheckBox* cbDrawLettersAngled = nullptr;
    QCheckBox* cbMirrored = nullptr;
    ColorCombo* FontColorButton = nullptr;
    QPushButton* Fontbutton = nullptr;
    QWidget* RapidChangeFontSize = nullptr;
    QToolButton* FontSizeUp = nullptr;
    QToolButton* FontSizeDown = nullptr;
    QPushButton* ZoomPlusButton = nullptr;
    QPushButton* ZoomMinusButton = nullptr;
    QLabel* ZoomLabel = nullptr;
    QScrollArea* Panel1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildSampleColumn();
    QWidget* buildSettingsColumn();
    // The controls show the sample's values.
    void FormActivate();
    // The view follows the sample's size and drawing.
    void sampleChanged();
    void setFontSize(int points);

    std::unique_ptr<TGPCircleText> sample;
    QWidget* sampleView = nullptr;
    int zoomPercent = 100;
    // The object's size and zoom, from which each preview zoom is worked out afresh.
    QSize baseSize{100, 100};
    float baseZoom = 1.0f;
    bool activated = false;
};
