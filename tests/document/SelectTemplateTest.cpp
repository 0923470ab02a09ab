// The template dialog, driven without exec(): filters, presets, type-ahead, description, choosing.
#include "StockSamples.h"
#include "document/TSelectTemplate.h"
#include "document/TemplateCatalogue.h"
#include "platform/Help.h"
#include "platform/ScopedMessageRecorder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SelectTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This entry has its own value in nearly every dimension and a right half offset, so the
        // chosenLayout comparison later proves the whole record is copied.
        LabelLayout rich = stock("Avery 5161 Address", "ADDRESS/SHIPPING LABELS", "LJ", "LTR");
        rich.LabelHeight = 1.33333;
        rich.LabelWidth = 4;
        rich.LabelsAcross = 2;
        rich.LabelsDown = 7;
        rich.TopMargin = 0.83333;
        rich.LeftMargin = 0.15625;
        rich.HorizontalPitch = 4.1875;
        rich.VerticalPitch = 1.33333;
        rich.RightHalfOffset = 0.25;
        rich.ShapeCode = "SR";
        rich.ArtName = "AV5161";
        entries = {
            stock("Avery 5160 Address", "ADDRESS/SHIPPING LABELS", "LJ", "LTR"),
            rich,
            stock("Avery 8160 Address", "ADDRESS/SHIPPING LABELS", "IJ", "LTR"),
            stock("Avery 5126 Shipping", "ADDRESS/SHIPPING LABELS", "LJ", "LTR"),
            stock("Avery 4000 Return Address", "ADDRESS/SHIPPING LABELS", "LJ", "LTR"),
            stock("Avery L7160 Mailing", "ADDRESS/SHIPPING LABELS", "LJ", "A4"),
            stock("Avery L7163 Landscape", "ADDRESS/SHIPPING LABELS", "LJ", "A4L"),
            stock("Avery 5305 Tent Cards", "CARD PRODUCTS", "LJ", "LTRL"),
            stock("Avery 5266 Filing", "FILE FOLDER LABELS", "LJ", "LTR"),
            stock("Avery 9999 Folder Tabs", "FOLDER TABS", "LJ", "LTR"),
            stock("", "ADDRESS/SHIPPING LABELS", "LJ", "LTR"), // unnamed entries are never listed
            stock("Avery 5196 Diskette", "DISKETTE LABELS", "LJ", "LTR"),
            stock("Avery 5388 Index Cards", "INDEX CARDS", "IJ", "LTR"),
            stock("Avery A5 Notebook", "MISC LABELS", "LJ", "A5"),
            stock("Acme  B5 Oddity", "MISC LABELS", "LJ", "B5"),
        };
        // Each test reads the catalogue from this file in a fresh temporary directory.
        writeCatalogue(TemplateCatalogue::encode(entries));
    }

    void writeCatalogue(const QByteArray& bytes)
    {
        QFile file(path());
        // ASSERT inside a void helper only leaves the helper; the test itself goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString path() const { return dir.filePath("SWTPL.dat"); }

    // A dialog on the fixture catalogue after first activation.
    std::unique_ptr<TSelectTemplate> open(const LabelLayout& current, bool isNew)
    {
        // The file and the current layout must be set before FormActivate, which reads the
        // catalogue and sets the groups from that layout.
        auto dialog = std::make_unique<TSelectTemplate>();
        dialog->setCatalogueFile(path());
        dialog->setCurrentLayout(current, isNew);
        dialog->FormActivate();
        return dialog;
    }

    static void choose(TSelectTemplate& d, int product, int printer, int region)
    {
        d.productTypeGroup()->button(product)->click();
        d.printerTypeGroup()->button(printer)->click();
        d.regionGroup()->button(region)->click();
    }

    static QString selectedText(const TSelectTemplate& d)
    {
        const int line = d.selectedLine();
        // No selection gives an empty string, so the cases that expect nothing compare equal.
        return line < 0 ? QString() : d.listedNames()[line];
    }

    QTemporaryDir dir;
    QList<LabelLayout> entries;
};

} // namespace

TEST_F(SelectTemplate, AllAllAllListsEveryNamedEntrySorted)
{
    auto d = open(LabelLayout::defaults(), true);
    choose(*d, TSelectTemplate::ptAllProducts, TSelectTemplate::prAllPrinters, TSelectTemplate::rgAllRegions);
    // Fourteen named entries out of fifteen. The maker's word before the first space is dropped,
    // and with it the double space in "Acme  B5 Oddity". The names are sorted as text, so digits
    // come before letters.
    EXPECT_EQ(
        d->listedNames(),
        QStringList({"4000 Return Address", "5126 Shipping", "5160 Address", "5161 Address", "5196 Diskette",
                     "5266 Filing", "5305 Tent Cards", "5388 Index Cards", "8160 Address", "9999 Folder Tabs",
                     "A5 Notebook", "B5 Oddity", "L7160 Mailing", "L7163 Landscape"}));
    EXPECT_EQ(d->selectedLine(), 0);
}

