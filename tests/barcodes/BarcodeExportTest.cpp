// Barcodes printed by the command line: every family printed to PDF, rendered at 300 dpi, reads
// back to its data (postal codes, which the decoder does not know, show every bar the library
// laid out), also turned; --convert keeps a design with barcodes byte for byte; a design whose
// barcode cannot be encoded is refused with the library's reason and nothing written.
#include "BarcodeReader.h"
#include "CommandLineRun.h"
#include "PdfBoxes.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/BarcodeSymbology.h"
#include "objects/TGBarcode.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int Dpi = 300;

class BarcodeExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        ASSERT_TRUE(dir.isValid());
        qputenv("STICKWELL_HOME", dir.path().toLocal8Bit());
        layout.PaperCode = "LTR";
        layout.LabelsAcross = 1;
        layout.LabelsDown = 1;
        layout.LabelWidth = 4.0;
        layout.LabelHeight = 3.0;
        layout.LeftMargin = 0.5;
        layout.TopMargin = 0.5;
        layout.HorizontalPitch = 4.0;
        layout.VerticalPitch = 3.0;
    }
    void TearDown() override { qunsetenv("STICKWELL_HOME"); }

    // A design with the one barcode, saved, printed to PDF by the command line and rendered; `bars`
    // takes the number of bars the library laid out.
    QImage printed(const BarcodeSymbology& family, TGBarcode::TBarcodeRotation rotation, int& bars)
    {
        TGBasePanel panel;
        panel.resize(384, 288);
        auto* object = new TGBarcode;
        object->Loaded();
        object->SetSymbology(family.name);
        object->SetData(family.sample);
        object->SetRotation(rotation);
        QSize size = family.matrix ? QSize(150, 150) : QSize(330, 130);
        if (rotation == TGBarcode::br90 || rotation == TGBarcode::br270) size.transpose();
        panel.AddObject(object, QRect(QPoint(20, 20), size));
        const QString file = dir.filePath(QStringLiteral("code.SW")),
                      pdf = dir.filePath(QStringLiteral("code.pdf"));
        TGLabelObjectFiler::SaveDesign(panel, file, layout);
        const Outcome o = run({QStringLiteral("--export-pdf"), file, pdf});
        EXPECT_EQ(o.code, 0) << o.err.toStdString();
        objectOnPage = QRect(int((0.5 + 20 / 96.0) * Dpi), int((0.5 + 20 / 96.0) * Dpi),
                             size.width() * Dpi / 96, size.height() * Dpi / 96);
        bars = int(BarcodeSymbol::encode(object->Options()).rectangles.size());
        return swtest::renderPdfPage(pdf, 1, Dpi, true);
    }

    QTemporaryDir dir;
    LabelLayout layout;
    QRect objectOnPage;
};

// Dark runs across the object's box on the page along the row that crosses most: every bar of a
// postal code crosses its tracker row (4-state) or its foot (bars on one line).
int barsAcross(const QImage& page, const QRect& box)
{
    int most = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int runs = 0;
        bool dark = false;
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool now = qGray(page.pixel(x, y)) < 128;
            if (now && !dark) ++runs;
            dark = now;
        }
        most = std::max(most, runs);
    }
    return most;
}

TEST_F(BarcodeExport, EveryFamilyPrintedToPdfReadsBackAsItsData)
{
    if (!swtest::haveProgram("pdftoppm")) SW_SKIP_MISSING("pdftoppm");
    for (const BarcodeSymbology& family : BarcodeSymbology::all())
        for (const auto rotation : {TGBarcode::br0, TGBarcode::br90}) {
            SCOPED_TRACE(
                QStringLiteral("%1 turned %2").arg(family.name).arg(int(rotation) * 90).toStdString());
            int bars = 0;
            const QImage page = printed(family, rotation, bars);
            ASSERT_FALSE(page.isNull());
            if (swtest::decoderReads(family.name)) {
                const QString read = swtest::readBarcode(page, family.name);
                ASSERT_FALSE(read.isEmpty());
                // Families with a check digit read back with it; the decoder drops Codabar's start
                // and stop characters.
                const QString sample = family.name == QLatin1String("Codabar")
                                           ? family.sample.mid(1, family.sample.size() - 2)
                                           : swtest::comparable(family.sample);
                EXPECT_TRUE(swtest::comparable(read).startsWith(sample))
                    << read.toStdString() << " for " << family.sample.toStdString();
            } else if (rotation == TGBarcode::br0) {
                // No decoder reads postal codes: every bar the library laid out is on the paper.
                EXPECT_EQ(barsAcross(page, objectOnPage), bars);
            }
        }
}

// Bars are drawn as shapes and the human-readable text stays text: the PDF holds no picture.
TEST_F(BarcodeExport, ThePdfHoldsShapesAndTextNoPicture)
{
    if (!swtest::haveProgram("pdfimages") || !swtest::haveProgram("pdftotext"))
        SW_SKIP_MISSING("pdfimages and pdftotext");
    int bars = 0;
    printed(*BarcodeSymbology::find(QStringLiteral("Code 128")), TGBarcode::br0, bars);
    const QString pdf = dir.filePath(QStringLiteral("code.pdf"));
    const QStringList listed = QString::fromUtf8(swtest::runProgram("pdfimages", {"-list", pdf}))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(listed.size(), 2) << listed.join(QLatin1Char('\n')).toStdString(); // the two heading lines
    EXPECT_TRUE(QString::fromUtf8(swtest::runProgram("pdftotext", {pdf, "-"})).contains("STICKWELL-0042"));
}

TEST_F(BarcodeExport, ConvertKeepsADesignWithBarcodesByteForByte)
{
    TGBasePanel panel;
    panel.resize(384, 288);
    int n = 0;
    for (const BarcodeSymbology& family : BarcodeSymbology::all()) {
        auto* object = new TGBarcode;
        object->Loaded();
        object->SetSymbology(family.name);
        object->SetData(family.sample + QStringLiteral("{counter}"));
        object->SetRotation(TGBarcode::TBarcodeRotation(n % 4));
        object->SetFitToBox(n % 2 == 0);
        object->SetModuleWidth(10 + n);
        object->SetErrorCorrection(n % 3);
        panel.AddObject(object, QRect(n * 5, n * 4, 100 + n, 60 + n));
        ++n;
    }
    const QString in = dir.filePath(QStringLiteral("in.SW")), out = dir.filePath(QStringLiteral("out.SW"));
    TGLabelObjectFiler::SaveDesign(panel, in, layout);
    const Outcome o = run({QStringLiteral("--convert"), in, out});
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    EXPECT_EQ(swtest::hex(swtest::fileContents(out)), swtest::hex(swtest::fileContents(in)));
}

TEST_F(BarcodeExport, APdfOfABarcodeThatCannotBeEncodedIsRefusedWithTheReason)
{
    TGBasePanel panel;
    panel.resize(384, 288);
    auto* object = new TGBarcode;
    object->Loaded();
    object->SetSymbology(QStringLiteral("Code 128"));
    object->SetData(QStringLiteral("Preis 5 €"));
    panel.AddObject(object, QRect(20, 20, 300, 100));
    const QString file = dir.filePath(QStringLiteral("bad.SW")),
                  pdf = dir.filePath(QStringLiteral("bad.pdf"));
    TGLabelObjectFiler::SaveDesign(panel, file, layout);
    const Outcome o = run({QStringLiteral("--export-pdf"), file, pdf});
    EXPECT_NE(o.code, 0);
    EXPECT_TRUE(o.err.contains(QStringLiteral("Invalid character in input data (ISO/IEC 8859-1 only)")))
        << o.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
