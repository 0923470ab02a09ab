// Symbol labels, their picker, and the drawing of Windows symbol fonts through the code table.
#include "ComponentKeeper.h"
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGPLabel.h"
#include "objects/TGSymbolLabel.h"
#include "objects/TGetSymbol.h"
#include "platform/ModalRunner.h"
#include "platform/SymbolFonts.h"
#include "surface/TGHandle.h"
#include "surface/TGPanelMenu.h"
#include "surface/TGStickwellPanel32.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using swtest::hex;

namespace {

class SymbolLabels : public ObjectFixture {
protected:
    void SetUp() override
    {
        // Registers only the two label classes these tests create or read back. The panel is
        // larger than in the shape tests, at 600 by 400.
        ClassRegistry::instance().registerClass<TGSymbolLabel>();
        ClassRegistry::instance().registerClass<TGPLabel>();
        panel.resize(600, 400);
    }

    // Answers the picker (and a font dialog it opens) with the given steps, then the given button.
    static void answerPicker(std::function<void(TGetSymbol&)> steps, bool ok)
    {
        // The picker runs the given steps, then is accepted or rejected. Any other dialog, such as
        // a font dialog the steps open, is rejected. Returning result() hands the closing button's
        // result back as the dialog's answer.
        sw::setModalRunner([steps, ok](QDialog& d) {
            if (auto* picker = qobject_cast<TGetSymbol*>(&d)) {
                steps(*picker);
                ok ? d.accept() : d.reject();
            } else {
                d.reject(); // a font dialog the steps did not expect
            }
            return d.result();
        });
    }
};

// What the box must be, measured here on the glyph as it is drawn.
QSize glyphBox(const StoredFont& font, const QString& caption)
{
    // Measures the text drawnText actually draws, so a symbol drawn through a substitute face is
    // measured in that face. The box is 1.1 times the advance and line height, truncated by int():
    // an advance of 30 and a height of 40 give 33 by 44.
    const sw::DrawnText drawn = sw::drawnText(font.toQFont(), caption);
    const QFontMetrics fm(drawn.font);
    return QSize(int(fm.horizontalAdvance(drawn.text) * 1.1), int(fm.height() * 1.1));
}

QImage render(TGBaseLabel& label)
{
    // Draws the label at its own size from the image's origin on white, so two labels with equal
    // boxes can be compared pixel for pixel.
    QImage image(label.Width(), label.Height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    label.DrawLabel(p);
    return image;
}

// Wine's faces for Windows designs, as the program registers them at start; removed again when
// the test ends, so other tests see the machine's own fonts.
class WineFonts {
public:
    // Only files that loaded are kept, since addApplicationFont returns -1 on failure. present()
    // needs all three, and the destructor removes exactly the faces that were added.
    WineFonts()
    {
        const QDir dir(QStringLiteral("/usr/share/wine/fonts"));
        for (const char* file : {"wingding.ttf", "webdings.ttf", "symbol.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file)));
            if (id >= 0) ids.push_back(id);
        }
    }
    ~WineFonts()
    {
        for (int id : ids)
            QFontDatabase::removeApplicationFont(id);
    }
    bool present() const { return ids.size() == 3; }

private:
    std::vector<int> ids;
};

} // namespace

TEST_F(SymbolLabels, ANewSymbolIsA24PointWingDingsBracketInABoxOfOnePointOneGlyphs)
{
    TGSymbolLabel* symbol = add<TGSymbolLabel>({20, 20, 200, 100});
    EXPECT_EQ(symbol->Caption(), "[");
    EXPECT_EQ(symbol->Font().Name, "WingDings");
    EXPECT_EQ(symbol->Font().pointSize(), 24);
    // -32 is the pixel height of 24 points at 96 pixels per inch (24 × 96 / 72 = 32).
    EXPECT_EQ(symbol->Font().Height, -32);
    const QSize expected = glyphBox(symbol->Font(), "[");
    // The 200 by 100 rectangle passed to add is replaced by the glyph's box; only the top-left
    // corner is kept.
    EXPECT_EQ(symbol->BoundsRect().size(), expected);
    EXPECT_GT(expected.width(), 20); // a glyph, not a blank
    EXPECT_EQ(symbol->BoundsRect().topLeft(), QPoint(20, 20));
}

TEST_F(SymbolLabels, TheBoxFollowsTheCharacterNotTheUser)
{
    struct Case {
        const char* what;
        std::function<void(TGSymbolLabel&)> change;
        std::optional<QSize> growth; // from the first box, where it is known
    };
    // Dragging a corner out or in leaves the box at its first size. A 4-pixel shadow adds 4 each
    // way. A new character has a size not known beforehand, so it is checked against FittedSize
    // alone.
    const Case cases[] = {
        {"a corner dragged out", [](TGSymbolLabel& s) { s.SetBounds(s.Left(), s.Top(), 300, 250); },
         QSize(0, 0)},
        {"a corner dragged in", [](TGSymbolLabel& s) { s.SetBounds(s.Left(), s.Top(), 3, 2); }, QSize(0, 0)},
        {"a shadow down and right",
         [](TGSymbolLabel& s) {
             s.SetDepthShadow(4);
             s.Layout();
             s.CheckBounds();
         },
         QSize(4, 4)},
        {"another character",
         [](TGSymbolLabel& s) {
             s.SetCaption(QStringLiteral("("));
             s.CheckBounds();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
        const QSize before = symbol->BoundsRect().size();
        c.change(*symbol);
        EXPECT_EQ(symbol->BoundsRect().size(), symbol->FittedSize()) << c.what;
        if (c.growth) {
            EXPECT_EQ(symbol->BoundsRect().size(), before + *c.growth) << c.what;
        }
        // Each case's label is deleted before the next one is added.
        delete symbol;
    }
    TGSymbolLabel* zoomed = add<TGSymbolLabel>({10, 10, 60, 60});
    const int width = zoomed->Width();
    zoomed->SetZoom(2.0f);
    EXPECT_EQ(zoomed->BoundsRect().size(), zoomed->FittedSize());
    // Doubling the zoom must make the box more than one and a half times as wide; the margin below
    // double leaves room for rounding in the fitted size.
    EXPECT_GT(zoomed->Width(), width * 3 / 2);
}

TEST_F(SymbolLabels, ALongTextOrAHugeFontFromADamagedFileKeepsTheBoxWithinWhatFilesHold)
{
    TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
    // A 300000-character caption at the largest stored pixel height would far overflow the
    // coordinate range. The box must still equal FittedSize and lie between 1 and MaxCoordinate
    // wide, so the fitted size itself is held within those limits.
    symbol->SetCaption(QString(300000, QChar(u'(')));
    StoredFont font = symbol->Font();
    font.Height = -StoredFont::MaxPixelHeight;
    symbol->SetFont(font);
    symbol->SetBounds(10, 10, TGGraphicControl::MaxCoordinate, TGGraphicControl::MaxCoordinate);
    EXPECT_EQ(symbol->BoundsRect().size(), symbol->FittedSize());
    EXPECT_LE(symbol->Width(), TGGraphicControl::MaxCoordinate);
    EXPECT_GE(symbol->Width(), 1);
}

TEST_F(SymbolLabels, ABiggerFontFromThePickersFontButtonResizesTheBox)
{
    TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
    const QSize before = symbol->BoundsRect().size();
    QString buttonCaption;
    // One runner answers both dialogs. The picker's font button opens the font dialog while the
    // picker is still open, and that inner dialog comes through the same runner and sets 48
    // points. Afterwards the button shows the new font and the picker is accepted.
    sw::setModalRunner([&](QDialog& d) {
        if (auto* font = qobject_cast<QFontDialog*>(&d)) {
            QFont bigger = font->currentFont(); // the face shown for WingDings, which it stays
            bigger.setPointSize(48);
            font->setCurrentFont(bigger);
            d.accept();
        } else {
            auto& picker = dynamic_cast<TGetSymbol&>(d);
            picker.FontbuttonClick();
            buttonCaption = picker.Fontbutton->text();
            d.accept();
        }
        return d.result();
    });
    symbol->ChooseSymbol();
    EXPECT_EQ(buttonCaption, "WingDings, 48pt ");
    EXPECT_EQ(symbol->Font().Name, "WingDings");
    EXPECT_EQ(symbol->Font().pointSize(), 48);
    EXPECT_EQ(symbol->Caption(), "[");
    EXPECT_EQ(symbol->BoundsRect().size(), glyphBox(symbol->Font(), "["));
    EXPECT_GT(symbol->Height(), before.height() * 3 / 2);
}

TEST_F(SymbolLabels, ThePanelsFontCommandChangesTheOthersButNotTheSymbol)
{
    TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
    TGPLabel* text = add<TGPLabel>({10, 100, 80, 20});
    const StoredFont symbolFont = symbol->Font();
    const QRect symbolBox = symbol->BoundsRect();
    sw::setModalRunner([](QDialog& d) {
        dynamic_cast<QFontDialog&>(d).setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 30));
        d.accept();
        return d.result();
    });
    // Both labels are selected and the entry's enabled state is updated before it is triggered.
    // The dialog answers Liberation Serif at 30 points, which reaches the text label only.
    panel.SelectionHandle()->AddToSelection(symbol);
    panel.SelectionHandle()->AddToSelection(text);
    auto* panelMenu = static_cast<TGPanelMenu*>(panel.PanelMenu());
    panelMenu->UpdateEnabled();
    panelMenu->Entry(QStringLiteral("Font"))->trigger();
    EXPECT_EQ(text->Font().Name, "Liberation Serif");
    EXPECT_EQ(text->Font().pointSize(), 30);
    EXPECT_EQ(symbol->Font(), symbolFont);
    EXPECT_EQ(symbol->Caption(), "[");
    EXPECT_EQ(symbol->BoundsRect(), symbolBox);
}

TEST_F(SymbolLabels, TheMenuHasNoFontAlignmentOrRotationButTheSymbolSelector)
{
    TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
    const QStringList captions = swtest::menuCaptions(symbol->ObjectMenu());
    // Skips the twelve entries every object shares, the same ones the shape tests list. The
    // symbol's own entries follow them.
    EXPECT_EQ(captions.mid(12), QStringList({"-", "3D Effects", "Transparent", "Background Color", "Border",
                                             "-", "Symbol Selector"}));
    for (const char* gone : {"Font", "Alignment", "Rotation", "Text"})
        EXPECT_FALSE(captions.contains(QLatin1String(gone))) << gone;
    // The entry opens the picker.
    QString opened;
    sw::setModalRunner([&](QDialog& d) {
        opened = d.windowTitle();
        return int(QDialog::Rejected);
    });
    swtest::menuEntry(symbol->ObjectMenu(), QStringLiteral("Symbol Selector"))->trigger();
    EXPECT_EQ(opened, "Symbol Selector");
}

TEST_F(SymbolLabels, ThePickerStartsAtTheCharacterAndTakesTheChosenCode)
{
    struct Case {
        const char* what;
        int code;        // chosen in the list
        QString caption; // afterwards
        int storedByte;  // the caption's byte in a label file
    };
    // The stored byte is the code itself. 0x80 is held as the euro sign, Windows-1252's character
    // for that code, and windowsCode turns it back into 0x80. 0x81 has no Windows-1252 character
    // and is held as U+0081.
    const Case cases[] = {
        {"the first entry is the blank", 32, QStringLiteral(" "), 0x20},
        {"the telephone", 40, QStringLiteral("("), 0x28},
        {"a code whose Windows-1252 character is the euro sign", 0x80, QString(QChar(0x20AC)), 0x80},
        {"an unassigned Windows-1252 code", 0x81, QString(QChar(0x81)), 0x81},
        {"the last entry", 255, QString(QChar(0xFF)), 0xFF},
    };
    for (const Case& c : cases) {
        TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
        int startedAt = -1;
        answerPicker(
            [&](TGetSymbol& picker) {
                startedAt = picker.SelectedCode();
                // Codes 32 to 255 give 255 - 32 + 1 = 224 entries, and entry 0 is code 32, the
                // blank.
                EXPECT_EQ(picker.SymbolList->count(), 224);
                EXPECT_EQ(picker.SymbolList->item(0)->text(), " ");
                picker.SetSelectedCode(c.code);
            },
            true);
        symbol->ChooseSymbol();
        // The picker opens on the current caption's code; '[' is 91.
        EXPECT_EQ(startedAt, '[') << c.what;
        EXPECT_EQ(symbol->Caption(), c.caption) << c.what;
        EXPECT_EQ(sw::windowsCode(symbol->Caption().at(0)), c.storedByte) << c.what;
        EXPECT_EQ(symbol->BoundsRect().size(), symbol->FittedSize()) << c.what;
        const QByteArray file = TGLabelObjectFiler::encodeObjects({symbol});
        // The file must hold the property name, the bytes the test expects after it, and then the
        // code's single byte.
        EXPECT_TRUE(file.contains(QByteArray("Caption") + '\x06' + '\x01' + char(c.storedByte))) << c.what;
        delete symbol;
    }
}

TEST_F(SymbolLabels, CancelEscapeAndTheCloseButtonChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(TGetSymbol&)> leave;
    };
    const Case cases[] = {
        {"Cancel", [](TGetSymbol& d) { d.findChild<QPushButton*>("Cancelbutton")->click(); }},
        {"Escape", [](TGetSymbol& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"the close button", [](TGetSymbol& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        TGSymbolLabel* symbol = add<TGSymbolLabel>({10, 10, 60, 60});
        const QByteArray before = TGLabelObjectFiler::encodeObjects({symbol});
        sw::setModalRunner([&](QDialog& d) {
            auto& picker = dynamic_cast<TGetSymbol&>(d);
            // Code 100 is chosen before leaving. An unchanged file then shows that leaving by
            // cancel, Escape or the close button took neither the code nor any other change.
            picker.SetSelectedCode(100);
            c.leave(picker);
            return d.result();
        });
        symbol->ChooseSymbol();
        EXPECT_EQ(hex(TGLabelObjectFiler::encodeObjects({symbol})), hex(before)) << c.what;
        delete symbol;
    }
}

TEST_F(SymbolLabels, ArrowKeysMoveAndADoubleClickTakesTheSymbol)
{
    TGetSymbol picker(StoredFont{});
    picker.show();
    picker.SetSelectedCode(40);
    // Down moves one row, that is, as many codes as the list has columns at its font size.
    const int columns = TGetSymbol::columnsFor(TGetSymbol::ListPointSize);
    QTest::keyClick(picker.SymbolList, Qt::Key_Right);
    EXPECT_EQ(picker.SelectedCode(), 41);
    QTest::keyClick(picker.SymbolList, Qt::Key_Down);
    EXPECT_EQ(picker.SelectedCode(), 41 + columns);
    // The list starts at code 32, so item 60 - 32 is code 60.
    QListWidgetItem* item = picker.SymbolList->item(60 - 32);
    const QPoint centre = picker.SymbolList->visualItemRect(item).center();
    QTest::mouseClick(picker.SymbolList->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(picker.SelectedCode(), 60);
    EXPECT_TRUE(picker.findChild<QLabel*>("SymbolStatus")->text().startsWith("Code 60")); // the clicked cell
    // A double click on the cell accepts the picker and closes it.
    QTest::mouseDClick(picker.SymbolList->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
}

TEST(SymbolPicker, ACellShowsItsSymbolOrNothingNeverABox)
{
    struct Case {
        const char* family;
        int code;
        bool ink;
    };
    const Case cases[] = {
        {"WingDings", 40, true},   // the telephone
        {"WingDings", 0x81, true}, // circled one, at a code Windows-1252 leaves unassigned
        {"WingDings", 127, false}, // no symbol
        {"WingDings", 255, false}, // a logo Unicode does not have
        {"Arial", 65, true},       {"Arial", 0x81, false}, // a control character
        {"Symbol", 0x80, false},
    };
    for (const Case& c : cases) {
        StoredFont font;
        font.Name = QLatin1String(c.family);
        TGetSymbol picker(font);
        picker.show();
        QListWidgetItem* item = picker.SymbolList->item(c.code - TGetSymbol::FirstCode);
        picker.SymbolList->scrollToItem(item);
        // Inside the cell's border and its corner mark.
        const QRect inside = picker.SymbolList->visualItemRect(item).adjusted(7, 7, -7, -7);
        const QImage cell = picker.SymbolList->viewport()->grab(inside).toImage();
        bool ink = false;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                ink = ink || qGray(cell.pixel(x, y)) < 128;
        EXPECT_EQ(ink, c.ink) << c.family << " code " << c.code;
    }
}

TEST(SymbolPicker, ColumnsFollowTheListFontSize)
{
    // Traced thresholds: up to 5 points gives 1 column, 6 to 10 gives 14, 11 to 20 gives 10, 21 to
    // 30 gives 8, 31 to 40 gives 6, 41 to 50 gives 4, 51 to 60 gives 3, 61 to 72 gives 2, and
    // anything larger goes back to 1.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1},  {5, 1},  {6, 14}, {10, 14}, {11, 10}, {20, 10},
                                         {21, 8}, {30, 8}, {31, 6}, {40, 6}, {41, 4},  {50, 4},  {51, 3},
                                         {60, 3}, {61, 2}, {72, 2}, {73, 1}, {500, 1}};
    for (const auto& [points, columns] : cases)
        EXPECT_EQ(TGetSymbol::columnsFor(points), columns) << points << " points";
}

TEST(SymbolPicker, TheFontButtonShowsNameSizeAndTheStyleThatShows)
{
    struct Case {
        uint32_t style;
        const char* caption;
    };
    // The caption always ends with a space. With bold and italic together it shows only Italic,
    // and underline never appears.
    const Case cases[] = {
        {0, "WingDings, 24pt "},
        {fsBold, "WingDings, 24pt Bold "},
        {fsItalic, "WingDings, 24pt Italic "},
        {fsBold | fsItalic, "WingDings, 24pt Italic "},
        {fsUnderline, "WingDings, 24pt "},
    };
    for (const Case& c : cases) {
        StoredFont font;
        font.Name = QStringLiteral("WingDings");
        font.setPointSize(24);
        font.Style = c.style;
        EXPECT_EQ(TGetSymbol::fontCaption(font), c.caption);
        // The picker's own button must show the same caption fontCaption builds.
        EXPECT_EQ(TGetSymbol(font).Fontbutton->text(), c.caption);
    }
}

TEST(SymbolFonts, CodesStandForTheirUnicodeSymbols)
{
    using sw::SymbolSet;
    struct Case {
        SymbolSet set;
        int code;
        char32_t unicode;
    };
    // A 0 in the table means no Unicode character: an unused code, one outside 32 to 255, or -1
    // for a character with no Windows-1252 code.
    const Case cases[] = {
        {SymbolSet::Wingdings, 32, U' '},
        {SymbolSet::Wingdings, 40, 0x1F57F},  // black touchtone telephone
        {SymbolSet::Wingdings, 41, 0x2706},   // telephone location sign
        {SymbolSet::Wingdings, 42, 0x1F582},  // back of envelope
        {SymbolSet::Wingdings, 74, 0x263A},   // smiling face
        {SymbolSet::Wingdings, 91, 0x262F},   // yin yang, the new symbol's "["
        {SymbolSet::Wingdings, 128, 0x24EA},  // circled zero
        {SymbolSet::Wingdings, 140, 0x2776},  // negative circled one
        {SymbolSet::Wingdings, 251, 0x1F5F6}, // ballot bold script x
        {SymbolSet::Wingdings, 252, 0x2714},  // heavy check mark
        {SymbolSet::Wingdings, 255, 0},       // a maker's logo: not in Unicode
        {SymbolSet::Webdings, 33, 0x1F577},   // spider
        {SymbolSet::Webdings, 97, 0x2714},    // heavy check mark
        {SymbolSet::Webdings, 255, 0x1F54A},  // dove
        {SymbolSet::Symbol, 65, 0x0391},      // Alpha
        {SymbolSet::Symbol, 97, 0x03B1},      // alpha
        {SymbolSet::Symbol, 68, 0x0394},      // Delta
        {SymbolSet::Symbol, 165, 0x221E},     // infinity
        {SymbolSet::Symbol, 0x80, 0},         // unused
        {SymbolSet::Symbol, 240, 0},          // unused
        {SymbolSet::Wingdings, 31, 0},        // below the range
        {SymbolSet::Wingdings, 256, 0},       // above the range
        {SymbolSet::Wingdings, -1, 0},        // a character outside Windows-1252
        {SymbolSet::None, 65, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sw::symbolCharacter(c.set, c.code), c.unicode) << int(c.set) << " code " << c.code;

    // Face names match without regard to case. "Wingdings 2" is a different face and gets no
    // table.
    const std::pair<const char*, SymbolSet> names[] = {{"WingDings", SymbolSet::Wingdings},
                                                       {"wingdings", SymbolSet::Wingdings},
                                                       {"Webdings", SymbolSet::Webdings},
                                                       {"SYMBOL", SymbolSet::Symbol},
                                                       {"Wingdings 2", SymbolSet::None},
                                                       {"Arial", SymbolSet::None},
                                                       {"", SymbolSet::None}};
    for (const auto& [name, set] : names)
        EXPECT_EQ(sw::symbolSetOf(QLatin1String(name)), set) << name;
}

TEST(SymbolFonts, EveryCodeOfEveryFontIsDrawnAsAGlyphOrLeftEmpty)
{
    // With the machine's fonts alone, and with Wine's few-glyph faces as the program registers them.
    for (bool wine : {false, true}) {
        // With wine false the optional stays empty. With wine true, Wine's three faces are
        // registered for this pass and removed when the optional is destroyed at the end of the
        // pass.
        std::optional<WineFonts> fonts;
        if (wine) {
            fonts.emplace();
            if (!fonts->present()) {
                SW_SKIP_MISSING("Wine's symbol fonts (fonts-wine)");
            }
        }
        for (const char* family : {"WingDings", "Webdings", "Symbol"}) {
            QFont font{QLatin1String(family)};
            font.setPixelSize(32);
            for (int code = 33; code <= 255; ++code) {
                const sw::DrawnText drawn = sw::drawnText(font, QString(sw::characterOfCode(code)));
                SCOPED_TRACE(QStringLiteral("%1 code %2%3")
                                 .arg(family)
                                 .arg(code)
                                 .arg(wine ? " with Wine" : "")
                                 .toStdString());
                // Every non-space character drawn must exist in the face that draws it, so no code
                // can come out as a missing-glyph box.
                const QRawFont raw = QRawFont::fromFont(drawn.font);
                for (const char32_t c : drawn.text.toUcs4())
                    if (c != U' ') {
                        EXPECT_TRUE(raw.supportsCharacter(c)) << std::hex << uint32_t(c);
                    }
                // Drawn unsubstituted, the symbol face must be the one asked for, and only for
                // codes below 127.
                if (!drawn.substituted) {
                    EXPECT_EQ(QFontInfo(drawn.font).family().toLower(), QString(family).toLower());
                    EXPECT_LT(code, 127); // higher codes reach other glyphs on Linux
                    continue;
                }
                // Substituted, the text must be the table's Unicode character for the code, or a
                // space where the table has none.
                const char32_t expected = sw::symbolCharacter(sw::symbolSetOf(family), code);
                EXPECT_EQ(drawn.text, expected ? QString::fromUcs4(&expected, 1) : QStringLiteral(" "));
            }
        }
    }
}

TEST(SymbolFonts, OtherFontsAreDrawnAsTheyAre)
{
    for (const char* family : {"Arial", "Wingdings 2", "Marlett", "No Such Face"}) {
        const QFont font{QLatin1String(family)};
        // Brackets, letters and the euro sign go through unchanged for faces with no symbol table,
        // including one that does not exist.
        const sw::DrawnText drawn = sw::drawnText(font, QStringLiteral("([abc\u20ac"));
        EXPECT_FALSE(drawn.substituted) << family;
        EXPECT_EQ(drawn.text, QStringLiteral("([abc\u20ac")) << family;
        EXPECT_EQ(drawn.font, font) << family;
    }
}

TEST_F(SymbolLabels, TextsAndSymbolsInASymbolFontAreDrawnAndPrintedAsTheSymbols)
{
    // A text in "Symbol" that this machine lacks looks as the same Greek typed in the face that draws it.
    const QString substitute =
        QFontInfo(sw::drawnText(QFont(QStringLiteral("Symbol")), QStringLiteral("abc")).font).family();
    // The comparison needs a substitute face; when the machine has a real Symbol face nothing
    // would be substituted, so the test is skipped.
    if (substitute.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        GTEST_SKIP() << "this machine has a Symbol face of its own";
    TGPLabel* symbolText = add<TGPLabel>({0, 0, 120, 40});
    TGPLabel* greekText = add<TGPLabel>({0, 50, 120, 40});
    StoredFont font = symbolText->Font();
    font.setPointSize(20);
    font.Name = QStringLiteral("Symbol");
    symbolText->SetFont(font);
    symbolText->SetCaption(QStringLiteral("abc"));
    font.Name = substitute;
    greekText->SetFont(font);
    // The Symbol table gives α for code 97, and the test draws a, b and c as α, β and χ. With the
    // same size and shadow the two labels must match both on screen and in the picture used for
    // printing.
    greekText->SetCaption(QString::fromUtf8("\u03b1\u03b2\u03c7"));
    symbolText->SetDepthShadow(2);
    greekText->SetDepthShadow(2);
    EXPECT_EQ(render(*symbolText), render(*greekText));
    const auto played = [](TGBaseLabel& label) {
        QImage image(label.Width(), label.Height(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawPicture(0, 0, label.MakeMetafile());
        return image;
    };
    EXPECT_EQ(played(*symbolText), played(*greekText)); // as printed
}

TEST_F(SymbolLabels, ASymbolReadFromAFileKeepsItsBoxUntilItIsMovedOnAPanel)
{
    // On no panel nothing refits the box, so the odd 77 by 5 size is what gets stored.
    TGSymbolLabel original; // on no panel, so nothing refits it
    original.setObjectName(QStringLiteral("Special1"));
    original.SetCaption(QString(QChar(0x20AC))); // code 128
    original.SetBounds(10, 10, 77, 5);           // as a design from another computer might hold it
    const QByteArray stored = TGLabelObjectFiler::encodeObjects({&original});

    // Converting a file writes what it read.
    swtest::ComponentKeeper keeper;
    // Reading with a ComponentKeeper instead of a panel, then restoring the name, must write back
    // the same bytes; the read size is kept.
    const auto read = TGLabelObjectFiler::decodeObjects(stored, keeper, false);
    ASSERT_EQ(read.size(), 1);
    read[0]->setObjectName(original.objectName());
    EXPECT_EQ(hex(TGLabelObjectFiler::encodeObjects(read)), hex(stored));

    // Opened on a panel, the box is as stored until its first bounds check.
    const auto opened = TGLabelObjectFiler::decodeObjects(stored, panel, false);
    ASSERT_EQ(opened.size(), 1);
    auto* symbol = qobject_cast<TGSymbolLabel*>(opened[0]);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->BoundsRect(), QRect(10, 10, 77, 5));
    // Moving the label is its first bounds check, and the box then takes the fitted size at the
    // new position.
    symbol->SetLeft(20);
    EXPECT_EQ(symbol->BoundsRect(), QRect(QPoint(20, 10), symbol->FittedSize()));
    EXPECT_NE(symbol->BoundsRect().size(), QSize(77, 5));
}

TEST(SymbolTool, ConfirmedThreeDEffectsRefitTheBoxAtOnce)
{
    registerLabelObjectKinds();
    // A stand-in for the effects dialog: a shadow 5 pixels down and right.
    auto entry = *TGStickwellPanel32::kind(psSymbolLabel);
    // Replaces the kind's effects dialog with one that sets a 5-pixel down-and-right shadow and
    // reports it confirmed. Kinds are registered globally, so they are registered afresh at the
    // end for later tests.
    entry.effectsDialog = [](TGGraphicControl& object) {
        auto& label = static_cast<TGBaseLabel&>(object);
        label.SetDirectionShadow(TGBaseLabel::sdDownRight);
        label.SetDepthShadow(5);
        return true;
    };
    TGStickwellPanel32::registerKind(psSymbolLabel, entry);
    TGStickwellPanel32 panel;
    panel.resize(300, 200);
    // The picker that opens when the symbol is created is rejected, so the symbol keeps its
    // default character. The runner is cleared once the object exists.
    sw::setModalRunner([](QDialog&) { return int(QDialog::Rejected); });
    panel.SetPanelState(psSymbolLabel);
    panel.CreateObject(QRect(10, 10, 100, 20));
    sw::setModalRunner({});
    auto* symbol = qobject_cast<TGSymbolLabel*>(panel.Objects().value(0));
    ASSERT_NE(symbol, nullptr);
    const QSize before = symbol->BoundsRect().size();
    swtest::menuEntry(symbol->ObjectMenu(), QStringLiteral("3D Effects"))->trigger();
    // Confirming the effects refits the box at once, adding the shadow's 5 pixels each way.
    EXPECT_EQ(symbol->BoundsRect().size(), before + QSize(5, 5));
    registerLabelObjectKinds(); // the kinds as the program has them, for the tests after this one
}

TEST(SymbolTool, ANewSymbolReturnsToThePointerAndOpensThePicker)
{
    registerLabelObjectKinds();
    TGStickwellPanel32 panel;
    panel.resize(300, 200);
    StoredFont font;
    font.Name = "Courier New";
    panel.SetPanelFont(font);
    QStringList opened;
    sw::setModalRunner([&](QDialog& d) {
        opened << d.windowTitle();
        // Code 252 is chosen, and its caption is QChar(0xFC): 0xFC is 252, and Windows-1252 and
        // Latin-1 agree at that code.
        dynamic_cast<TGetSymbol&>(d).SetSelectedCode(252);
        d.accept();
        return d.result();
    });
    panel.SetPanelState(psSymbolLabel);
    panel.CreateObject(QRect(10, 10, 100, 20));
    sw::setModalRunner({});

    EXPECT_EQ(opened, QStringList({"Symbol Selector"}));
    // After the one symbol is placed, the tool goes back to pointing, and the symbol keeps
    // WingDings instead of the panel's Courier New.
    EXPECT_EQ(panel.PanelState(), psPointing);
    ASSERT_EQ(panel.Objects().size(), 1);
    auto* symbol = qobject_cast<TGSymbolLabel*>(panel.Objects()[0]);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->Font().Name, "WingDings"); // not the panel's font
    EXPECT_EQ(symbol->Caption(), QString(QChar(0xFC)));
    EXPECT_EQ(symbol->BoundsRect().size(), glyphBox(symbol->Font(), symbol->Caption()));
}
