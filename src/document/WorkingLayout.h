#pragma once
// The main window's working copy of the layout. Sizes, margins, pitches and page size are held in
// single precision (so 2.765 is written back as 2.7650001049...), half offsets as doubles, and the
// texts uncut; the copy to and from the exchange record goes field by field.
#include "LabelLayout.h"

struct WorkingLayout {
    QString TemplateName;
    float LabelHeight = 0, LabelWidth = 0;
    int32_t LabelsAcross = 0, LabelsDown = 0;
    float TopMargin = 0, LeftMargin = 0, HorizontalPitch = 0, VerticalPitch = 0, PageWidth = 0,
          PageHeight = 0;
    double RightHalfOffset = 0, LowerHalfOffset = 0;
    QString PrinterType, PaperCode, ShapeCode, Category, ArtName;

    WorkingLayout() { take(LabelLayout::defaults()); }
    void take(const LabelLayout& record);
    // With the texts cut to their maximum lengths.
    LabelLayout record() const;
};
