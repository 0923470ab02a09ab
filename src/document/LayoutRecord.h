#pragma once
// The 18 values of a LabelLayout as the component stream carries them, with no list tags around
// them: the body of a label file's header and one record of the template catalogue.
#include "LabelLayout.h"

class StreamReader;
class StreamWriter;

class LayoutRecord {
public:
    // Texts cut to their maximum lengths, floats as extended, integers with the smallest tag.
    static void write(StreamWriter& out, LabelLayout layout);
    // Floats may carry an integer tag; texts are cut as they are read. Throws StreamError.
    static LabelLayout read(StreamReader& in);
};
