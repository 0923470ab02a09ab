#pragma once
// The "ZerizEror Properties" dialog: the text, its surface (font colour, unfilled, texture or
// gradient), shadow, outline and font, tried out live on a private sample shown at its real size.
// Typing changes the sample's letters at once and fits its box to them at most five times a
// second. The edited object loads the sample before the dialog opens and takes its values back
// only on "Ok".
#include "SurfaceTexture.h"

#include <QDialog>

class ColorCombo;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;
class SampleObjectView;
class TGZerizEror;

class TZerizErorProperties : public QDialog {
    Q_OBJECT
public:
    static constexpr int RefitMilliseconds = 200;

    explicit TZerizErorProperties(QWidget* parent = nullptr);
    ~TZerizErorProperties() override;

    // Sets every control from the sample, shows the panels that belong and keeps its texture.
    void FormActivate();
    void SetVisiblePanels();
    // The timer's tick: a changed text fits the sample's box.
    void Timer1Timer();
    void SurfaceTypeComboClick(int index);
    void FontbuttonClick();
    void FontSizeUpClick();
    void FontSizeDownClick();
    void SelectSymbolbuttonClick();
    void LoadImageButtonClick();
    // "Ok": refused with a message while the text box is empty.
    void accept() override;

    TGZerizEror* Sample = nullptr; // owned by the dialog
    QString LastTextureFile;
    SurfaceTexture LastUsedImage;
    bool CaptionChanged = false;
    QTimer* Timer1;

    QLineEdit* CaptionText;
    QListWidget* SurfaceTypeCombo;
    QWidget* FontcolorPanel;
    ColorCombo* FontColorButton;
    QWidget* FillPanel;
    QComboBox* FillDirectionCombo;
    ColorCombo* GradientFromcolorButton;
    ColorCombo* GradientToColorButton;
    QWidget* ImagePanel;
    QPushButton* LoadImageButton;
    ColorCombo* ShadowColorButton;
    QComboBox* ShadowOrientationCombo;
    QSpinBox* ShadowDepthSpinner;
    ColorCombo* OutlineColorButton;
    QComboBox* OutlineStyleCombo;
    QSpinBox* OutLineWidthSpinner;
    QPushButton* Fontbutton;
    QPushButton* SelectSymbolbutton;
    QWidget* RapidChangeFontSize;
    QToolButton* FontSizeUp;
    QToolButton* FontSizeDown;
    QScrollArea* Panel1;
    SampleObjectView* SampleView;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTextGroup();
    QWidget* buildSurfaceGroup();
    QWidget* buildShadowGroup();
    QWidget* buildOutlineGroup();
    QWidget* buildSampleBox();
    void connectControls();
    void captionEdited(const QString& text);
    void setFontPoints(int points);
    // After any change: the sample repaints.
    void sampleChanged();
    // The text box shows the sample's face.
    void showCaptionFace();
};