TEST_F(SelectTemplate, FirstOfEachGroupIsAddressLaserUnitedStates)
{
    auto d = open(LabelLayout::defaults(), true);
    EXPECT_EQ(d->productType(), TSelectTemplate::ptAddress);
    EXPECT_EQ(d->printerType(), TSelectTemplate::prLaser);
    EXPECT_EQ(d->region(), TSelectTemplate::rgUnitedStates);
    // Only these four entries are address labels for laser printers on United States paper: 8160
    // is for inkjet, and L7160 and L7163 use A4 papers.
    EXPECT_EQ(d->listedNames(),
              QStringList({"4000 Return Address", "5126 Shipping", "5160 Address", "5161 Address"}));
}

TEST_F(SelectTemplate, FiltersSearchKeywordsAndRegionSubstrings)
{
    struct Case {
        int product, printer, region;
        QStringList listed;
    } const cases[] = {
        // "A4L" is European, "LTRL" is United States; an unknown code is United States as well.
        {TSelectTemplate::ptAllProducts,
         TSelectTemplate::prAllPrinters,
         TSelectTemplate::rgEuropean,
         {"A5 Notebook", "L7160 Mailing", "L7163 Landscape"}},
        {TSelectTemplate::ptCard,
         TSelectTemplate::prAllPrinters,
         TSelectTemplate::rgUnitedStates,
         {"5305 Tent Cards", "5388 Index Cards"}},
        {TSelectTemplate::ptMiscellaneous,
         TSelectTemplate::prLaser,
         TSelectTemplate::rgUnitedStates,
         {"B5 Oddity"}},
        {TSelectTemplate::ptAddress,
         TSelectTemplate::prInkjet,
         TSelectTemplate::rgAllRegions,
         {"8160 Address"}},
        // "File Folder Labels" searches FILE, so a category with FOLDER alone is not listed.
        {TSelectTemplate::ptFileFolder,
         TSelectTemplate::prAllPrinters,
         TSelectTemplate::rgAllRegions,
         {"5266 Filing"}},
        {TSelectTemplate::ptIndex, TSelectTemplate::prLaser, TSelectTemplate::rgAllRegions, {}},
        {TSelectTemplate::ptDiskette,
         TSelectTemplate::prLaser,
         TSelectTemplate::rgUnitedStates,
         {"5196 Diskette"}},
    };
    auto d = open(LabelLayout::defaults(), true);
    for (const auto& c : cases) {
        // The same dialog is reused, so each case starts from the previous one's filters.
        choose(*d, c.product, c.printer, c.region);
        EXPECT_EQ(d->listedNames(), c.listed) << c.product << "/" << c.printer << "/" << c.region;
        // Whenever the list has any lines, the first one is selected.
        EXPECT_EQ(d->selectedLine(), c.listed.isEmpty() ? -1 : 0);
    }
}

TEST_F(SelectTemplate, PresetsTheGroupsFromTheCurrentLayout)
{
    struct Case {
        const char *category, *printer, *paper;
        int product, printerItem, region;
    } const cases[] = {
        {"ADDRESS/SHIPPING LABELS", "LJ", "LTR", TSelectTemplate::ptAddress, TSelectTemplate::prLaser,
         TSelectTemplate::rgUnitedStates},
        {"card products", "IJ", "A4L", TSelectTemplate::ptCard, TSelectTemplate::prInkjet,
         TSelectTemplate::rgEuropean},
        {"DISKETTE LABELS", "", "a5", TSelectTemplate::ptDiskette, TSelectTemplate::prAllPrinters,
         TSelectTemplate::rgEuropean},
        // CARD is tested before INDEX.
        {"INDEX CARDS", "lj", "LTRL", TSelectTemplate::ptCard, TSelectTemplate::prAllPrinters,
         TSelectTemplate::rgUnitedStates},
        {"FOLDER TABS", "LJ", "LTR", TSelectTemplate::ptFileFolder, TSelectTemplate::prLaser,
         TSelectTemplate::rgUnitedStates},
        {"MISC LABELS", "XX", "B5", TSelectTemplate::ptMiscellaneous, TSelectTemplate::prAllPrinters,
         TSelectTemplate::rgAllRegions},
        {"BUMPER STICKERS", "LJ", "ltr", TSelectTemplate::ptAllProducts, TSelectTemplate::prLaser,
         TSelectTemplate::rgUnitedStates},
    };
    for (const auto& c : cases) {
        // isNew false allows the groups to be set from the layout.
        auto d = open(stock("Avery 1234 Anything", c.category, c.printer, c.paper), false);
        EXPECT_EQ(d->productType(), c.product) << c.category;
        // The printer code is compared with case and an unknown code gives all printers: "lj" and
        // "XX" both end up there, while an empty code does too.
        EXPECT_EQ(d->printerType(), c.printerItem) << c.printer;
        EXPECT_EQ(d->region(), c.region) << c.paper;
    }
}

