// The preview window: the page picture and its place, the caption, the zoom buttons and their
// limits, fitting the page width and the whole page, the mouse on the page, page buttons, keys,
// help and the saved placement.
#include "PrintDialogFixture.h"
#include "ReportTestSupport.h"
#include "platform/CentreOver.h"
#include "platform/IniFile.h"
#include "platform/SettingsFile.h"
#include "platform/WindowPlacement.h"
#include "report/TReportFiler.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QtTest/QTest>

using namespace printtest;

namespace {

// Each window starts with no settings file, so no earlier test's saved placement affects its size.
struct PreviewWindow : PrintDialogFixture {
    QBuffer stream;
    TPreviewForm form;

    PreviewWindow()
    {
        QFile::remove(sw::settingsFileName());
        // A fixed 700 x 600 window keeps scroll ranges and fitted zooms the same from run to run.
        form.resize(700, 600);
    }
    // A Letter job of that many pages, each with a one-inch black square an inch from the corner.
    void record(int pages, int initialZoom = 100)
    {
        // The stream is recorded before it is handed to the form, which then reads it.
        reporttest::recordSquarePages(stream, pages);
        form.SetStream(&stream);
        form.SetInitialZoom(initialZoom);
    }
    QScrollBar* vertical() const { return form.ScrollBox1()->verticalScrollBar(); }
    QScrollBar* horizontal() const { return form.ScrollBox1()->horizontalScrollBar(); }
    QSize picture() const { return form.PagePicture()->geometry().size(); }
};

} // namespace

TEST_F(PreviewWindow, OnePageAt100PercentSitsAtTheMarginWithoutPageButtons)
{
    record(1);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Preview Page 1 of 1 ( 100% )");
    // At 100% a Letter page is 8.5 x 11 inches at 96 pixels an inch, 816 x 1056, placed at a
    // 20-pixel margin; the scrolled widget adds the margin on both sides, 856 x 1096.
    EXPECT_EQ(form.PagePicture()->geometry(), QRect(20, 20, 816, 1056));
    EXPECT_EQ(form.ScrollBox1()->widget()->size(), QSize(856, 1096));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(form.PageButton(i)->isVisibleTo(&form)) << i;
    // The sheet as the paper is: the square one inch from the sheet's corner, inside a black frame.
    const QImage page = form.PagePicture()->pixmap().toImage();
    // The frame is one pixel wide, so the dark square is looked for inside the inner 814 x 1054
    // and shifted back by one: it lies at 96, 96 and is 96 across, one inch from the corner and
    // one inch wide.
    EXPECT_EQ(page.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(reporttest::boundsOf(page.copy(1, 1, 814, 1054), reporttest::isDark).translated(1, 1),
              QRect(96, 96, 96, 96));
}

TEST_F(PreviewWindow, ZoomStepsByTenBetween10And200WithTheCaptionFollowing)
{
    record(1);
    form.show();
    QStringList captions;
    // Eleven clicks from 100%: nine steps reach 10%, and the last two stay there.
    for (int i = 0; i < 11; ++i) {
        form.findChild<QToolButton*>("sbZoomOut")->click();
        captions << form.windowTitle();
    }
    QStringList expected;
    for (int z = 90; z >= 10; z -= 10)
        expected << QStringLiteral("Preview Page 1 of 1 ( %1% )").arg(z);
    expected << "Preview Page 1 of 1 ( 10% )"
             << "Preview Page 1 of 1 ( 10% )";
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(picture(), QSize(82, 106));                 // 8.5 x 11 inches at 9.6 pixels an inch
    EXPECT_EQ(form.PagePicture()->pos(), QPoint(20, 20)); // the margin does not zoom
    // Twenty-five steps from 10% would pass 200%, but the zoom stops there; 200% of 816 x 1056 is
    // 1632 x 2112.
    for (int i = 0; i < 25; ++i)
        form.sbZoomInClick();
    EXPECT_EQ(form.windowTitle(), "Preview Page 1 of 1 ( 200% )");
    EXPECT_EQ(picture(), QSize(1632, 2112));
    form.findChild<QToolButton*>("zbZoom100")->click();
    EXPECT_EQ(form.windowTitle(), "Preview Page 1 of 1 ( 100% )");
}

TEST_F(PreviewWindow, TheZoomBoxShowsTheZoomOfTheCaption)
{
    record(1);
    form.show();
    QToolButton* zoomBox = form.findChild<QToolButton*>("zbZoom100");
    EXPECT_EQ(zoomBox->text(), "100%");
    form.findChild<QToolButton*>("sbZoomOut")->click();
    EXPECT_EQ(zoomBox->text(), "90%");
    // The whole-page zoom depends on the window's size, so only the agreement between the box and
    // the caption is checked.
    form.findChild<QToolButton*>("sbZoomPage")->click();
    EXPECT_TRUE(form.windowTitle().endsWith("( " + zoomBox->text() + " )"))
        << form.windowTitle().toStdString();
    zoomBox->click();
    EXPECT_EQ(zoomBox->text(), "100%");
}

// Opened as the print dialog opens it (centred, sized to its hint), the first time and after a
// strip of a window was once saved, it comes up at most of the screen.
TEST(PreviewFirstOpen, ComesUpLargeNotAsAStrip)
{
    QFile::remove(sw::settingsFileName());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const bool stripSaved : {false, true}) {
        if (stripSaved) {
            // The saved strip is 563 x 113 pixels (573 - 10 by 123 - 10), far below the screen's
            // size.
            sw::IniFile ini(sw::settingsFileName());
            ini.writeInteger(sw::WindowPlacement::sectionName("TPreviewForm"), "Left", 10);
            ini.writeInteger(sw::WindowPlacement::sectionName("TPreviewForm"), "Top", 10);
            ini.writeInteger(sw::WindowPlacement::sectionName("TPreviewForm"), "Right", 573);
            ini.writeInteger(sw::WindowPlacement::sectionName("TPreviewForm"), "Bottom", 123);
            ini.save();
        }
        QBuffer stream;
        reporttest::recordSquarePages(stream, 1);
        TPreviewForm form;
        form.SetStream(&stream);
        form.SetInitialZoom(100);
        sw::centreOver(form, nullptr);
        form.show();
        // At least 80% of the available screen in each direction, using integer division.
        EXPECT_GE(form.width(), screen.width() * 8 / 10) << stripSaved;
        EXPECT_GE(form.height(), screen.height() * 8 / 10) << stripSaved;
        form.close();
    }
    // Removed again so later tests start with no saved placement.
    QFile::remove(sw::settingsFileName());
}

