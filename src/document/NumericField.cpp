/*
 * Sets up a buttonless, right-aligned decimal editor limited to 0 to 99999, and formats its text
 * by display mode, trimming trailing zeros in inch mode.
 */
#include "NumericField.h"

#include <QLocale>

NumericField::NumericField(QWidget* parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c());
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without keyboard tracking, the value changes only when editing finishes, not on every
    // keystroke.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setRange(0.0, 99999.0);
    setInchDisplay();
}

void NumericField::setInchDisplay()
{
    millimetres = false;
    setDecimals(3);
}

void NumericField::setMillimetreDisplay()
{
    millimetres = true;
    setDecimals(2);
}

QString NumericField::textFromValue(double value) const
{
    if (millimetres) return QString::number(value, 'f', 2);
    QString text = QString::number(value, 'f', 3);
    // Trims zeros but keeps one decimal: "1.000" becomes "1.0" and "2.650" becomes "2.65".
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}
