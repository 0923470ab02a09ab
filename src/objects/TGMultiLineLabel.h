#pragma once
// The multi-line text object drawn with its tool: the block of lines plus the text editor and the
// word-wrap switch in its menu.
#include "TGMultiLineBaseLabel.h"

class TGMultiLineLabel : public TGMultiLineBaseLabel {
    Q_OBJECT
public:
    using TGMultiLineBaseLabel::TGMultiLineBaseLabel;

    void BuildMenu(QMenu& menu) override;
    // The text editor; on "Ok" the lines take its text and the design is marked changed. True on "Ok".
    bool EditText();
    // Right after the object was drawn: the editor, then the box fits the text.
    void EditNew();
    void ToggleWordWrap();
};