TEST_F(PreviewWindow, PageWidthAndWholePageFitTheArea)
{
    record(1, TPreviewForm::ZoomWholePage);
    form.show();
    // Events are processed so the layout settles before sizes are read.
    QApplication::processEvents();
    const QSize area = form.ScrollBox1()->size();
    const int margin = form.FilePreview1.Margin();
    // Whole page: all of it in view, no scrolling.
    EXPECT_LE(picture().width() + 2 * margin, area.width());
    EXPECT_LE(picture().height() + 2 * margin, area.height());
    // Within 6 pixels of the full height, so this is the largest zoom that fits and not merely one
    // that fits.
    EXPECT_GE(picture().height() + 2 * margin, area.height() - 6); // and as large as it can be
    EXPECT_EQ(vertical()->maximum(), 0);
    EXPECT_EQ(horizontal()->maximum(), 0);
    form.findChild<QToolButton*>("sbZoomPageWidth")->click();
    QApplication::processEvents();
    // Page width: a portrait sheet in this window scrolls down, never sideways.
    const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form.ScrollBox1());
    EXPECT_LE(picture().width() + 2 * margin, area.width() - bar);
    EXPECT_GE(picture().width() + 2 * margin, area.width() - bar - 2);
    EXPECT_GT(vertical()->maximum(), 0);
    EXPECT_EQ(horizontal()->maximum(), 0);
    EXPECT_TRUE(form.windowTitle().startsWith("Preview Page 1 of 1 ( "));
}

