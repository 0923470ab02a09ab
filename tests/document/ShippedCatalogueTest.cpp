// The catalogue built into the program from data/stocks.csv, and the stock art its records name.
#include "StockList.h"
#include "document/PaperCode.h"
#include "document/StockArt.h"
#include "document/TSelectTemplate.h"
#include "document/TemplateCatalogue.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Reads and parses the CSV whose path is compiled in as STICKWELL_STOCKS_CSV. Failures are
// recorded with EXPECT rather than ASSERT so that the helper can still return a value. A parse
// failure yields an empty list, which the size check in the first test then catches.
QList<LabelLayout> stockList()
{
    QFile csv(QStringLiteral(STICKWELL_STOCKS_CSV));
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly)) << STICKWELL_STOCKS_CSV;
    QString error;
    const auto stocks = StockList::parse(csv.readAll(), &error);
    EXPECT_TRUE(stocks.has_value()) << error.toStdString();
    return stocks.value_or(QList<LabelLayout>{});
}

// Loads the catalogue from its built-in path. A failed load is reported with the catalogue's own
// error text, and the catalogue is still returned to the caller.
TemplateCatalogue builtIn()
{
    TemplateCatalogue catalogue;
    EXPECT_TRUE(catalogue.load(TemplateCatalogue::builtInPath())) << catalogue.errorString().toStdString();
    return catalogue;
}

// Serves as the SCOPED_TRACE label, so that a failing expectation inside a loop names the stock it
// came from.
std::string describe(const LabelLayout& l)
{
    return l.TemplateName.toStdString();
}

} // namespace

TEST(ShippedCatalogue, HoldsEveryStockOfTheListUnchanged)
{
    const QList<LabelLayout> stocks = stockList();
    const TemplateCatalogue catalogue = builtIn();
    // The lower bound keeps the equality below from passing trivially when both sides come back
    // empty.
    ASSERT_GT(stocks.size(), 250);
    // Relies on LabelLayout equality, so the records must match the parsed list field for field
    // and in the same order.
    EXPECT_EQ(catalogue.records(), stocks);
}

TEST(ShippedCatalogue, EveryStockIsValidAndFitsOnItsPage)
{
    const char* const keywords[] = {"ADDRESS", "CARD", "DISK", "FILE", "INDEX", "MISC"};
    constexpr double tolerance = 0.001; // inches; the list's figures carry five decimals
    const TemplateCatalogue catalogue = builtIn();
    for (const LabelLayout& s : catalogue.records()) {
        SCOPED_TRACE(describe(s));
        EXPECT_TRUE(s.TemplateName.startsWith("Avery "));
        EXPECT_FALSE(s.validationMessage().has_value()) << s.validationMessage().value_or("").toStdString();
        EXPECT_GE(s.LabelsAcross, 1);
        EXPECT_GE(s.LabelsDown, 1);
        EXPECT_GE(s.LeftMargin, 0.0);
        EXPECT_GE(s.TopMargin, 0.0);
        // Right edge of the last column: the left margin, plus one pitch per column after the
        // first, plus one label width. For the default layout this is 0.188 + 2 × 2.765 + 2.65 =
        // 8.368, inside an 8.5-inch page.
        const double right = s.LeftMargin + (s.LabelsAcross - 1) * s.HorizontalPitch + s.LabelWidth;
        const double bottom = s.TopMargin + (s.LabelsDown - 1) * s.VerticalPitch + s.LabelHeight;
        // The tolerance lets rounding in the list's figures put the last label a hair past the
        // page edge.
        EXPECT_LE(right, s.PageWidth + tolerance);
        EXPECT_LE(bottom, s.PageHeight + tolerance);
        // No shipped stock uses half offsets, so both must be exactly zero.
        EXPECT_EQ(s.RightHalfOffset, 0.0);
        EXPECT_EQ(s.LowerHalfOffset, 0.0);

        // An unknown paper code ends the whole test here, because the dereferences below need a
        // value.
        const auto paper = findPaper(s.PaperCode);
        ASSERT_TRUE(paper.has_value()) << s.PaperCode.toStdString();
        // The page size stored with each stock must agree with the size of its paper code to
        // within a hundredth of an inch.
        EXPECT_NEAR(s.PageWidth, paper->widthInches, 0.01);
        EXPECT_NEAR(s.PageHeight, paper->heightInches, 0.01);
        EXPECT_TRUE(s.ShapeCode == "RR" || s.ShapeCode == "SR" || s.ShapeCode == "EL");
        EXPECT_TRUE(s.PrinterType == "LJ" || s.PrinterType == "IJ");
        // The category only needs to contain one of the keywords somewhere, not equal it.
        EXPECT_TRUE(std::any_of(std::begin(keywords), std::end(keywords),
                                [&](const char* k) { return s.Category.contains(QLatin1String(k)); }));
    }
}

