// The barcode object: its stored values and their round trip, the library's rules and messages
// (EAN-13 check digits, Code 128 refusing characters it cannot carry, unknown families), the marked
// error box in place of a barcode, the counter's number in the data, modules on whole printer dots,
// the panel read back by a decoder at several zooms and turns, the dialog's live preview and its
// message, and the print question.
#include "BarcodeReader.h"
#include "ComponentKeeper.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/TFileNote.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/BarcodeSymbology.h"
#include "objects/TBarcodeProperties.h"
#include "objects/TGBarcode.h"
#include "objects/TGCounterLabel.h"
#include "platform/ModalRunner.h"
#include "platform/ScopedMessageRecorder.h"
#include "printing/LabelPrintCommand.h"
#include "surface/TGStickwellPanel32.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using swtest::hex;

namespace {

// Every test works on one panel, resized so the boxes the cases add fit on it. Objects are added
// through `add`, and the panel holds them.
class Barcode : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        panel.resize(700, 500);
    }
    // Clears the modal runner, so a runner installed by one test does not answer dialogs in the
    // next.
    void TearDown() override { sw::setModalRunner({}); }

    // Loaded is called before the setters, as in every test here. The panel takes the object, so
    // callers keep only the raw pointer. The default box is 260 by 120 at (20, 20).
    TGBarcode* add(const QString& symbology, const QString& data, QRect r = QRect(20, 20, 260, 120))
    {
        auto* object = new TGBarcode;
        object->Loaded();
        object->SetSymbology(symbology);
        object->SetData(data);
        panel.AddObject(object, r);
        return object;
    }

    // The panel as the screen shows it.
    QImage screen()
    {
        QImage image(panel.size(), QImage::Format_RGB32);
        // The white fill stands for the background wherever the panel paints nothing, so only
        // drawn pixels differ from white.
        image.fill(Qt::white);
        panel.render(&image);
        return image;
    }

    TGStickwellPanel32 panel;
};

// Counts strongly red pixels: red above 150, green and blue below 60. A barcode drawn in black
// gives 0, and the marked error box gives many.
int redPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

TEST_F(Barcode, EveryStoredValueReadsBackAndWritesTheSameBytes)
{
    // The data mixes non-ASCII characters with the counter field, so the round trip covers text
    // encoding and the stored field itself.
    TGBarcode* b = add(QStringLiteral("QR"), QStringLiteral("Ärger & € – {counter}"));
    // Every setter below is given a value other than the one the object starts with, so a field
    // the filer drops or mixes up fails its own check.
    b->SetShowText(false);
    StoredFont font = b->Font();
    font.Name = QStringLiteral("DejaVu Sans");
    font.Style = fsBold | fsItalic;
    b->SetFont(font);
    b->SetColor(0x00804020);
    b->SetBGColor(0x00E0F0FF);
    b->SetQuietZones(false);
    b->SetErrorCorrection(4);
    b->SetFitToBox(false);
    b->SetModuleWidth(20);
    b->SetRotation(TGBarcode::br270);

    const QByteArray bytes = TGLabelObjectFiler::encodeObjects({b});
    ASSERT_TRUE(bytes.contains("TGBarcode"));
    swtest::ComponentKeeper host;
    // Decoding makes new objects owned by `host`; `read` holds them in file order.
    const auto read = TGLabelObjectFiler::decodeObjects(bytes, host, false);
    ASSERT_EQ(read.size(), 1);
    const auto* copy = qobject_cast<const TGBarcode*>(read.front());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Symbology(), b->Symbology());
    EXPECT_EQ(copy->Data(), b->Data());
    EXPECT_EQ(copy->ShowText(), false);
    EXPECT_EQ(copy->Font(), b->Font());
    EXPECT_EQ(copy->Color(), b->Color());
    EXPECT_EQ(copy->BGColor(), b->BGColor());
    EXPECT_EQ(copy->QuietZones(), false);
    EXPECT_EQ(copy->ErrorCorrection(), 4);
    EXPECT_EQ(copy->FitToBox(), false);
    EXPECT_EQ(copy->ModuleWidth(), 20);
    EXPECT_EQ(copy->Rotation(), TGBarcode::br270);
    EXPECT_EQ(copy->BoundsRect(), b->BoundsRect());
    // Read objects are named anew; everything else is as written.
    EXPECT_EQ(hex(TGLabelObjectFiler::encodeObjects(read)),
              hex(QByteArray(bytes).replace("\x08Special1", "\x0a"
                                                            "Component0")));
}

