#include "WorkingLayout.h"

void WorkingLayout::take(const LabelLayout& r)
{
    TemplateName = r.TemplateName;
    LabelHeight = float(r.LabelHeight);
    LabelWidth = float(r.LabelWidth);
    LabelsAcross = r.LabelsAcross;
    LabelsDown = r.LabelsDown;
    TopMargin = float(r.TopMargin);
    LeftMargin = float(r.LeftMargin);
    HorizontalPitch = float(r.HorizontalPitch);
    VerticalPitch = float(r.VerticalPitch);
    PageWidth = float(r.PageWidth);
    PageHeight = float(r.PageHeight);
    RightHalfOffset = r.RightHalfOffset;
    LowerHalfOffset = r.LowerHalfOffset;
    PrinterType = r.PrinterType;
    PaperCode = r.PaperCode;
    ShapeCode = r.ShapeCode;
    Category = r.Category;
    ArtName = r.ArtName;
}

LabelLayout WorkingLayout::record() const
{
    LabelLayout r;
    r.TemplateName = TemplateName;
    r.LabelHeight = LabelHeight;
    r.LabelWidth = LabelWidth;
    r.LabelsAcross = LabelsAcross;
    r.LabelsDown = LabelsDown;
    r.TopMargin = TopMargin;
    r.LeftMargin = LeftMargin;
    r.HorizontalPitch = HorizontalPitch;
    r.VerticalPitch = VerticalPitch;
    r.PageWidth = PageWidth;
    r.PageHeight = PageHeight;
    r.RightHalfOffset = RightHalfOffset;
    r.LowerHalfOffset = LowerHalfOffset;
    r.PrinterType = PrinterType;
    r.PaperCode = PaperCode;
    r.ShapeCode = ShapeCode;
    r.Category = Category;
    r.ArtName = ArtName;
    r.cutTexts();
    return r;
}
