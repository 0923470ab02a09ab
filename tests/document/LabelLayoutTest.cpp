/*
 * Checks LabelLayout's rules: validation order, which columns and rows count as the right or lower
 * half, label positions, how many columns and rows fit on the page and the overflow warning.
 * WorkingLayout is checked for rounding through single precision and cutting texts when a record
 * is made. LayoutRecord is checked for writing every field and reading it back through
 * StreamWriter and StreamReader. The paper and shape code lookups are covered last. Most tests are
 * tables of lambdas that change one default layout.
 */
#include "document/LabelLayout.h"
#include "document/LabelShape.h"
#include "document/LayoutRecord.h"
#include "document/PaperCode.h"
#include "document/StreamReader.h"
#include "document/StreamWriter.h"
#include "document/WorkingLayout.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(LabelLayout, ValidationReportsTheFirstFailingRuleInOrder)
{
    struct Case {
        const char* what;
        void (*change)(LabelLayout&);
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        {"defaults", [](LabelLayout&) {}, nullptr},
        {"height exactly .3", [](LabelLayout& l) { l.LabelHeight = 0.3; }, nullptr},
        {"width exactly .5", [](LabelLayout& l) { l.LabelWidth = 0.5; }, nullptr},
        {"height too small", [](LabelLayout& l) { l.LabelHeight = 0.29; },
         "Label Height must be at least .3 inches (or 7mm)"},
        {"both sizes too small: height first",
         [](LabelLayout& l) {
             l.LabelHeight = 0.1;
             l.LabelWidth = 0.1;
         },
         "Label Height must be at least .3 inches (or 7mm)"},
        {"width too small", [](LabelLayout& l) { l.LabelWidth = 0.49; },
         "Label Width must be at least .5 inch (or 13mm)"},
        {"pitch below width", [](LabelLayout& l) { l.HorizontalPitch = 2.0; },
         "Horizontal Pitch must be at least = Label Width"},
        {"one across takes any pitch",
         [](LabelLayout& l) {
             l.LabelsAcross = 1;
             l.HorizontalPitch = 0;
         },
         nullptr},
        {"vertical pitch below height", [](LabelLayout& l) { l.VerticalPitch = 0.5; },
         "Vertical Pitch must be at least = Label Height"},
        {"one down takes any pitch",
         [](LabelLayout& l) {
             l.LabelsDown = 1;
             l.VerticalPitch = 0;
         },
         nullptr},
        {"page width", [](LabelLayout& l) { l.PageWidth = 0.2; }, "Page Width must be at least .3 inch"},
        {"page height", [](LabelLayout& l) { l.PageHeight = 0.2; }, "Page Height must be at least .3 inches"},
    };
    for (const auto& c : cases) {
        LabelLayout layout;
        c.change(layout);
        // An empty optional means the layout is accepted.
        const auto message = layout.validationMessage();
        if (c.message)
            EXPECT_EQ(message.value_or("(accepted)"), QString(c.message)) << c.what;
        else
            EXPECT_FALSE(message.has_value()) << c.what << ": " << message.value_or("").toStdString();
    }
}

TEST(LabelLayout, HalfOffsetsApplyAboveHalfTheGrid)
{
    LabelLayout l;
    l.LabelsAcross = 3;
    // Columns are counted from 1. Every case fits "column > LabelsAcross / 2" in integer division:
    // 3 gives 1, so columns 2 and 3 are in the right half, and 1 gives 0, so the single column is
    // too.
    EXPECT_FALSE(l.isRightHalfColumn(1));
    EXPECT_TRUE(l.isRightHalfColumn(2));
    EXPECT_TRUE(l.isRightHalfColumn(3));
    l.LabelsAcross = 2;
    EXPECT_FALSE(l.isRightHalfColumn(1));
    EXPECT_TRUE(l.isRightHalfColumn(2));
    l.LabelsAcross = 1;
    EXPECT_TRUE(l.isRightHalfColumn(1));
    l.LabelsDown = 10;
    // With 10 down the limit is 5, so row 5 is in the upper half and row 6 in the lower.
    EXPECT_FALSE(l.isLowerHalfRow(5));
    EXPECT_TRUE(l.isLowerHalfRow(6));
}

TEST(LabelLayout, PositionsAndCounts)
{
    const LabelLayout l;
    // The defaults are 3 across by 10 down, which gives 30.
    EXPECT_EQ(l.labelsPerPage(), 30);
    EXPECT_DOUBLE_EQ(l.labelPosition(0, 0).x(), 0.188);
    // Indices start at 0: x = LeftMargin 0.188 + column × HorizontalPitch 2.765.
    EXPECT_DOUBLE_EQ(l.labelPosition(2, 9).x(), 0.188 + 2 * 2.765);
    // y = TopMargin 0.5 + row × VerticalPitch 1.01.
    EXPECT_DOUBLE_EQ(l.labelPosition(2, 9).y(), 0.5 + 9 * 1.01);
}