TEST_F(PreviewWindow, MouseOnThePageZoomsAndScrollPositionsStayWherePossible)
{
    record(1);
    form.show();
    // A left click on the page zooms in one step, and a right click on the viewport zooms out one
    // step.
    QTest::mouseClick(form.PagePicture(), Qt::LeftButton);
    EXPECT_EQ(form.windowTitle(), "Preview Page 1 of 1 ( 110% )");
    QTest::mouseClick(form.ScrollBox1()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.windowTitle(), "Preview Page 1 of 1 ( 100% )");
    QApplication::processEvents();
    // Zooming in only enlarges the scroll range, so 300 stays; the whole page leaves no range, so
    // the value drops to 0.
    vertical()->setValue(300);
    form.sbZoomInClick();
    QApplication::processEvents();
    EXPECT_EQ(vertical()->value(), 300);
    form.sbZoomPageClick();
    QApplication::processEvents();
    EXPECT_EQ(vertical()->value(), 0);
}

TEST_F(PreviewWindow, UpAndDownScrollByTheBarsStep)
{
    record(1);
    form.show();
    // Keys go to the active window.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const int step = vertical()->singleStep();
    // The range must exceed two steps, or the two Down presses below would be clamped.
    ASSERT_GT(vertical()->maximum(), 2 * step);
    // The keys reach the window from the button that has the focus.
    QTest::keyClick(form.CloseButton(), Qt::Key_Up);
    EXPECT_EQ(vertical()->value(), 0);
    QTest::keyClick(form.CloseButton(), Qt::Key_Down);
    QTest::keyClick(form.CloseButton(), Qt::Key_Down);
    EXPECT_EQ(vertical()->value(), 2 * step);
    QTest::keyClick(form.CloseButton(), Qt::Key_Up);
    EXPECT_EQ(vertical()->value(), step);
    // Down at the maximum is clamped and does not wrap.
    vertical()->setValue(vertical()->maximum());
    QTest::keyClick(form.CloseButton(), Qt::Key_Down);
    EXPECT_EQ(vertical()->value(), vertical()->maximum());
}

TEST_F(PreviewWindow, PageButtonsWalkThePagesOfALongerStream)
{
    record(3);
    form.show();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(form.PageButton(i)->isVisibleTo(&form)) << i;
    QStringList captions;
    // Prev on page 1 stays on page 1 and Next on page 3 stays on page 3, as the expected captions
    // show.
    const char* clicks[] = {"sbPrevPage", "sbNextPage",  "sbNextPage",
                            "sbNextPage", "sbFirstPage", "sbLastPAge"};
    for (const char* name : clicks) {
        form.findChild<QToolButton*>(name)->click();
        captions << form.windowTitle();
    }
    EXPECT_EQ(captions, QStringList({"Preview Page 1 of 3 ( 100% )", "Preview Page 2 of 3 ( 100% )",
                                     "Preview Page 3 of 3 ( 100% )", "Preview Page 3 of 3 ( 100% )",
                                     "Preview Page 1 of 3 ( 100% )", "Preview Page 3 of 3 ( 100% )"}));
}

TEST_F(PreviewWindow, PlacementIsSavedOnCloseAndRestoredByTheNextWindow)
{
    record(1);
    form.show();
    // Saved as Left 40 and Bottom 50 + 480 = 530.
    form.setGeometry(40, 50, 620, 480);
    form.Helpbutton()->click();
    EXPECT_EQ(helpTopics, QList<int>({1074}));
    form.CloseButton()->click();
    EXPECT_FALSE(form.FilePreview1.Running());
    const sw::IniFile ini(sw::settingsFileName());
    const QString section = sw::WindowPlacement::sectionName("TPreviewForm");
    EXPECT_EQ(section, "TPreviewForm_Placement");
    EXPECT_EQ(ini.readInteger(section, "Left", -1), 40);
    EXPECT_EQ(ini.readInteger(section, "Bottom", -1), 530);

    // Rewound so the second window reads the same recording from its start.
    stream.seek(0);
    TPreviewForm next;
    next.SetStream(&stream);
    next.SetInitialZoom(100);
    // The restored placement is checked after FormActivate without showing the window.
    next.FormActivate();
    EXPECT_EQ(next.geometry(), QRect(40, 50, 620, 480));
}
