#pragma once
// The 18 fields of a label layout, once, in their fixed order: name, kind, where the exchange
// record and the working copy keep each, and how long a text may be. The file header, the
// catalogue, the stock list, the design dump and the working copy all go through this table.
#include "LabelLayout.h"
#include "WorkingLayout.h"

#include <array>

class LayoutFields {
public:
    enum class Kind { Text, Float, Integer };

    struct Field {
        const char* name = nullptr;
        Kind kind = Kind::Text;
        // The record's member of the field's kind; the others are null.
        QString LabelLayout::*text = nullptr;
        double LabelLayout::*number = nullptr;
        int32_t LabelLayout::*integer = nullptr;
        // The working copy's member; a number there is single or double precision.
        QString WorkingLayout::*workingText = nullptr;
        float WorkingLayout::*workingSingle = nullptr;
        double WorkingLayout::*workingDouble = nullptr;
        int32_t WorkingLayout::*workingInteger = nullptr;
        int maxLength = 0; // texts only
    };

    static constexpr int Count = 18;
    static const std::array<Field, Count>& all();
};
