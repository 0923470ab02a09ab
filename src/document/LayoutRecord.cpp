#include "LayoutRecord.h"

#include "StreamReader.h"
#include "StreamWriter.h"

void LayoutRecord::write(StreamWriter& out, LabelLayout layout)
{
    layout.cutTexts();
    out.writeText(layout.TemplateName);
    out.writeFloat(layout.LabelHeight);
    out.writeFloat(layout.LabelWidth);
    out.writeInteger(layout.LabelsAcross);
    out.writeInteger(layout.LabelsDown);
    for (const double v :
         {layout.TopMargin, layout.LeftMargin, layout.HorizontalPitch, layout.VerticalPitch, layout.PageWidth,
          layout.PageHeight, layout.RightHalfOffset, layout.LowerHalfOffset})
        out.writeFloat(v);
    for (const QString* s :
         {&layout.PrinterType, &layout.PaperCode, &layout.ShapeCode, &layout.Category, &layout.ArtName})
        out.writeText(*s);
}

LabelLayout LayoutRecord::read(StreamReader& in)
{
    LabelLayout layout;
    layout.TemplateName = in.readText();
    layout.LabelHeight = in.readFloat();
    layout.LabelWidth = in.readFloat();
    layout.LabelsAcross = in.readInteger();
    layout.LabelsDown = in.readInteger();
    for (double* v :
         {&layout.TopMargin, &layout.LeftMargin, &layout.HorizontalPitch, &layout.VerticalPitch,
          &layout.PageWidth, &layout.PageHeight, &layout.RightHalfOffset, &layout.LowerHalfOffset})
        *v = in.readFloat();
    for (QString* s :
         {&layout.PrinterType, &layout.PaperCode, &layout.ShapeCode, &layout.Category, &layout.ArtName})
        *s = in.readText();
    layout.cutTexts();
    return layout;
}