TEST_F(SelectTemplate, ChangingLayoutSelectsTheCurrentStock)
{
    auto d = open(entries[5], false); // Avery L7160 Mailing
    // The type-ahead gets the name without the maker's word.
    EXPECT_EQ(d->typeAhead()->text(), "L7160 Mailing");
    // The groups come from the layout, LJ and an A4 paper, so the European address list holds both
    // A4 entries.
    EXPECT_EQ(d->listedNames(), QStringList({"L7160 Mailing", "L7163 Landscape"}));
    EXPECT_EQ(selectedText(*d), "L7160 Mailing");
    EXPECT_TRUE(d->description().endsWith("Paper Size: A4"));

    // Without the maker's name the whole name is searched, and finds nothing here.
    auto other = open(stock("Acme  B5 Oddity", "MISC LABELS", "LJ", "B5"), false);
    EXPECT_EQ(other->typeAhead()->text(), "Acme  B5 Oddity");
    EXPECT_EQ(other->selectedLine(), -1);
}

TEST_F(SelectTemplate, FolderWithoutFilePresetsTheItemButIsNotListed)
{
    auto d = open(entries[9], false); // FOLDER TABS
    EXPECT_EQ(d->productType(), TSelectTemplate::ptFileFolder);
    // The item is set to file folders, but its search word FILE is not in "FOLDER TABS", so the
    // entry itself is not listed.
    EXPECT_EQ(d->listedNames(), QStringList({"5266 Filing"}));
    EXPECT_EQ(d->selectedLine(), -1); // its own name is not in the list
}

TEST_F(SelectTemplate, NewDesignsAndUserDefinedLayoutsAreNotPreset)
{
    const LabelLayout inkjetA4 = stock("Avery J8160 Mailing", "MISC LABELS", "IJ", "A4");
    LabelLayout user = inkjetA4;
    user.TemplateName = "User Defined";
    for (const auto& [current, isNew] : {std::pair{inkjetA4, true}, std::pair{user, false}}) {
        // A new design, or a layout named "User Defined", keeps the first item of every group and
        // an empty type-ahead.
        auto d = open(current, isNew);
        EXPECT_EQ(d->productType(), TSelectTemplate::ptAddress);
        EXPECT_EQ(d->printerType(), TSelectTemplate::prLaser);
        EXPECT_EQ(d->region(), TSelectTemplate::rgUnitedStates);
        EXPECT_TRUE(d->typeAhead()->text().isEmpty());
        EXPECT_EQ(d->selectedLine(), 0);
    }
}

// The search starts at the second line and wraps round to the first.
TEST_F(SelectTemplate, TypeAheadSelectsTheFirstLineBeginningWithTheText)
{
    auto d = open(LabelLayout::defaults(), true);
    // The matches below depend on this exact order.
    ASSERT_EQ(d->listedNames(),
              QStringList({"4000 Return Address", "5126 Shipping", "5160 Address", "5161 Address"}));
    const struct {
        const char* typed;
        const char* selected; // nullptr: nothing
    } cases[] = {
        {"51", "5126 Shipping"},
        {"516", "5160 Address"},
        {"5161 a", "5161 Address"},
        {"4000", "4000 Return Address"}, // found after wrapping round
        {"", "5126 Shipping"},           // every line begins with nothing; the second comes first
        {"52", nullptr},
        {"5160 Address and more", nullptr},
    };
    for (const auto& c : cases) {
        d->typeAhead()->setText(c.typed);
        EXPECT_EQ(selectedText(*d), c.selected ? QString(c.selected) : QString()) << "typed " << c.typed;
    }
}

TEST_F(SelectTemplate, NoMatchSelectsNothingAndOkDoesNothing)
{
    auto d = open(LabelLayout::defaults(), true);
    // First a match is shown, so the next step can check that the description stays.
    d->typeAhead()->setText("5161");
    const QString shown = d->description();
    d->typeAhead()->setText("zz");
    EXPECT_EQ(d->selectedLine(), -1);
    EXPECT_EQ(d->description(), shown); // left as it was
    d->okButton()->click();
    // With nothing selected, OK neither accepts nor changes the chosen layout.
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(d->chosenLayout(), LabelLayout::defaults());

    d->typeAhead()->setText("5161");
    d->okButton()->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // entries[1] is the richly filled entry, so equality checks every field.
    EXPECT_EQ(d->chosenLayout(), entries[1]); // all 18 fields
}

