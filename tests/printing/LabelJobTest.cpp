// Jobs started from the print preparation dialog: the status window and its texts, where labels
// land (selection, pages, nudges, half offsets), paper and orientation, cancel and stop, errors,
// the preview that follows, and a real 30-up sheet with a counter printed to a PDF file.
#include "PrintDialogFixture.h"
#include "TestSupport.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "platform/PrinterNudges.h"
#include "platform/ProgramDirectory.h"
#include "printing/LabelPrintCommand.h"
#include "report/ReportPrinterList.h"
#include "surface/TGStickwellPanel32.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

using namespace printtest;

namespace {

class SpecialProbe : public ProbeObject {
    Q_OBJECT
};

// A dialog with a probe on its design copy, every position selected.
struct LabelJob : PrintDialogFixture {
    TLabelPrintPrep dialog;
    ProbeObject* probe = nullptr;
    QStringList statusTexts; // after each label

    LabelJob() { use(sheet(2, 2)); }

    void use(const LabelLayout& layout)
    {
        dialog.SetLayout(layout);
        probe = new ProbeObject;
        dialog.LabelPanel()->AddObject(probe, {0, 0, 20, 20});
        onStatus = [this](TLabelPrinter& status) {
            probe->status = status.RStatusLabel();
            status.Imposer().OnStatus = [this](const QString& text) { statusTexts << text; };
            status.FormActivate();
            status.CancelButtonClick();
            return status.result();
        };
    }
    void selectOnly(std::initializer_list<int> positions)
    {
        dialog.SelectnoneClick();
        for (int p : positions)
            dialog.SetSelected(p, true);
    }
    std::vector<QPointF> corners() const
    {
        std::vector<QPointF> out;
        for (const PrintCall& c : probe->calls)
            out.emplace_back(c.x, c.y);
        return out;
    }
};

QString mediaBox(const QString& pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto m = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"))
                       .match(QString::fromLatin1(f.readAll()));
    if (!m.hasMatch()) return {};
    QStringList points;
    for (const QString& n : m.captured(1).simplified().split(QLatin1Char(' ')))
        points << QString::number(qRound(n.toDouble()));
    return points.join(QLatin1Char(' '));
}

} // namespace

TEST_F(LabelJob, OneSelectedPositionPrintsOnEveryPageWithItsStatus)
{
    // Position indices are zero-based, so 2 on the 2 by 2 sheet is the first column of the second
    // row.
    selectOnly({2}); // row 1, column 0: label 3
    dialog.sNumberOfPagesToPrint()->setValue(2);
    QStringList titles, buttons;
    // Keep the fixture's handler so the job still runs and closes. The wrapper records the window
    // title and button text before and after the job.
    const auto run = onStatus;
    onStatus = [&](TLabelPrinter& status) {
        titles << status.windowTitle();
        buttons << status.CancelButton()->text();
        const int result = run(status);
        titles << status.windowTitle();
        buttons << status.CancelButton()->text();
        return result;
    };
    // The fixture's file chooser answers the single Save request. The job then writes the PDF that
    // pdfPageCount reads below.
    dialog.PrintNow()->click();

    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].kind, sw::FileRequest::Save);
    EXPECT_EQ(fileRequests[0].directory, sw::documentsFolder());
    EXPECT_EQ(shown, QStringList({"TLabelPrinter"}));
    // After a finished job the title gains a trailing space and the button changes from Cancel to
    // Ok.
    EXPECT_EQ(titles, QStringList({"Print Status", "Print Status "}));
    EXPECT_EQ(buttons, QStringList({"Cancel", "Ok"}));
    // The x value is the 0.25 left margin and the y value is 0.25 plus the 1.25 row step seen in
    // the nudge test, giving 1.5. It is the same on every page.
    EXPECT_EQ(corners(), (std::vector<QPointF>{{0.25, 1.5}, {0.25, 1.5}}));
    ASSERT_EQ(probe->calls.size(), 2u);
    EXPECT_EQ(probe->calls[0].page, 1);
    EXPECT_EQ(probe->calls[1].page, 2);
    EXPECT_EQ(probe->calls[0].status, "Printing Page 1\n\n");
    EXPECT_FALSE(probe->calls[0].previewRun);
    EXPECT_EQ(statusTexts, QStringList({"Printed label 3 on page 1", "Printed label 3 on page 2"}));
    EXPECT_EQ(outcomes, QStringList({"Label Print Completed!"}));
    EXPECT_EQ(pdfPageCount(pdfFile), 2);
    EXPECT_FALSE(dialog.LabelPanel()->Printing());
    // The dialog stays as it was, ready for the next job, with one page again.
    EXPECT_TRUE(dialog.Selected(2));
    EXPECT_FALSE(dialog.Selected(0));
    // The selection survives the job, but the page count falls back to 1.
    EXPECT_EQ(dialog.NumberOfPages(), 1);
}

