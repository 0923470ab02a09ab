// Shipped catalogue stocks exported to PDF the way the command line does it: every label box lands
// on the stock's own margins and pitches, on a page of the stock's size.
#include "CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/ClassRegistry.h"
#include "document/TGLabelObjectFiler.h"
#include "document/TemplateCatalogue.h"
#include "objects/TGLabelShapes.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

std::optional<LabelLayout> stock(const TemplateCatalogue& catalogue, const QString& name)
{
    for (const LabelLayout& l : catalogue.records())
        if (l.TemplateName == name) return l;
    return std::nullopt;
}

// Exports the labels of one colour of a chequerboard of the sheet: no two printed labels then
// share an edge, so butted stocks (no gap between rows or columns) still show every box's edges.
QString exportChequer(const QString& design, const QString& pdf, const LabelLayout& l, int parity)
{
    QStringList positions;
    for (int row = 0; row < l.LabelsDown; ++row)
        for (int column = 0; column < l.LabelsAcross; ++column)
            if ((row + column) % 2 == parity) positions << QString::number(row * l.LabelsAcross + column + 1);
    const Outcome r = run({"--export-pdf", design, pdf, "--positions", positions.join(',')});
    return r.code == 0 ? QString() : QStringLiteral("exit %1: %2").arg(r.code).arg(r.err);
}

} // namespace

TEST(StockExport, EveryLabelBoxLiesOnTheStocksGeometry)
{
    if (!swtest::haveProgram("pdftoppm")) SW_SKIP_MISSING("pdftoppm (poppler-utils) is not installed");
    registerAllObjectKinds();
    ClassRegistry::instance().registerClass<TGLabelShapes>();
    QFile::remove(Preferences::iniFileName()); // no printer nudges
    TemplateCatalogue catalogue;
    ASSERT_TRUE(catalogue.load(TemplateCatalogue::builtInPath())) << catalogue.errorString().toStdString();
    QTemporaryDir dir;

    // Letter and A4; plain, rounded and round labels; gaps and butted rows or columns; labels
    // from a tenth of a sheet to all of it, on the paper's edge. No shipped stock has half offsets.
    const char* const names[] = {
        "Avery 5160 Address",               // 3 x 10, rows butted
        "Avery 5193 Round",                 // round, 4 x 6
        "Avery 5824 CD/DVD",                // round, one across
        "Avery 5266 Filing",                // file folder labels, 2 x 15
        "Avery 5371 Business Cards",        // butted both ways
        "Avery 5395 Name Badge",            // gaps both ways
        "Avery 5305 Tent Cards",            // full width
        "Avery 5126 Shipping",              // two half sheets, edge to edge
        "Avery 89101 Binder Spine Inserts", // sixteen full-height strips, butted
        "Avery L4730 Mini",                 // A4, 10 x 27 tiny labels
        "Avery L7160 Mailing",              // A4, 3 x 7
        "Avery L6015 CD/DVD",               // A4, round
        "Avery L7664 Diskette",             // A4, wide gutter
        "Avery J8435A CD/DVD Booklet",      // A4, one label
        "Avery 6121 Multipurpose",          // A4, square corners, butted both ways
    };
    constexpr int dpi = 150;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::optional<LabelLayout> found = stock(catalogue, name);
        ASSERT_TRUE(found.has_value()) << "not in the shipped catalogue";
        const LabelLayout& l = *found;

        // One design per stock: a black rectangle over the whole label, no outline.
        TGBasePanel panel;
        panel.SetLabelSizeFromInches(l.ShapeCode, l.LabelHeight, l.LabelWidth);
        auto* box = new TGLabelShapes;
        box->SetBrush({sw::clBlack, bsSolid});
        box->SetPen({sw::clBlack, pmCopy, psClear, 1});
        const QSize labelPixels(int(std::lround(l.LabelWidth * 96)), int(std::lround(l.LabelHeight * 96)));
        panel.AddObject(box, {QPoint(0, 0), labelPixels});
        const QString design = dir.filePath("stock.SW");
        TGLabelObjectFiler::SaveDesign(panel, design, l);
        // The box is whole screen pixels; its far edges are where those pixels end.
        const double w = labelPixels.width() / 96.0 * dpi, h = labelPixels.height() / 96.0 * dpi;

        for (const int parity : {0, 1}) {
            SCOPED_TRACE(parity ? "odd positions" : "even positions");
            if (parity == 1 && l.LabelsAcross * l.LabelsDown == 1) break;
            const QString pdf = dir.filePath("stock.pdf");
            ASSERT_EQ(exportChequer(design, pdf, l, parity), QString());
            const QImage gray = swtest::renderPdfPage(pdf, 1, dpi, true);
            ASSERT_FALSE(gray.isNull());
            // The PDF's page is whole points and pdftoppm rounds the picture up to whole pixels.
            ASSERT_NEAR(gray.width(), l.PageWidth * dpi, 1.5);
            ASSERT_NEAR(gray.height(), l.PageHeight * dpi, 1.5);
            for (int row = 0; row < l.LabelsDown; ++row)
                for (int column = 0; column < l.LabelsAcross; ++column) {
                    if ((row + column) % 2 != parity) continue;
                    const double x = (l.LeftMargin + column * l.HorizontalPitch) * dpi;
                    const double y = (l.TopMargin + row * l.VerticalPitch) * dpi;
                    const QRectF edges = swtest::measureBlackBox(gray, QRectF(x, y, w, h));
                    const int number = row * l.LabelsAcross + column + 1;
                    EXPECT_NEAR(edges.left(), x, 1.5) << "left edge of label " << number;
                    EXPECT_NEAR(edges.top(), y, 1.5) << "top edge of label " << number;
                    EXPECT_NEAR(edges.right(), x + w, 1.5) << "right edge of label " << number;
                    EXPECT_NEAR(edges.bottom(), y + h, 1.5) << "bottom edge of label " << number;
                }
        }
    }
}