TEST(LabelLayout, ColumnsAndRowsThatEndOnThePage)
{
    struct Case {
        const char* what;
        void (*change)(LabelLayout&);
        int across, down;
    };
    const Case cases[] = {
        {"the default stock fits", [](LabelLayout&) {}, 3, 10},
        {"a fourth column ends at 10.68 in", [](LabelLayout& l) { l.LabelsAcross = 4; }, 3, 10},
        {"eleven rows end at 11.6 in", [](LabelLayout& l) { l.LabelsDown = 11; }, 3, 10},
        {"ending exactly on the edge fits", [](LabelLayout& l) { l.LeftMargin = 8.5 - 2 * 2.765 - 2.65; }, 3,
         10},
        {"a right half offset pushes the last column off", [](LabelLayout& l) { l.RightHalfOffset = 0.3; }, 2,
         10},
        {"a lower half offset pushes the lower rows off", [](LabelLayout& l) { l.LowerHalfOffset = 1.0; }, 3,
         9},
        {"a margin past the page fits nothing", [](LabelLayout& l) { l.TopMargin = 12; }, 3, 0},
        {"a NaN page fits nothing", [](LabelLayout& l) { l.PageWidth = std::nan(""); }, 0, 10},
        {"a count from a damaged file is bounded", [](LabelLayout& l) { l.LabelsAcross = 2000000000; }, 3,
         10},
    };
    for (const Case& c : cases) {
        LabelLayout l;
        c.change(l);
        EXPECT_EQ(l.columnsOnPage(), c.across) << c.what;
        EXPECT_EQ(l.rowsOnPage(), c.down) << c.what;
        // A warning is given exactly when some column or row does not fit.
        EXPECT_EQ(l.pageOverflowWarning().has_value(), c.across < l.LabelsAcross || c.down < l.LabelsDown)
            << c.what;
    }
    LabelLayout both;
    both.LabelsAcross = 4;
    both.LabelsDown = 12;
    // The lines of the warning are separated by carriage returns, with a blank line before the
    // question.
    EXPECT_EQ(both.pageOverflowWarning().value_or(""),
              "Only 3 of the 4 columns fit across a page 8.5 inches wide.\r"
              "Only 10 of the 12 rows fit down a page 11 inches long.\r"
              "The labels beyond the page will not print.\r\rUse this layout anyway?");
}

TEST(LabelLayout, WorkingCopyPassesThroughSinglePrecisionAndCutsTexts)
{
    WorkingLayout working;
    LabelLayout r = working.record();
    // 2.765 narrowed to float and widened again is 2.7650001049…, not 2.765.
    EXPECT_EQ(r.HorizontalPitch, double(2.765f));
    EXPECT_NEAR(r.HorizontalPitch, 2.7650001049, 1e-10);
    EXPECT_EQ(r.LabelWidth, double(2.65f));
    EXPECT_EQ(r.LabelsAcross, 3);

    LabelLayout in;
    in.RightHalfOffset = 0.1; // half offsets stay doubles
    in.TemplateName = QString(70, 'x');
    in.Category = QString(30, 'C');
    in.ArtName = "AV5160-TOO-LONG";
    working.take(in);
    // The working copy keeps the full text; the cut happens only in record().
    EXPECT_EQ(working.TemplateName.size(), 70); // uncut while working
    r = working.record();
    EXPECT_EQ(r.RightHalfOffset, 0.1);
    // record() cuts TemplateName to 60 characters, Category to 25 and ArtName to 12:
    // "AV5160-TOO-L" is the first 12 of 15.
    EXPECT_EQ(r.TemplateName.size(), 60);
    EXPECT_EQ(r.Category.size(), 25);
    EXPECT_EQ(r.ArtName, "AV5160-TOO-L");
}

namespace {

// Every field with a value of its own (exact in single precision): a field table entry that
// named the wrong member, or one member twice, would lose one of them.
LabelLayout everyFieldDistinct()
{
    LabelLayout l;
    l.TemplateName = "Name";
    l.LabelHeight = 1.5;
    l.LabelWidth = 2.25;
    l.LabelsAcross = 4;
    l.LabelsDown = 7;
    l.TopMargin = 0.375;
    l.LeftMargin = 0.125;
    l.HorizontalPitch = 2.5;
    l.VerticalPitch = 1.75;
    l.PageWidth = 9.5;
    l.PageHeight = 12.5;
    l.RightHalfOffset = 0.1; // half offsets are kept as doubles
    l.LowerHalfOffset = -0.2;
    l.PrinterType = "IJ";
    l.PaperCode = "A4";
    l.ShapeCode = "EL";
    l.Category = "Category";
    l.ArtName = "Art";
    return l;
}

} // namespace

TEST(LabelLayout, EveryFieldPassesThroughTheWorkingCopyAndTheRecord)
{
    const LabelLayout distinct = everyFieldDistinct();
    WorkingLayout working;
    working.take(distinct);
    // The round trip through the working copy must keep every field.
    EXPECT_EQ(working.record(), distinct);

    StreamWriter out;
    LayoutRecord::write(out, distinct);
    StreamReader in(out.bytes());
    EXPECT_EQ(LayoutRecord::read(in), distinct);
    // atEnd shows that read consumed exactly the bytes that write produced.
    EXPECT_TRUE(in.atEnd());
}

TEST(LabelLayout, PaperAndShapeCodes)
{
    ASSERT_TRUE(findPaper("A4L").has_value());
    EXPECT_TRUE(findPaper("A4L")->landscape);
    EXPECT_EQ(QString(findPaper("A5")->description), "Paper Size: A5");
    EXPECT_DOUBLE_EQ(findPaper("LTRL")->widthInches, 11.0);
    EXPECT_FALSE(findPaper("ltr").has_value()); // exact comparison
    EXPECT_EQ(shapeForCode("RR"), lsRoundRect);
    EXPECT_EQ(shapeForCode("SR"), lsRectangle);
    EXPECT_EQ(shapeForCode("EL"), lsEllipse);
    // An unknown shape code gives an empty optional.
    EXPECT_FALSE(shapeForCode("XX").has_value());
    EXPECT_EQ(shapeDescription(lsRoundRect), "Rectangular with Rounded Edges");
}
