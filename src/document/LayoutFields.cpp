/*
 * Builds the single table of the 18 layout fields. Each helper fills a Field with its name and
 * kind, plus the member pointers into LabelLayout and WorkingLayout for that kind, and leaves the
 * other pointers null. The order of entries in all() is the order in which the fields are written
 * and read, so reordering them changes the stream format.
 */
#include "LayoutFields.h"

namespace {

using L = LabelLayout;
using W = WorkingLayout;
using Field = LayoutFields::Field;
using Kind = LayoutFields::Kind;

Field text(const char* name, QString L::*record, QString W::*working, int maxLength)
{
    // Only texts set maxLength; every other kind keeps 0.
    Field f;
    f.name = name;
    f.kind = Kind::Text;
    f.text = record;
    f.workingText = working;
    f.maxLength = maxLength;
    return f;
}

// Held in single precision by the working copy.
Field single(const char* name, double L::*record, float W::*working)
{
    // Both single and wide produce kind Float, so a user of the table tells them apart by which
    // working pointer is non-null.
    Field f;
    f.name = name;
    f.kind = Kind::Float;
    f.number = record;
    f.workingSingle = working;
    return f;
}

// Held in double precision by the working copy too.
Field wide(const char* name, double L::*record, double W::*working)
{
    // The working copy keeps this double as it is; single fields are narrowed to float instead.
    Field f;
    f.name = name;
    f.kind = Kind::Float;
    f.number = record;
    f.workingDouble = working;
    return f;
}

Field integer(const char* name, int32_t L::*record, int32_t W::*working)
{
    Field f;
    f.name = name;
    f.kind = Kind::Integer;
    f.integer = record;
    f.workingInteger = working;
    return f;
}

} // namespace

const std::array<Field, LayoutFields::Count>& LayoutFields::all()
{
    // A static local is built on the first call and returned by reference after that. The list
    // must hold exactly Count entries: with fewer, the trailing Fields keep their defaults (null
    // name and pointers, kind Text), and with more, the code does not compile.
    static const std::array<Field, Count> fields{
        text("TemplateName", &L::TemplateName, &W::TemplateName, L::TemplateNameMax),
        single("LabelHeight", &L::LabelHeight, &W::LabelHeight),
        single("LabelWidth", &L::LabelWidth, &W::LabelWidth),
        integer("LabelsAcross", &L::LabelsAcross, &W::LabelsAcross),
        integer("LabelsDown", &L::LabelsDown, &W::LabelsDown),
        single("TopMargin", &L::TopMargin, &W::TopMargin),
        single("LeftMargin", &L::LeftMargin, &W::LeftMargin),
        single("HorizontalPitch", &L::HorizontalPitch, &W::HorizontalPitch),
        single("VerticalPitch", &L::VerticalPitch, &W::VerticalPitch),
        single("PageWidth", &L::PageWidth, &W::PageWidth),
        single("PageHeight", &L::PageHeight, &W::PageHeight),
        wide("RightHalfOffset", &L::RightHalfOffset, &W::RightHalfOffset),
        wide("LowerHalfOffset", &L::LowerHalfOffset, &W::LowerHalfOffset),
        text("PrinterType", &L::PrinterType, &W::PrinterType, L::PrinterTypeMax),
        text("PaperCode", &L::PaperCode, &W::PaperCode, L::PaperCodeMax),
        text("ShapeCode", &L::ShapeCode, &W::ShapeCode, L::ShapeCodeMax),
        text("Category", &L::Category, &W::Category, L::CategoryMax),
        text("ArtName", &L::ArtName, &W::ArtName, L::ArtNameMax),
    };
    return fields;
}
