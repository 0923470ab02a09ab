/*
 * Copies a layout between the exchange record and the working copy through the shared field table.
 * For each field, whichever working pointer is set gives the member and its type.
 */
#include "WorkingLayout.h"

#include "LayoutFields.h"

void WorkingLayout::take(const LabelLayout& r)
{
    for (const auto& field : LayoutFields::all()) {
        if (field.workingText) this->*field.workingText = r.*field.text;
        // Narrowing to float loses precision: 2.765 comes back as 2.7650001049.
        if (field.workingSingle) this->*field.workingSingle = float(r.*field.number);
        if (field.workingDouble) this->*field.workingDouble = r.*field.number;
        if (field.workingInteger) this->*field.workingInteger = r.*field.integer;
    }
}

LabelLayout WorkingLayout::record() const
{
    LabelLayout r;
    for (const auto& field : LayoutFields::all()) {
        if (field.workingText) r.*field.text = this->*field.workingText;
        if (field.workingSingle) r.*field.number = this->*field.workingSingle;
        if (field.workingDouble) r.*field.number = this->*field.workingDouble;
        if (field.workingInteger) r.*field.integer = this->*field.workingInteger;
    }
    // The working copy keeps its texts uncut; only the outgoing record is cut to length.
    r.cutTexts();
    return r;
}