TEST_F(LabelJob, APreviewRecordsOneSheetAndOpensThePreviewWindow)
{
    // A preview ignores the page count. Five pages are asked for, yet the calls cover one sheet of
    // four positions, and no file is requested.
    dialog.sNumberOfPagesToPrint()->setValue(5);
    dialog.Previewbutton()->click();
    EXPECT_EQ(shown, QStringList({"TLabelPrinter", "TPreviewForm"}));
    EXPECT_TRUE(fileRequests.empty());
    EXPECT_EQ(probe->calls.size(), 4u);
    EXPECT_TRUE(probe->calls[0].previewRun);
    EXPECT_EQ(probe->calls[0].status, "Preparing Preview Page 1\n\n");
    EXPECT_EQ(outcomes, QStringList({"\nLabel Preview Ready!"}));
    EXPECT_EQ(previewCaptions, QStringList({"Preview Page 1 of 1 ( 100% )"}));
    // A print after a preview does not draw as a preview.
    probe->calls.clear();
    dialog.PrintNowClick();
    ASSERT_FALSE(probe->calls.empty());
    EXPECT_FALSE(probe->calls[0].previewRun);
}

TEST_F(LabelJob, NudgesAndHalfOffsetsMoveTheLabels)
{
    // Three columns by two rows, so only columns 1 and 2 are right of the first and take
    // RightHalfOffset.
    LabelLayout layout = sheet(3, 2);
    layout.RightHalfOffset = 0.125;
    layout.LowerHalfOffset = -0.5; // shifts nothing
    dialog.SetLayout(layout);
    dialog.SetNudges({2, 4, 0, 1}); // top +1/16, left +1/8, columns 1/32 further apart
    dialog.PreviewbuttonClick();
    // Worked numbers: left = 0.375, top = 0.3125 and pitch = 2.28125. Column 1 then lies at 0.375
    // + 2.28125 + 0.125 = 2.78125, and row 1 at 0.3125 + 1.25 = 1.5625.
    const double left = 0.25 + 0.125, top = 0.25 + 0.0625, pitch = 2.25 + 1 / 32.0;
    const std::vector<QPointF> expected = {
        {left, top},        {left + pitch + 0.125, top},        {left + 2 * pitch + 0.125, top},
        {left, top + 1.25}, {left + pitch + 0.125, top + 1.25}, {left + 2 * pitch + 0.125, top + 1.25},
    };
    const auto got = corners();
    ASSERT_EQ(got.size(), expected.size());
    // Compare each coordinate with a tolerance, since the positions are sums of fractions.
    // Streaming i names the failing label.
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 1e-9) << i;
    }
}

TEST_F(LabelJob, PaperCodeSetsPaperAndOrientation)
{
    struct Case {
        const char* code;
        const char* mediaBox; // points, as the PDF's sheet lies
        TOrientation orientation;
    };
    const Case cases[] = {
        {"LTR", "0 0 612 792", poPortrait},
        {"LTRL", "0 0 792 612", poLandScape},
        {"A4", "0 0 595 842", poPortrait},
        {"A4L", "0 0 842 595", poLandScape},
        {"A5", "0 0 420 595", poPortrait},
        // An unknown code keeps the paper the printer was set up with, and prints portrait.
        {"XYZ", "0 0 612 1008", poPortrait},
    };
    // Set the PDF printer to Legal landscape first. The unknown code then shows the kept paper
    // (612 by 1008) while the orientation still comes out portrait.
    ReportPrinterList::setDeviceMode(ReportPrinterList::pdfPrinter(),
                                     {QPageSize(QPageSize::Legal), QPageLayout::Landscape});
    for (const Case& c : cases) {
        LabelLayout layout = sheet(1, 1);
        layout.PaperCode = QString::fromLatin1(c.code);
        dialog.SetLayout(layout);
        // Without this, a PDF left by the previous case could satisfy the media box check.
        QFile::remove(pdfFile);
        TOrientation orientation = poDefault;
        const auto run = onStatus;
        // Read the orientation after the job has run, from the status window's report.
        onStatus = [&](TLabelPrinter& status) {
            const int result = run(status);
            orientation = status.Report().Orientation();
            return result;
        };
        dialog.PrintNowClick();
        // The wrapper holds references to run and orientation, which end with this iteration.
        // Restoring the handler stops the next case from calling a lambda whose captures are gone.
        onStatus = run;
        EXPECT_EQ(mediaBox(pdfFile), c.mediaBox) << c.code;
        EXPECT_EQ(orientation, c.orientation) << c.code;
    }
}