TEST_F(SelectTemplate, DescriptionListsTheDimensionsAndThePaper)
{
    auto d = open(LabelLayout::defaults(), true);
    d->typeAhead()->setText("5161");
    // Numbers are written in their shortest form: 4, 8.5, 11.
    EXPECT_EQ(d->description(),
              "Label Height: 1.33333\nLabel Width: 4\n# Across: 2\n# Down: 7\n"
              "Top Margin: 0.83333\nLeft Margin: 0.15625\nHorizontal Pitch: 4.1875\n"
              "Vertical Pitch: 1.33333\nPage Width: 8.5\nPage Height: 11\nPaper Size: Letter");
    choose(*d, TSelectTemplate::ptAllProducts, TSelectTemplate::prAllPrinters, TSelectTemplate::rgAllRegions);
    d->typeAhead()->setText("L7163");
    EXPECT_TRUE(d->description().endsWith("\nPaper Size: A4 Landscape"));
    d->typeAhead()->setText("B5 O");
    // "B5" is not a known paper code, so the description ends at the page height.
    EXPECT_TRUE(d->description().endsWith("\nPage Height: 11")); // no paper line for an unknown code

    // A click on a line shows that line.
    QListWidget* list = d->templateList();
    // Setting the current row works like a click and updates the description.
    list->setCurrentRow(int(d->listedNames().indexOf("5305 Tent Cards")));
    EXPECT_TRUE(d->description().endsWith("\nPaper Size: Letter Landscape"));
}

TEST_F(SelectTemplate, DoubleClickChoosesAndCancelRejects)
{
    auto d = open(LabelLayout::defaults(), true);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QListWidget* list = d->templateList();
    // Row 3 in the default list is "5161 Address".
    const QRect line = list->visualItemRect(list->item(3));
    // The click must land on the line itself, or the double click would miss.
    ASSERT_TRUE(list->viewport()->rect().contains(line.center()));
    // The second press of a double click arrives as a double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->chosenLayout().TemplateName, "Avery 5161 Address");

    auto cancelled = open(LabelLayout::defaults(), true);
    cancelled->show();
    cancelled->cancelButton()->click();
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
    // Cancel also hides the dialog.
    EXPECT_FALSE(cancelled->isVisible());
}

TEST_F(SelectTemplate, ShowingActivatesOnceWithTheFocusInTypeAhead)
{
    TSelectTemplate d;
    d.setCatalogueFile(path());
    d.setCurrentLayout(LabelLayout::defaults(), true);
    // Showing activates the dialog by itself, without a FormActivate call.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.listedNames().size(), 4);
    EXPECT_EQ(d.focusWidget(), d.typeAhead());

    // A second showing does not read the catalogue again.
    d.hide();
    // An empty catalogue is written, so if the dialog read the file again the list would be empty.
    writeCatalogue(TemplateCatalogue::encode({}));
    d.show();
    EXPECT_EQ(d.listedNames().size(), 4);
}

TEST_F(SelectTemplate, HelpOpensTopic1048)
{
    QList<int> topics;
    const auto previous = sw::setHelpTopicHandler([&topics](int topic) { topics.append(topic); });
    auto d = open(LabelLayout::defaults(), true);
    d->helpButton()->click();
    // The handler is put back before the check, so a failure leaves no handler holding a reference
    // to this test's local list.
    sw::setHelpTopicHandler(previous);
    EXPECT_EQ(topics, QList<int>({1048}));
}

TEST_F(SelectTemplate, MissingCatalogueLeavesOnlyCancel)
{
    QFile::remove(path());
    sw::ScopedMessageRecorder messages;
    auto d = open(LabelLayout::defaults(), false);
    EXPECT_TRUE(d->listedNames().isEmpty());
    // A missing catalogue is not reported as an error.
    EXPECT_TRUE(messages->records.empty());
    d->okButton()->click();
    // With no lines, OK cannot accept.
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(SelectTemplate, DamagedCatalogueShowsTheReadingMessage)
{
    const QByteArray good = TemplateCatalogue::encode(entries);
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {{good.chopped(7), "Stream read error"},
                 {QByteArray::fromHex("01 05 00"), "Invalid property value"}};
    for (const auto& c : cases) {
        writeCatalogue(c.bytes);
        sw::ScopedMessageRecorder messages;
        auto d = open(LabelLayout::defaults(), true);
        // Each damaged file gives exactly one error message on activation, with the reader's text,
        // and the list stays empty.
        ASSERT_EQ(messages->records.size(), 1u);
        EXPECT_EQ(messages->records[0].kind, "error");
        EXPECT_EQ(messages->records[0].text, c.message);
        EXPECT_TRUE(d->listedNames().isEmpty());
    }
}
