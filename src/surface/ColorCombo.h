#pragma once
// A colour drop-down: the sixteen standard colours with a swatch each, the current colour when it
// is none of them, and "Custom..." for the colour dialog. Shows 18 entries when open.
#include "platform/TColor.h"

#include <QComboBox>

class ColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ColorCombo(QWidget* parent = nullptr);

    TColor color() const { return current; }
    // Selects the colour's entry, adding one for a colour the list does not have.
    void setColor(TColor value);

signals:
    // The user chose a colour (not sent by setColor).
    void colorChosen(TColor value);

private:
    void entryActivated(int index);
    int indexOfColor(TColor value) const;

    TColor current = sw::clBlack;
    int customIndex = -1;
};