TEST_F(LabelJob, CancelAsksAndOnYesDropsTheWholePrintJob)
{
    dialog.sNumberOfPagesToPrint()->setValue(3);
    // The probe's during callback has no other way to reach the status window, so its address is
    // kept here.
    TLabelPrinter* running = nullptr;
    const auto run = onStatus;
    onStatus = [&](TLabelPrinter& status) {
        running = &status;
        return run(status);
    };
    // The first answer is No: printing goes on.
    messages->answers = {false, true};
    // The probe runs during after each label it draws. Cancel is clicked at labels 1 and 5, and
    // the queued answers are used in order: No the first time, Yes the second. Otherwise 3 pages
    // of 4 labels would make 12 calls.
    probe->during = [&] {
        if (probe->calls.size() == 1 || probe->calls.size() == 5) running->CancelButton()->click();
    };
    QFile::remove(pdfFile);
    dialog.PrintNowClick();
    EXPECT_EQ(messages->texts(), QStringList({"Cancel Label Printing?", "Cancel Label Printing?"}));
    // Cancelled at label 5: nothing after it is printed.
    EXPECT_EQ(probe->calls.size(), 5u);
    EXPECT_EQ(outcomes, QStringList({"\nLabel Print Canceled!"}));
    // A cancelled print leaves no PDF and no other file, hidden ones included, in the output
    // folder.
    EXPECT_FALSE(QFile::exists(pdfFile));
    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(dialog.LabelPanel()->Printing());
}

TEST_F(LabelJob, EscDuringAJobAsksToCancelAndAfterItClosesTheWindow)
{
    messages->answers = {true};
    onStatus = [&](TLabelPrinter& status) {
        // This handler replaces the fixture's, so it must set during itself. It can only do so
        // here, once the status window exists.
        probe->during = [&] { QTest::keyClick(&status, Qt::Key_Escape); };
        status.FormActivate();
        // Once Esc has been answered Yes, the job stops but the window stays open. Its button
        // reads Ok and result() is still 0.
        EXPECT_EQ(status.CancelButton()->text(), "Ok");
        EXPECT_TRUE(status.Aborted());
        EXPECT_EQ(status.result(), 0); // still open
        // Later activations run nothing more.
        status.FormActivate();
        // With the job over, Esc closes the window instead of asking again.
        QTest::keyClick(&status, Qt::Key_Escape);
        return status.result();
    };
    dialog.PrintNowClick();
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(messages->texts(), QStringList({"Cancel Label Printing?"}));
    EXPECT_EQ(outcomes, QStringList({"\nLabel Print Canceled!"}));
}

TEST_F(LabelJob, StopEndsAPreviewWithoutAPreviewWindow)
{
    QString stopping;
    onStatus = [&](TLabelPrinter& status) {
        probe->during = [&] {
            // A preview is stopped at once. The status label shows the cancelling text while the
            // click is still being handled.
            status.CancelButton()->click();
            stopping = status.RStatusLabel()->text();
        };
        status.FormActivate();
        status.CancelButtonClick();
        return status.result();
    };
    dialog.PreviewbuttonClick();
    // Only one label is drawn, no question is asked and no preview window follows.
    EXPECT_EQ(stopping, "\nCancelling...!");
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(outcomes, QStringList({"\nLabel Preview Canceled!"}));
    EXPECT_EQ(shown, QStringList({"TLabelPrinter"}));
    EXPECT_TRUE(messages->texts().isEmpty()); // a preview is stopped without asking
}

