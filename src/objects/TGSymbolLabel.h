#pragma once
// One character of a symbol font on the label (a check mark, a telephone, an arrow): drawn,
// printed, shadowed and highlighted as a one-character text. Its box always fits the character,
// the user picks the character in the symbol picker, and its menu has no font, alignment or
// rotation entries.
#include "TGBaseLabel.h"

#include <QSize>

class TGSymbolLabel : public TGBaseLabel {
    Q_OBJECT
public:
    explicit TGSymbolLabel(QObject* owner = nullptr);

    // The box that fits the character: 1.1 times its width and height, plus the largest offset of
    // the text, shadow and highlight copies in the last layout.
    QSize FittedSize() const;
    // The picker; on "Ok" the character and font change and the box refits.
    void ChooseSymbol();

    void Loaded() override;
    void CheckBounds() override;
    // The panel's "Font" command leaves symbols as they are.
    void SetObjectFont(const StoredFont&) override {}

protected:
    void BuildMenu(QMenu& menu) override;
    // The box follows the character at every bounds check, not the text layout's rule.
    void fitBox(int, int) override {}

private:
    bool refitting = false;
};
