// Printing from a list through the print dialog: the Data row reads the data file remembered for
// the design, the job prints one label per record with the counters going on, fields the data
// lacks are asked about first, and counters continue after a completed print only when the
// preference says so (never after a preview).
#include "PrintDialogFixture.h"
#include "document/MergeMemory.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGPLabel.h"
#include "printing/LabelPrintCommand.h"
#include "printing/MergeDataRow.h"
#include "surface/TGStickwellPanel32.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

using namespace printtest;

namespace {

struct MergePrint : PrintDialogFixture {
    MergePrint()
    {
        registerLabelObjectKinds();
        design.resize(254, 96);
        auto* name = new TGPLabel;
        name->SetCaption(QStringLiteral("<<Name>>"));
        design.AddObject(name, {4, 4, 100, 20});
        counter = new TGCounterLabel;
        counter->SetTextBefore(QStringLiteral("No. "));
        counter->SetStartingnumber(100);
        design.AddObject(counter, {4, 40, 100, 20});
    }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(output.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    MergeMemory memory() const
    {
        return MergeMemory(output.filePath("SW.INI"), output.filePath("design.SW"));
    }
    void run(bool continueCounters)
    {
        const MergeMemory m = memory();
        LabelPrintCommand::Run(design, sheet(2, 2), {}, nullptr, &m, continueCounters);
    }

    TGStickwellPanel32 design;
    TGCounterLabel* counter = nullptr;
};

} // namespace

TEST_F(MergePrint, TheDialogPrintsOneLabelPerRecordAndCountersContinue)
{
    memory().Remember(MergeChoice{write("people.csv", "Name\nAnn\nBo\nCy\nDi\nEd\n"), {}});
    onPrintPrep = [](TLabelPrintPrep& dialog) {
        MergeDataRow* row = dialog.DataRow();
        EXPECT_TRUE(row->Data() && row->Data()->RecordCount() == 5);
        EXPECT_EQ(row->FileCaption()->text(), "people.csv");
        EXPECT_EQ(row->InfoCaption()->text(), "5 records; columns: Name\n5 labels on 2 sheets");
        EXPECT_FALSE(dialog.sNumberOfPagesToPrint()->isEnabled());
        // Records 2 to 5 over the first three positions: two sheets.
        row->SomeRecords()->setChecked(true);
        row->FromSpin()->setValue(2);
        dialog.SetSelected(3, false);
        EXPECT_EQ(row->InfoCaption()->text(), "5 records; columns: Name\n4 labels on 2 sheets");
        dialog.PrintNowClick();
        return int(QDialog::Accepted);
    };
    QSignalSpy changed(&design, &TGBasePanel::LabelChangedEvent);
    run(true);
    EXPECT_EQ(outcomes, QStringList({"Label Print Completed!"}));
    EXPECT_EQ(pdfPageCount(pdfFile), 2);
    if (havePdfToText()) {
        const QString text = pdfText(pdfFile);
        for (const char* word : {"Bo", "Cy", "Di", "Ed", "No. 100", "No. 103"})
            EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
        EXPECT_FALSE(text.contains("Ann") || text.contains("<<") || text.contains("No. 104"));
    }
    // Four labels printed: the next run starts at 104, and the design is changed.
    EXPECT_EQ(counter->Startingnumber(), 104);
    EXPECT_GE(changed.count(), 1);
}

TEST_F(MergePrint, CountersStayWithoutThePreferenceAndAfterAPreview)
{
    memory().Remember(MergeChoice{write("people.csv", "Name\nAnn\nBo\n"), {}});
    onPrintPrep = [](TLabelPrintPrep& dialog) {
        dialog.PreviewbuttonClick();
        return int(QDialog::Accepted);
    };
    run(true);
    EXPECT_EQ(previewCaptions.size(), 1);
    EXPECT_EQ(counter->Startingnumber(), 100);
    onPrintPrep = [](TLabelPrintPrep& dialog) {
        dialog.PrintNowClick();
        return int(QDialog::Accepted);
    };
    run(false);
    EXPECT_EQ(outcomes.last(), "Label Print Completed!");
    EXPECT_EQ(counter->Startingnumber(), 100);
}

TEST_F(MergePrint, FieldsTheDataLacksAreAskedAboutFirst)
{
    memory().Remember(MergeChoice{write("cities.csv", "City\nOslo\n"), {}});
    onPrintPrep = [](TLabelPrintPrep& dialog) {
        dialog.PrintNowClick();
        return int(QDialog::Accepted);
    };
    messages->answers = {false};
    run(true);
    EXPECT_EQ(
        messages->texts(),
        QStringList({"cities.csv has no column for <<Name>>; these fields print empty.\rPrint anyway?"}));
    EXPECT_FALSE(shown.contains("TLabelPrinter"));
    EXPECT_EQ(counter->Startingnumber(), 100);
}

TEST_F(MergePrint, TheDataRowKeepsWhatReadsAndRemembersIt)
{
    MergeDataRow row;
    row.SetMemory(memory());
    EXPECT_FALSE(row.Data());
    ASSERT_TRUE(row.SetDataFile(write("a.csv", "x;y\n1;2\n")));
    EXPECT_EQ(memory().Recall(), MergeChoice({output.filePath("a.csv"), {}}));
    // Read as tab-separated the file has one column "x;y".
    row.DelimiterCombo()->setCurrentIndex(int(CsvReader::Delimiter::Tab));
    row.OptionsChanged();
    EXPECT_EQ(row.Data()->Columns(), QStringList({"x;y"}));
    EXPECT_EQ(memory().Recall()->options.delimiter, CsvReader::Delimiter::Tab);
    // A refused file is said, and the row keeps the file it had.
    EXPECT_FALSE(row.SetDataFile(write("bad.csv", "a\n\"open\n")));
    EXPECT_EQ(messages->texts().last(), "bad.csv, line 2, column 1: the quote opened here is never closed.");
    EXPECT_EQ(row.Data()->Path(), output.filePath("a.csv"));
    row.ClearData();
    EXPECT_FALSE(row.Data());
    EXPECT_FALSE(memory().Recall());
    // A remembered file that no longer reads leaves the row empty with its reason.
    memory().Remember(MergeChoice{output.filePath("gone.csv"), {}});
    MergeDataRow again;
    again.SetMemory(memory());
    EXPECT_FALSE(again.Data());
    EXPECT_TRUE(again.InfoCaption()->text().contains("no such file"));
}
