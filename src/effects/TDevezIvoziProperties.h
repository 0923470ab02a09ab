#pragma once
// The "Super Shape Properties" dialog: every visible property of a multi-purpose shape, tried out
// live on a private sample shown at its real size. The edited shape loads the sample before the
// dialog opens and copies it back only on "Ok".
#include "SurfaceTexture.h"
#include "platform/TColor.h"

#include <QDialog>

class ColorCombo;
class QComboBox;
class QPushButton;
class QSpinBox;
class QWidget;
class SampleObjectView;
class TDevezIvozi;

class TDevezIvoziProperties : public QDialog {
    Q_OBJECT
public:
    explicit TDevezIvoziProperties(QWidget* parent = nullptr);
    ~TDevezIvoziProperties() override;

    // Sets every control from the sample (the spin boxes limit what they are given and report only
    // a change of their number), shows the panels that belong, and keeps the sample's texture.
    // Runs whenever the dialog is shown, and after the texture picker closes.
    void FormActivate();
    void SetVisiblePanels();
    // "Load Texture": the texture picker on a copy of the sample.
    void LoadImageButtonClick();

    TDevezIvozi* Sample = nullptr; // owned by the dialog
    QString LastTextureFile;
    SurfaceTexture LastUsedImage;

    QComboBox* ShapeCombo;
    QWidget* StarPanel;
    QSpinBox* PointsOnStar;
    QSpinBox* PercentinVector;
    QWidget* RRPanel;
    QSpinBox* RoundPercent;
    QComboBox* SurfaceTypeCombo;
    QWidget* PatternPanel;
    ColorCombo* BackGroundColorCombo;
    QWidget* FillPanel;
    QComboBox* FillDirectionCombo;
    ColorCombo* BackGroundColorCombo2;
    ColorCombo* GradientToColorCombo;
    QWidget* ImagePanel;
    QPushButton* LoadImageButton;
    ColorCombo* ShadowColorCombo;
    QComboBox* ShadowOrientationCombo;
    QSpinBox* ShadowDepthSpinner;
    ColorCombo* OutlineColorCombo;
    QComboBox* OutlineStyleCombo;
    QSpinBox* OutLineWidthSpinner;
    SampleObjectView* SampleView;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildShapeGroup();
    QWidget* buildSurfaceGroup();
    QWidget* buildShadowGroup();
    QWidget* buildOutlineGroup();
    QWidget* buildSampleBox();
    void connectControls();
    // After any change: the sample repaints.
    void sampleChanged();
    void surfaceChosen(int index);
    void backColorChosen(TColor color);
};
