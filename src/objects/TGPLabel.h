#pragma once
// The plain text object drawn with the text tool: a text label with the text dialog, a rotation
// menu, and a box that grows to fit its text.
#include "TGBaseLabel.h"

class TGPLabel : public TGBaseLabel {
    Q_OBJECT
public:
    using TGBaseLabel::TGBaseLabel;

    void BuildMenu(QMenu& menu) override;
    // The text dialog; on "Ok" the caption changes and the box grows to fit it.
    virtual void EditText();
    // Right after the object was drawn.
    virtual void EditNew() { EditText(); }
};