// Each setter refuses its out-of-range value and keeps what it held. So the width stays at the 13
// the object starts with, the error correction at 0, and the rotation at br0.
TEST_F(Barcode, ValuesOutOfRangeInAFileAreRefusedAndTheRestKept)
{
    TGBarcode* b = add(QStringLiteral("QR"), QStringLiteral("x"));
    b->SetModuleWidth(0);
    b->SetModuleWidth(TGBarcode::MaxModuleWidth + 1);
    b->SetErrorCorrection(-1);
    b->SetRotation(TGBarcode::TBarcodeRotation(7));
    EXPECT_EQ(b->ModuleWidth(), 13);
    EXPECT_EQ(b->ErrorCorrection(), 0);
    EXPECT_EQ(b->Rotation(), TGBarcode::br0);
}

// The library's own words reach the user; families whose data is digits are held to their counts.
TEST_F(Barcode, TheLibraryJudgesTheData)
{
    // Each case gives data to one family, with either part of the expected message or the
    // human-readable text the library should print.
    struct Case {
        const char* symbology;
        QString data;
        QString error;    // part of the message; empty when it encodes
        QString readable; // the human-readable text, when it encodes
    } cases[] = {
        {"EAN-13", QStringLiteral("400638133393"), {}, QStringLiteral("4006381333931")},
        {"EAN-13", QStringLiteral("4006381333931"), {}, QStringLiteral("4006381333931")},
        {"EAN-13",
         QStringLiteral("4006381333932"),
         QStringLiteral("Invalid check digit '2', expecting '1'"),
         {}},
        {"EAN-13", QStringLiteral("40063813339"), QStringLiteral("Wrong number of digits for EAN-13"), {}},
        {"EAN-8", QStringLiteral("400638133393"), QStringLiteral("Wrong number of digits for EAN-8"), {}},
        {"EAN-8", QStringLiteral("9638507"), {}, QStringLiteral("96385074")},
        {"UPC-A", QStringLiteral("03600029145"), {}, {}},
        {"Code 128",
         QStringLiteral("Preis 5 €"),
         QStringLiteral("Invalid character in input data (ISO/IEC 8859-1 only)"),
         {}},
        {"Code 128", QStringLiteral("Größe"), {}, {}},
        {"Code 39", QStringLiteral("A_B"), QStringLiteral("Invalid character"), {}},
        {"QR", QString(), QStringLiteral("No data to encode"), {}},
        {"Postnet", QStringLiteral("1234"), QStringLiteral("Wrong number of digits"), {}},
        {"No such code", QStringLiteral("1"), QStringLiteral("Unknown barcode type \"No such code\""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.symbology), c.data).toStdString());
        TGBarcode* b = add(QLatin1String(c.symbology), c.data);
        // EncodingError returns an empty string when the data encodes.
        const QString error = b->EncodingError();
        if (c.error.isEmpty()) {
            EXPECT_EQ(error.toStdString(), "");
        } else {
            EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
            // The message must be the library's own text, not wrapped behind a leading "Error ".
            EXPECT_FALSE(error.startsWith(QLatin1String("Error "))) << error.toStdString();
        }
        if (!c.readable.isEmpty()) {
            // The readable text is every text run the library placed, joined together. For
            // example, EAN-13 "400638133393" becomes "4006381333931", with check digit 1 added.
            const BarcodeSymbol symbol = BarcodeSymbol::encode(b->Options());
            QString shown;
            for (const auto& t : symbol.texts)
                shown += t.text;
            EXPECT_EQ(shown.toStdString(), c.readable.toStdString());
        }
        // Each case's object is removed before the next one is added.
        b->DeleteObject();
    }
}