TEST_F(LabelJob, APdfFileMadeReadOnlyIsKeptAndTheJobSaysWhy)
{
    // Point the job at a file that already holds an earlier job's bytes.
    pdfFile = output.filePath(QStringLiteral("kept.pdf"));
    {
        QFile earlier(pdfFile);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier job");
    }
    // Remove every write permission so the job cannot open the file for writing.
    QFile::setPermissions(pdfFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    dialog.PrintNowClick();
    EXPECT_EQ(outcomes, QStringList({"\nLabel Print Canceled!"}));
    EXPECT_EQ(messages->texts(), QStringList({"Cannot create file " + pdfFile}));
    QFile kept(pdfFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier job");
    // The refused job leaves the earlier file untouched and creates nothing beside it.
    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.pdf"}));
}

TEST_F(LabelJob, AJobThatCannotStartSaysWhyAndCountsAsCancelled)
{
    // The folder does not exist, so the job fails before drawing anything.
    pdfFile = output.filePath(QStringLiteral("no such folder/labels.pdf"));
    dialog.PrintNowClick();
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(outcomes, QStringList({"\nLabel Print Canceled!"}));
    // There is exactly one error message, and its text names the file.
    ASSERT_EQ(messages->records.size(), 1u);
    EXPECT_EQ(messages->records[0].kind, "error");
    EXPECT_TRUE(messages->records[0].text.contains("labels.pdf")) << messages->records[0].text.toStdString();
    // Choosing no file starts no job at all.
    shown.clear();
    // The chooser returns an empty optional, so no file is chosen and no status window is shown.
    sw::setFileChooser([](const sw::FileRequest&) { return std::optional<QString>(); });
    dialog.PrintNowClick();
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(PrintDialogFixture, SpecialEffectObjectsAddANoteToTheOutcome)
{
    // Save the current entry for psZerizEror so it can be put back. When there is none, a default
    // entry is restored instead.
    const TGStickwellPanel32::KindEntry* previous = TGStickwellPanel32::kind(psZerizEror);
    const TGStickwellPanel32::KindEntry kept = previous ? *previous : TGStickwellPanel32::KindEntry{};
    TGStickwellPanel32::KindEntry special;
    special.metaObject = &SpecialProbe::staticMetaObject;
    special.specialEffect = true;
    // The kind table is shared and global. It is restored before the checks so other tests see the
    // entry they had.
    TGStickwellPanel32::registerKind(psZerizEror, special);

    TLabelPrintPrep dialog;
    dialog.SetLayout(sheet(1, 1));
    dialog.LabelPanel()->AddObject(new SpecialProbe, {0, 0, 20, 20});
    dialog.PrintNowClick();
    dialog.PreviewbuttonClick();
    TGStickwellPanel32::registerKind(psZerizEror, kept);
    // A special-effect object replaces both plain outcome texts with the longer notes, one for the
    // print and one for the preview.
    EXPECT_EQ(outcomes,
              QStringList({"Print job completed and sent to printer!\n\nNote: this label contains complex "
                           "shapes or text.\nPlease be patient while the printer produces its\noutput...",
                           "Label preview ready to view!\n\nNote: This label contains complex shapes or "
                           "text.\nPlease be patient while the label previewer\nprepares the viewing page"}));
}

// A real job from the main window's command: 30 labels of a counter on a Letter sheet, twice, to
// the PDF printer, with position 2 left out.
TEST_F(PrintDialogFixture, ThirtyUpCounterSheetsPrintToAPdfFile)
{
    // Register the real object kinds so the counter draws text that pdftotext can find.
    registerLabelObjectKinds();
    TGStickwellPanel32 design;
    design.resize(254, 96);
    auto* counter = new TGCounterLabel;
    counter->SetTextBefore(QStringLiteral("No. "));
    counter->SetStartingnumber(1);
    design.AddObject(counter, {10, 10, 200, 40});
    onPrintPrep = [&](TLabelPrintPrep& dialog) {
        // A click at the centre of position 1, the second position, turns it off. That leaves 29
        // of the 30 positions.
        dialog.PaintBox1MouseDown(dialog.PositionRect(1).center());
        dialog.sNumberOfPagesToPrint()->setValue(2);
        dialog.PrintNow()->click();
        // Printing leaves the preparation dialog open, so OK closes it and its result goes back to
        // the command.
        dialog.OKButton()->click();
        return dialog.result();
    };
    // The default layout is the Letter sheet that the media box check expects.
    LabelPrintCommand::Run(design, LabelLayout::defaults(), {}, nullptr);
    EXPECT_EQ(shown, QStringList({"TLabelPrintPrep", "TLabelPrinter"}));
    EXPECT_EQ(outcomes, QStringList({"Label Print Completed!"}));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(pdfPageCount(pdfFile), 2);
    EXPECT_EQ(mediaBox(pdfFile), "0 0 612 792");
    if (!havePdfToText()) SW_SKIP_MISSING("pdftotext is not installed");
    const QString text = pdfText(pdfFile);
    // pdftotext separates pages with form feeds. SkipEmptyParts drops the empty piece after the
    // last page.
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(sheets.size(), 2);
    // 29 labels a sheet; sheet 2 goes on where sheet 1 stopped.
    for (int n = 1; n <= 58; ++n)
        EXPECT_TRUE(sheets[n <= 29 ? 0 : 1].contains(QStringLiteral("No. %1").arg(n))) << n;
    EXPECT_FALSE(text.contains(QStringLiteral("No. 59")));
    // The first row reads 1, (left out), 2.
    const QString firstRow = sheets[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).simplified();
    // The left-out position uses no number, so the first row reads 1 and then 2.
    EXPECT_EQ(firstRow, "No. 1 No. 2");
}

#include "LabelJobTest.moc"