// Every ArtName has its picture, every picture belongs to a stock, and each is drawn at that
// stock's label proportions.
TEST(ShippedCatalogue, TwentyFiveStocksCarryArtAtTheirTrueProportions)
{
    // Collects each distinct ArtName so it can be compared with the full set of pictures
    // afterwards. Stocks that share a picture count once.
    QSet<QString> named;
    const TemplateCatalogue catalogue = builtIn();
    for (const LabelLayout& s : catalogue.records()) {
        if (s.ArtName.isEmpty()) continue;
        SCOPED_TRACE(describe(s));
        // ArtName must already be in the form that resourceName produces, so lookups by it need no
        // normalising.
        EXPECT_EQ(s.ArtName, StockArt::resourceName(s.ArtName)); // capitals, no extension
        EXPECT_TRUE(StockArt::exists(s.ArtName));
        named.insert(s.ArtName);
        const QSizeF art = StockArt::sizeInches(s.ArtName);
        // The picture's size in inches must match the label's size to within 0.005 inch on each
        // axis.
        EXPECT_NEAR(art.width(), s.LabelWidth, 0.005);
        EXPECT_NEAR(art.height(), s.LabelHeight, 0.005);
    }
    // Together with the set equality below, this shows that no picture goes unused and no ArtName
    // lacks its picture.
    EXPECT_EQ(named.size(), 25);
    const QStringList pictures = StockArt::names();
    EXPECT_EQ(QSet<QString>(pictures.begin(), pictures.end()), named);
}

// The product, printer and region filters each find entries in the shipped catalogue.
TEST(ShippedCatalogue, EveryFilterItemFindsEntries)
{
    TSelectTemplate dialog;
    dialog.setCatalogueFile(TemplateCatalogue::builtInPath());
    dialog.setCurrentLayout(LabelLayout::defaults(), true);
    // FormActivate fills the table from the catalogue file set above. The filters are clicked only
    // after it has run.
    dialog.FormActivate();
    // Printer and region are set to their "all" items first, so the product loop varies one filter
    // at a time.
    dialog.printerTypeGroup()->button(TSelectTemplate::prAllPrinters)->click();
    dialog.regionGroup()->button(TSelectTemplate::rgAllRegions)->click();
    // Button ids run from 0 up to the "all" item. The loop ends on ptAllProducts, which leaves all
    // three filters at "all".
    for (int product = 0; product <= TSelectTemplate::ptAllProducts; ++product) {
        dialog.productTypeGroup()->button(product)->click();
        EXPECT_FALSE(dialog.listedNames().isEmpty()) << "product item " << product;
    }
    // With every filter at "all", the list must show every table entry, so no entry is hidden by
    // the filters alone.
    EXPECT_EQ(dialog.listedNames().size(), dialog.table().size()); // All, All, All
    // Product stays at "all" while each printer id is tried, and printer ends at "all" before the
    // regions are tried.
    for (int printer = 0; printer <= TSelectTemplate::prAllPrinters; ++printer) {
        dialog.printerTypeGroup()->button(printer)->click();
        EXPECT_FALSE(dialog.listedNames().isEmpty()) << "printer item " << printer;
    }
    for (int region = 0; region <= TSelectTemplate::rgAllRegions; ++region) {
        dialog.regionGroup()->button(region)->click();
        EXPECT_FALSE(dialog.listedNames().isEmpty()) << "region item " << region;
    }
}