TEST_F(Barcode, DataItCannotEncodeShowsAMarkedBoxAndAsksBeforePrinting)
{
    TGBarcode* b = add(QStringLiteral("EAN-13"), QStringLiteral("400638133393"));
    // Valid data draws no red pixels and gives the panel no print problems.
    EXPECT_EQ(redPixels(screen()), 0);
    EXPECT_TRUE(panel.PrintProblems().isEmpty());

    // Changing the check digit to 2 makes the data unencodable. The object then draws its
    // red-marked box (more than 500 red pixels), and PrintProblems carries the library's message.
    b->SetData(QStringLiteral("4006381333932"));
    EXPECT_GT(redPixels(screen()), 500);
    const QStringList problems = panel.PrintProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Invalid check digit"))) << problems[0].toStdString();

    // Answered No, nothing is printed: the print dialog never opens.
    sw::ScopedMessageRecorder messages;
    bool dialogOpened = false;
    // The runner stands in for every modal dialog and only records whether one was opened.
    sw::setModalRunner([&](QDialog&) {
        dialogOpened = true;
        return int(QDialog::Rejected);
    });
    // Run asks one question, worded by ProblemQuestion from the problem list. The print dialog
    // runner is never reached, so the answer stopped the run before any printing.
    LabelPrintCommand::Run(panel, LabelLayout(), {}, nullptr);
    ASSERT_EQ(messages->records.size(), 1u);
    EXPECT_EQ(messages->records[0].kind, QStringLiteral("question"));
    EXPECT_EQ(messages->records[0].text, LabelPrintCommand::ProblemQuestion(problems));
    EXPECT_TRUE(messages->records[0].text.endsWith(QStringLiteral("Print the labels anyway?")));
    EXPECT_FALSE(dialogOpened);
}

TEST_F(Barcode, TheDataTakesTheCounterOfTheLabelBeingPrinted)
{
    // The counter starts at 998 with six digits. Both spellings of the field become 000998, and
    // two advances give 001000.
    auto* counter = new TGCounterLabel;
    counter->Loaded();
    counter->SetStartingnumber(998);
    counter->SetLeadingZeros(6);
    panel.AddObject(counter, QRect(300, 300, 80, 20));
    TGBarcode* b = add(QStringLiteral("Code 128"), QStringLiteral("SHIP-{Counter}/{counter}"));
    // Counters are reset first so the counter shows its starting number.
    panel.ResetCounters();
    EXPECT_EQ(b->EncodedData(), QStringLiteral("SHIP-000998/000998"));
    panel.AdvanceCounters();
    panel.AdvanceCounters();
    EXPECT_EQ(b->EncodedData(), QStringLiteral("SHIP-001000/001000"));
    // The stored data keeps the field.
    EXPECT_EQ(b->Data(), QStringLiteral("SHIP-{Counter}/{counter}"));
    // Without a counter on the label the field stays as written.
    TGStickwellPanel32 other;
    // This panel has no counter, so the field has no number to take.
    auto* alone = new TGBarcode;
    alone->Loaded();
    alone->SetData(QStringLiteral("N{counter}"));
    other.AddObject(alone, QRect(0, 0, 100, 50));
    EXPECT_EQ(alone->EncodedData(), QStringLiteral("N{counter}"));
}

