#pragma once
// A field that edits one floating-point measurement with a fixed number of decimals and no spin
// buttons. In inch display it shows up to three decimals and at least one ("#0.0##": 2.65, 1.0,
// 2.765); in millimetre display always two (70.23). Digits are read and shown with a decimal
// point whatever the user's locale, as the measurements in the rest of the program are.
#include <QDoubleSpinBox>

class NumericField : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit NumericField(QWidget* parent = nullptr);

    void setInchDisplay();
    void setMillimetreDisplay();
    bool isMillimetreDisplay() const { return millimetres; }

    QString textFromValue(double value) const override;

private:
    bool millimetres = false;
};
