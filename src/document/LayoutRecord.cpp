/*
 * Writes and reads a LabelLayout by walking the field table, so the stream holds the 18 values in
 * table order with nothing around them.
 */
#include "LayoutRecord.h"

#include "LayoutFields.h"
#include "StreamReader.h"
#include "StreamWriter.h"

void LayoutRecord::write(StreamWriter& out, LabelLayout layout)
{
    // The layout arrives by value, so cutting its texts here leaves the caller's copy unchanged.
    layout.cutTexts();
    for (const auto& field : LayoutFields::all()) {
        switch (field.kind) {
        case LayoutFields::Kind::Text:
            out.writeText(layout.*field.text);
            break;
        case LayoutFields::Kind::Float:
            out.writeFloat(layout.*field.number);
            break;
        case LayoutFields::Kind::Integer:
            out.writeInteger(layout.*field.integer);
            break;
        }
    }
}

LabelLayout LayoutRecord::read(StreamReader& in)
{
    // The read starts from the defaults; if a read throws partway through, the caller gets no
    // partial layout.
    LabelLayout layout;
    for (const auto& field : LayoutFields::all()) {
        switch (field.kind) {
        case LayoutFields::Kind::Text:
            layout.*field.text = in.readText();
            break;
        case LayoutFields::Kind::Float:
            layout.*field.number = in.readFloat();
            break;
        case LayoutFields::Kind::Integer:
            layout.*field.integer = in.readInteger();
            break;
        }
    }
    // Cutting after the read ensures that an overlong text in a file never exceeds its maximum in
    // memory.
    layout.cutTexts();
    return layout;
}