// With a fixed module width every edge falls on a whole printer dot, and the module is the
// nearest whole number of dots to the width asked for.
TEST_F(Barcode, FixedModulesLandOnWholePrinterDots)
{
    TGBarcode* b = add(QStringLiteral("Code 128"), QStringLiteral("DOTS-1234"));
    // With fit-to-box off, the module width decides the bar size instead of the box.
    b->SetFitToBox(false);
    for (const int dpi : {203, 300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        const BarcodeFigure figure =
            b->Figure(QSizeF(b->Width() * dpi / 96.0, b->Height() * dpi / 96.0), dpi, true);
        ASSERT_TRUE(figure.Symbol().valid());
        // The starting module width of 13 is 0.013 inch, rounded to whole dots with a minimum of
        // one. That gives 203 dpi: 2.639 to 3; 300: 3.9 to 4; 600: 7.8 to 8; 1200: 15.6 to 16.
        EXPECT_EQ(figure.Scale(), std::max(1.0, std::round(0.013 * dpi)));
        // The symbol's left edge must be whole, and each bar's left edge and width times the scale
        // must be whole, so no edge falls between dots.
        EXPECT_EQ(figure.SymbolRect().left(), std::round(figure.SymbolRect().left()));
        for (const QRectF& bar : figure.Symbol().rectangles) {
            const double left = figure.SymbolRect().left() + bar.left() * figure.Scale();
            EXPECT_EQ(left, std::round(left));
            EXPECT_EQ(bar.width() * figure.Scale(), std::round(bar.width() * figure.Scale()));
        }
    }
}

// The panel's drawing reads back at the zooms a user works at and in every turn.
TEST_F(Barcode, ThePanelReadsBackAtEveryZoomAndTurn)
{
    struct Case {
        const char* symbology;
        const char* data;
        QSize box;
    } cases[] = {
        {"Code 128", "STICKWELL-0042", QSize(640, 140)},
        {"QR", "https://example.org/badge/0042", QSize(160, 160)},
        {"EAN-13", "4006381333931", QSize(400, 160)},
        {"DataMatrix", "Stickwell DataMatrix", QSize(150, 150)},
    };
    // The panel is enlarged so every box stays on it even at zoom 1.5: the widest box reaches (20
    // + 640) × 1.5 = 990.
    panel.resize(1100, 1100);
    for (const Case& c : cases)
        for (const auto rotation : {TGBarcode::br0, TGBarcode::br90, TGBarcode::br180, TGBarcode::br270})
            for (const float zoom : {0.5f, 1.0f, 1.5f}) {
                SCOPED_TRACE(QStringLiteral("%1 turned %2 zoom %3")
                                 .arg(QLatin1String(c.symbology))
                                 .arg(int(rotation) * 90)
                                 .arg(zoom)
                                 .toStdString());
                // The panel is cleared and set back to zoom 1, so each box is given at unzoomed
                // size; the case's zoom is applied after the object is added.
                panel.ClearObjects();
                panel.SetZoom(1.0f);
                // For a quarter turn the box is transposed, so the barcode keeps its proportions
                // within it.
                const bool across = rotation == TGBarcode::br90 || rotation == TGBarcode::br270;
                TGBarcode* b = add(QLatin1String(c.symbology), QLatin1String(c.data),
                                   QRect(QPoint(20, 20), across ? c.box.transposed() : c.box));
                b->SetRotation(rotation);
                panel.SetZoom(zoom);
                // The object's own pixels, as a scanner held to the screen would see them.
                const QImage shown = screen().copy(b->BoundsRect());
                EXPECT_EQ(swtest::readBarcode(shown, QLatin1String(c.symbology)).toStdString(), c.data);
            }
}

TEST_F(Barcode, TheDialogShowsTheRulesAndTheLibrarysReasonAsTheUserTypes)
{
    TGBarcode* b = add(QStringLiteral("Code 128"), QStringLiteral("STICKWELL-0042"));
    TBarcodeProperties dialog;
    dialog.Load(*b);
    // The rules label shows the family's own rules text from BarcodeSymbology.
    EXPECT_EQ(dialog.RulesLabel->text(), BarcodeSymbology::find(QStringLiteral("Code 128"))->rules);
    EXPECT_TRUE(dialog.ShownError().isEmpty());

    // The untouched example of one family gives way to the next family's.
    dialog.SymbologyBox->setCurrentText(QStringLiteral("EAN-13"));
    // Picking EAN-13 replaces the Code 128 example, which was never edited, with EAN-13's example,
    // and the rules label changes with it.
    EXPECT_EQ(dialog.DataEdit->text(), QStringLiteral("400638133393"));
    EXPECT_EQ(dialog.RulesLabel->text(),
              QStringLiteral("EAN-13: 12 or 13 digits (the check digit is added, or checked when given)"));
    // A wrong check digit shows the library's message straight away; the correct digit clears it
    // again.
    dialog.DataEdit->setText(QStringLiteral("4006381333932"));
    EXPECT_TRUE(dialog.ShownError().contains(QStringLiteral("Invalid check digit")))
        << dialog.ShownError().toStdString();
    dialog.DataEdit->setText(QStringLiteral("4006381333931"));
    EXPECT_TRUE(dialog.ShownError().isEmpty());
    // The sample follows: its drawing reads as the data typed.
    QImage sample(dialog.Sample().Width(), dialog.Sample().Height(), QImage::Format_RGB32);
    sample.fill(Qt::white);
    {
        QPainter p(&sample);
        dialog.Sample().Paint(p);
    }
    EXPECT_EQ(swtest::readBarcode(sample, QStringLiteral("EAN-13")), QStringLiteral("4006381333931"));

    // The size follows at once: a fixed module of a hundredth of an inch is about one pixel.
    const auto inkWidth = [&] {
        QImage image(dialog.Sample().Width(), dialog.Sample().Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        dialog.Sample().Paint(p);
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x);
        return right - left;
    };
    const int fitted = inkWidth();
    // Width 10 is a hundredth of an inch, about one pixel at 96 per inch, so the fixed drawing is
    // under half the fitted one. Switching back to Fit restores the same width exactly.
    dialog.ModuleWidthEdit->setValue(10);
    dialog.ModuleButton->setChecked(true);
    EXPECT_LT(inkWidth(), fitted / 2);
    dialog.FitButton->setChecked(true);
    EXPECT_EQ(inkWidth(), fitted);

    // Error correction is offered only where the family has levels.
    EXPECT_FALSE(dialog.ErrorCorrectionBox->isEnabled());
    dialog.SymbologyBox->setCurrentText(QStringLiteral("QR"));
    EXPECT_TRUE(dialog.ErrorCorrectionBox->isEnabled());
    EXPECT_EQ(dialog.ErrorCorrectionBox->count(), 5);
}

TEST_F(Barcode, OkTakesTheDialogsValuesAndCancelKeepsTheObject)
{
    TGBarcode* b = add(QStringLiteral("Code 128"), QStringLiteral("KEEP"));
    const QRect bounds = b->BoundsRect();
    // Each runner edits the dialog and returns the result. Rejected must leave the object
    // unchanged even though the dialog's fields were altered.
    sw::setModalRunner([](QDialog& d) {
        auto& dialog = static_cast<TBarcodeProperties&>(d);
        dialog.SymbologyBox->setCurrentText(QStringLiteral("QR"));
        dialog.DataEdit->setText(QStringLiteral("CHANGED"));
        return int(QDialog::Rejected);
    });
    // ShowPropertiesDialog returns whether the dialog was accepted.
    EXPECT_FALSE(b->ShowPropertiesDialog());
    EXPECT_EQ(b->Symbology(), QStringLiteral("Code 128"));
    EXPECT_EQ(b->Data(), QStringLiteral("KEEP"));

    // Accepted copies the symbology, data, rotation (index 1 is br90) and text flag to the object.
    // The bounds stay the same.
    sw::setModalRunner([](QDialog& d) {
        auto& dialog = static_cast<TBarcodeProperties&>(d);
        dialog.SymbologyBox->setCurrentText(QStringLiteral("QR"));
        dialog.DataEdit->setText(QStringLiteral("CHANGED"));
        dialog.RotationBox->setCurrentIndex(1);
        dialog.ShowTextBox->setChecked(false);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(b->ShowPropertiesDialog());
    EXPECT_EQ(b->Symbology(), QStringLiteral("QR"));
    EXPECT_EQ(b->Data(), QStringLiteral("CHANGED"));
    EXPECT_EQ(b->Rotation(), TGBarcode::br90);
    EXPECT_FALSE(b->ShowText());
    EXPECT_EQ(b->BoundsRect(), bounds);
}

// Whatever a file holds, the object draws (a barcode or its error box) without crashing or hanging.
TEST_F(Barcode, HostileValuesDrawAnErrorOrABarcode)
{
    // The cases cover 100000 digits, a 1-by-1 box for PDF417, an empty family name, and control
    // and high characters in a box 3 pixels tall.
    const QString huge(100000, QLatin1Char('7'));
    struct Case {
        const char* symbology;
        QString data;
        QRect box;
    } cases[] = {
        {"QR", huge, QRect(0, 0, 200, 200)},
        {"PDF417", QString(3000, QLatin1Char('P')), QRect(0, 0, 1, 1)},
        {"Code 128", QStringLiteral("x"), QRect(0, 0, 1, 500)},
        {"", QStringLiteral("x"), QRect(0, 0, 50, 50)},
        {"Aztec", QString(QChar(0)) + QStringLiteral("\x01\xff"), QRect(0, 0, 100000, 3)},
    };
    // Each case is painted twice: with the largest fixed module, then fitted. The test passes if
    // every paint returns.
    for (const Case& c : cases) {
        TGBarcode* b = add(QLatin1String(c.symbology), c.data, c.box);
        b->SetFitToBox(false);
        b->SetModuleWidth(TGBarcode::MaxModuleWidth);
        QImage image(300, 300, QImage::Format_RGB32);
        QPainter p(&image);
        b->Paint(p);
        b->SetFitToBox(true);
        b->Paint(p);
        b->DeleteObject();
    }
    SUCCEED();
}

TEST_F(Barcode, TheFileNoteComesOnceForAFileAndCanBeTurnedOff)
{
    TGStickwellPanel32 plain;
    // A panel without barcodes has no note text.
    EXPECT_TRUE(TFileNote::Text(plain).isEmpty());
    add(QStringLiteral("QR"), QStringLiteral("x"));
    add(QStringLiteral("QR"), QStringLiteral("y"));
    EXPECT_EQ(TFileNote::Text(panel),
              QStringLiteral("This design holds a barcode. It is still a valid label file, but the Windows "
                             "program cannot open it."));
    int shown = 0;
    bool tick = false;
    // The runner counts how often the note is shown and sets its DontShowAgainBox to the current
    // value of `tick`.
    sw::setModalRunner([&](QDialog& d) {
        ++shown;
        auto* box = d.findChild<QCheckBox*>(QStringLiteral("DontShowAgainBox"));
        EXPECT_NE(box, nullptr);
        if (box) box->setChecked(tick);
        return int(QDialog::Accepted);
    });
    TFileNote note;
    // The plain panel shows no note. Saving the same file twice shows the note only once, so
    // `shown` is 1.
    EXPECT_FALSE(note.AfterSave(plain, QStringLiteral("/a.SW"), true));
    EXPECT_FALSE(note.AfterSave(panel, QStringLiteral("/a.SW"), true));
    EXPECT_FALSE(note.AfterSave(panel, QStringLiteral("/a.SW"), true));
    EXPECT_EQ(shown, 1);
    // With false as the third argument, no note is shown even for a file not seen before.
    EXPECT_FALSE(note.AfterSave(panel, QStringLiteral("/b.SW"), false));
    EXPECT_EQ(shown, 1);
    tick = true;
    // A new file shows the note again. With the box ticked, AfterSave returns true.
    EXPECT_TRUE(note.AfterSave(panel, QStringLiteral("/c.SW"), true));
    EXPECT_EQ(shown, 2);
}

TEST_F(Barcode, TheToolMakesABarcodeThatOpensItsDialog)
{
    // The barcode tool has a registered object kind; otherwise CreateObject below would have
    // nothing to make.
    ASSERT_NE(TGStickwellPanel32::kind(psBarcode), nullptr);
    int dialogs = 0;
    sw::setModalRunner([&](QDialog& d) {
        dialogs += qobject_cast<TBarcodeProperties*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    // In the barcode state, CreateObject makes a TGBarcode and opens its dialog once. The object
    // is kept even though the dialog was rejected, and the panel returns to pointing.
    panel.SetPanelState(psBarcode);
    panel.CreateObject(QRect(10, 10, 200, 90));
    ASSERT_EQ(panel.Objects().size(), 1);
    EXPECT_NE(qobject_cast<TGBarcode*>(panel.Objects().front()), nullptr);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(panel.PanelState(), psPointing);
}

} // namespace
