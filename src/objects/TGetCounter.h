/*
 * A fixed-size dialog whose five input widgets are public fields, read by the caller after it
 * closes.
 */
#pragma once
// The counter's settings dialog (caption "Counter").
#include <QDialog>

class QLineEdit;
class QSpinBox;

class TGetCounter : public QDialog {
    Q_OBJECT
public:
    explicit TGetCounter(QWidget* parent = nullptr);

    QLineEdit* TextBefore;
    QSpinBox* StartingNumber;
    QSpinBox* RepeatFor;
    QLineEdit* TextAfter;
    QSpinBox* LeadingZeros;
};
