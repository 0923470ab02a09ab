// TFilePreview as the preview window uses it: page picture size and frame, zoom limits and fits,
// page changes.
#include "ReportTestSupport.h"
#include "report/TFilePreview.h"
#include "report/TReportFiler.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// A recorded US Letter job of the given number of pages, each with a box.
struct LetterPreview : ::testing::Test {
    // With an empty printer list the job is recorded at 96 dpi, so at 100% zoom one inch is 96
    // pixels.
    ScopedPrinters none{{}};
    QBuffer stream;
    TFilePreview preview;
    int pageChanges = 0;
    int zoomChanges = 0;

    // The page-change counter is hooked after SetStream, so it counts only the changes from Start
    // on.
    void recordPages(int pages)
    {
        reporttest::recordSquarePages(stream, pages);
        preview.SetStream(&stream);
        preview.OnPageChange = [this](TFilePreview&) { ++pageChanges; };
    }
};

} // namespace

TEST_F(LetterPreview, APageAt100PercentIsTheSheetInScreenPixelsWithAFrame)
{
    recordPages(1);
    preview.Start();
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(preview.CurrentPage(), 1);
    const QImage& page = preview.Picture();
    // US Letter is 8.5 x 11 inches, which at 96 pixels per inch is 816 x 1056.
    EXPECT_EQ(page.size(), QSize(816, 1056));
    EXPECT_EQ(preview.Margin(), 20);
    EXPECT_EQ(page.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(815, 1055), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(1, 1), qRgb(255, 255, 255));
    // The one-pixel frame is cut off first so it is not counted as dark. The one-inch box placed
    // one inch from the corner then lands at 96,96 with a size of 96.
    EXPECT_EQ(boundsOf(page.copy(1, 1, 814, 1054), isDark).translated(1, 1), QRect(96, 96, 96, 96));
}

TEST_F(LetterPreview, ZoomStaysBetween10And200AndNegativeValuesFit)
{
    recordPages(1);
    preview.Start();
    preview.SetViewport(QSize(900, 700), 17);
    // Page width: (900 - 2 x 20) / 816 would make the page taller than the box, so the scroll
    // bar's 17 pixels come off too. Whole page: the height fit, 4 pixels to spare.
    EXPECT_NEAR(preview.PageWidthZoom(), (900 - 17 - 40) / 816.0 * 100, 1e-9);
    EXPECT_NEAR(preview.WholePageZoom(), (700 - 40 - 4) / 1056.0 * 100, 1e-9);

    preview.OnZoomChange = [this](TFilePreview&) { ++zoomChanges; };
    struct Case {
        double asked;
        double zoom;
    };
    // Both -2 and -1.9 give the page-width fit, and -1 gives the whole-page fit. Values under 10
    // become 10 and values over 200 become 200.
    const Case cases[] = {
        {-2, preview.PageWidthZoom()},
        {-1.9, preview.PageWidthZoom()},
        {-1, preview.WholePageZoom()},
        {0, 10},
        {5, 10},
        {10, 10},
        {75.5, 75.5},
        {200, 200},
        {250, 200},
    };
    for (const Case& c : cases) {
        preview.SetZoomFactor(c.asked);
        EXPECT_DOUBLE_EQ(preview.ZoomFactor(), c.zoom) << c.asked;
    }
    // Every SetZoomFactor fires OnZoomChange, even when, as with -2 and then -1.9, the zoom stays
    // the same.
    EXPECT_EQ(zoomChanges, int(std::size(cases)));

    preview.SetZoomFactor(100);
    std::vector<double> steps;
    // Stepping down by ZoomInc from 100 gives 90 through 10, then stays at 10, the lower limit.
    for (int i = 0; i < 11; ++i) {
        preview.SetZoomFactor(preview.ZoomFactor() - preview.ZoomInc);
        steps.push_back(preview.ZoomFactor());
    }
    EXPECT_EQ(steps, (std::vector<double>{90, 80, 70, 60, 50, 40, 30, 20, 10, 10, 10}));
}

TEST_F(LetterPreview, WithoutAZoomHandlerTheShownPageFollowsTheZoom)
{
    recordPages(1);
    preview.Start();
    // At 50% the 816 x 1056 page becomes 408 x 528, and the box shrinks to 48 pixels at 48,48.
    preview.SetZoomFactor(50);
    EXPECT_EQ(preview.Picture().size(), QSize(408, 528));
    EXPECT_EQ(boundsOf(preview.Picture().copy(1, 1, 406, 526), isDark).translated(1, 1),
              QRect(48, 48, 48, 48));
    EXPECT_EQ(preview.Margin(), 20) << "the margin does not zoom";
}

// PrintPage shows a page by number. Pages 4 and 0 do not exist, so it returns false and the
// current page stays 3.
TEST_F(LetterPreview, PagesAreShownByNumberAndMissingOnesAreIgnored)
{
    recordPages(3);
    preview.Start();
    EXPECT_EQ(preview.PageCount(), 3);
    EXPECT_EQ(preview.LastPage(), 3);
    EXPECT_TRUE(preview.PrintPage(3));
    EXPECT_EQ(preview.CurrentPage(), 3);
    EXPECT_FALSE(preview.PrintPage(4));
    EXPECT_FALSE(preview.PrintPage(0));
    EXPECT_EQ(preview.CurrentPage(), 3);
    // There are two page changes: one from Start and one from showing page 3.
    EXPECT_EQ(pageChanges, 2);

    preview.Finish();
    EXPECT_FALSE(preview.Running());
    // After Finish the preview is not running and shows no page.
    EXPECT_FALSE(preview.PrintPage(1));
}

// Start without a stream throws and leaves the preview not running.
TEST(FilePreview, StartingWithoutAStreamIsAnError)
{
    TFilePreview preview;
    EXPECT_THROW(preview.Start(), ReportError);
    EXPECT_FALSE(preview.Running());
}
