#pragma once
// The "Barcode Properties" dialog: the barcode's family (with the rule its data follows), data,
// human-readable text and its font, colours, quiet zones, error correction, module width or fit to
// the box, and rotation, tried out on a private sample shown at the object's size. The library's
// reason for data it cannot encode is shown under the sample as the user types. The caller loads
// the sample from the object and takes its values back after "OK".
#include "TGBarcode.h"

#include <QDialog>
#include <memory>

class ColorCombo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class SampleObjectView;

class TBarcodeProperties : public QDialog {
    Q_OBJECT
public:
    explicit TBarcodeProperties(QWidget* parent = nullptr);
    ~TBarcodeProperties() override;

    TGBarcode& Sample() const { return *sample; }
    // The sample takes the object's values and size; the controls show them.
    void Load(const TGBarcode& object);
    // The library's reason shown for the sample's data; empty when it encodes.
    QString ShownError() const;

    QComboBox* SymbologyBox = nullptr;
    QLabel* RulesLabel = nullptr;
    QLineEdit* DataEdit = nullptr;
    QLabel* ErrorLabel = nullptr;
    QCheckBox* ShowTextBox = nullptr;
    QPushButton* FontButton = nullptr;
    ColorCombo* BarColorCombo = nullptr;
    ColorCombo* BackgroundCombo = nullptr;
    QCheckBox* QuietZonesBox = nullptr;
    QComboBox* ErrorCorrectionBox = nullptr;
    QRadioButton* FitButton = nullptr;
    QRadioButton* ModuleButton = nullptr;
    QSpinBox* ModuleWidthEdit = nullptr;
    QComboBox* RotationBox = nullptr;

private:
    QWidget* buildSettings();
    // The controls show the sample's values.
    void showValues();
    // The sample takes the controls' values; the preview and the messages follow.
    void takeValues();
    void showFamily();
    void refresh();
    void FontButtonClick();

    std::unique_ptr<TGBarcode> sample;
    SampleObjectView* view = nullptr;
    bool showing = false;
};
