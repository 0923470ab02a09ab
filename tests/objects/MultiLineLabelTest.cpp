// Multi-line text blocks: the lines drawn, their alignment and zoom, word wrap, the text editor,
// the menu, and files far larger than a box can show.
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "objects/TGMultiLineLabel.h"
#include "objects/TMultiLineTextEditor.h"
#include "platform/ModalRunner.h"

#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

using swtest::menuCaptions;
using swtest::menuEntry;

namespace {

using M = TGMultiLineBaseLabel;

// Fixture for the multi-line tests: it registers TGMultiLineLabel with the class registry and
// makes the inherited panel 600 x 400.
class MultiLine : public ObjectFixture {
protected:
    void SetUp() override
    {
        ClassRegistry::instance().registerClass<TGMultiLineLabel>();
        panel.resize(600, 400);
    }

    QImage render(TGMultiLineBaseLabel& block)
    {
        // Paints the block onto a white image of its own size. Two blocks drawn the same compare
        // equal.
        QImage image(block.Width(), block.Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        block.Paint(painter);
        return image;
    }
};

// A long address used to force wrapping at 190 pixels.
const QString Address =
    QStringLiteral("Ms. Alexandra Featherstonehaugh, Customer Relations, Northern Distribution Centre, "
                   "Unit 14 Riverside Industrial Estate, Long Buckby Wharf, Northamptonshire NN6 7PP");

} // namespace

TEST_F(MultiLine, ConstructionValues)
{
    TGMultiLineLabel block;
    // A new block is 190 x 33 in 10-point Arial, left-justified, unwrapped and empty.
    EXPECT_EQ(block.Width(), 190);
    EXPECT_EQ(block.Height(), 33);
    EXPECT_EQ(block.Font().Name, "Arial");
    EXPECT_EQ(block.Font().pointSize(), 10);
    EXPECT_TRUE(block.Items().isEmpty());
    EXPECT_EQ(block.Alignment(), M::taLeftJustify);
    EXPECT_FALSE(block.WordWrap());
}

TEST_F(MultiLine, ThePlaceholderStandsInForNoText)
{
    struct Case {
        QStringList items;
        QStringList drawn;
    };
    // "<blank>" is drawn for no lines, and added after a single line that is empty or blank. Two
    // lines of any content get no placeholder.
    const Case cases[] = {
        {{}, {"<blank>"}}, {{"   "}, {"   ", "<blank>"}}, {{""}, {"", "<blank>"}},
        {{"a"}, {"a"}},    {{"   ", ""}, {"   ", ""}}, // two lines: no placeholder
    };
    for (const Case& c : cases) {
        TGMultiLineLabel* block = add<TGMultiLineLabel>({10, 10, 190, 100});
        block->SetItems(c.items);
        EXPECT_EQ(block->DrawnLines(), c.drawn) << c.items.join('|').toStdString();
        // Wrapping is turned on for the same block and must give the same lines.
        block->SetWordWrap(true); // the same rules for wrapped lines
        EXPECT_EQ(block->DrawnLines(), c.drawn) << c.items.join('|').toStdString();
    }
}

TEST_F(MultiLine, EachLineIsAlignedInTheBox)
{
    struct Case {
        M::TAlignment alignment;
        int left;
    };
    for (const Case c : {Case{M::taLeftJustify, 0}, Case{M::taRightJustify, 139}, Case{M::taCenter, 71}})
        EXPECT_EQ(M::lineLeft(c.alignment, 190, 50), c.left) << c.alignment;
    // Widening both the box and the line by one pixel leaves the centred left at 71.
    EXPECT_EQ(M::lineLeft(M::taCenter, 191, 51), 71); // divisions truncate
}

TEST_F(MultiLine, TheFontIsScaledByTheZoomAndTruncated)
{
    // At zoom 1.5 a 10-point block draws as a 15-point one at zoom 1; at 0.75 as a 7-point one.
    struct Case {
        float zoom;
        int points;
    };
    for (const Case c : {Case{1.5f, 15}, Case{0.75f, 7}}) {
        TGMultiLineLabel zoomed, plain;
        zoomed.SetItems({"Hxg 123", "second"});
        plain.SetItems(zoomed.Items());
        // The plain block is set by hand to the point size the zoom should give: 10 x 1.5 = 15,
        // and 10 x 0.75 = 7.5, truncated to 7.
        StoredFont f = plain.Font();
        f.setPointSize(c.points);
        plain.SetFont(f);
        zoomed.AdoptZoom(c.zoom);
        zoomed.SetBounds(0, 0, 190, 60);
        plain.SetBounds(0, 0, 190, 60);
        EXPECT_EQ(zoomed.LineHeight(), plain.LineHeight()) << c.zoom;
        // Equal line heights and whole rendered images show that the zoomed block uses exactly
        // that point size.
        EXPECT_EQ(render(zoomed), render(plain)) << c.zoom;
    }
}

TEST_F(MultiLine, WordWrapBreaksAtBlanksWithinTheWidth)
{
    TGMultiLineLabel* block = add<TGMultiLineLabel>({10, 10, 190, 400});
    block->SetItems({Address, "", "Tel. 01604 770000"});
    block->SetWordWrap(true);
    const QStringList wrapped = block->WrappedLines();
    const QFontMetrics fm(block->Font().toQFont());
    ASSERT_GT(wrapped.size(), 4);
    QStringList words;
    int blankAt = -1;
    for (int i = 0; i < wrapped.size(); ++i) {
        // No wrapped line is wider than the 190-pixel box in the block's font.
        EXPECT_LE(fm.horizontalAdvance(wrapped[i]), 190) << wrapped[i].toStdString();
        if (wrapped[i].isEmpty()) blankAt = i;
        words += wrapped[i].split(' ', Qt::SkipEmptyParts);
    }
    // Every word is whole, in order; the typed empty line and the last line stay lines of their own.
    EXPECT_EQ(words.mid(0, words.size() - 3), Address.split(' '));
    EXPECT_EQ(wrapped.last(), "Tel. 01604 770000");
    // The typed empty line survives wrapping as the second-to-last line.
    EXPECT_EQ(blankAt, wrapped.size() - 2);
    // The panel breaks the lines where paper does, at any zoom.
    for (const float zoom : {0.5f, 1.5f}) {
        TGMultiLineLabel zoomed;
        zoomed.SetItems(block->Items());
        zoomed.SetWordWrap(true);
        zoomed.AdoptZoom(zoom);
        // The box is scaled with the zoom, and the breaks must match those at zoom 1.
        zoomed.SetBounds(0, 0, int(190 * zoom), int(400 * zoom));
        EXPECT_EQ(zoomed.WrappedLines(), wrapped) << zoom;
    }
    // A word wider than the box is broken within it.
    const QStringList longWord = M::wrap({QString(80, 'W')}, block->Font().toQFont(), 100, 100);
    EXPECT_GT(longWord.size(), 1);
    EXPECT_EQ(longWord.join(QString()), QString(80, 'W'));
    // Off again: the typed lines, line for line.
    block->SetWordWrap(false);
    EXPECT_EQ(block->DrawnLines(), block->Items());
}

TEST_F(MultiLine, TheEditorHoldsAtMost254Characters)
{
    TMultiLineTextEditor editor({"one", "two"}, QFont("Arial", 14));
    EXPECT_EQ(editor.windowTitle(), "Multi-line Text Editor");
    EXPECT_EQ(editor.Memo()->font().family(), "Arial");
    EXPECT_EQ(editor.Memo()->toPlainText(), "one\ntwo");
    editor.Memo()->moveCursor(QTextCursor::End);
    editor.Memo()->insertPlainText(QString(300, 'x'));
    // "one\ntwo" is 7 characters. Appending 300 more stops the text at 254 in all, newline
    // included.
    EXPECT_EQ(editor.Memo()->toPlainText().size(), 254);
    // The x's join the "two" line, so there are still two lines. Clearing the memo gives no lines
    // at all, not one empty line.
    EXPECT_EQ(editor.lines().size(), 2);
    editor.Memo()->clear();
    EXPECT_TRUE(editor.lines().isEmpty());
}

TEST_F(MultiLine, TheEditorChangesTheTextOnOkOnly)
{
    TGMultiLineLabel* block = add<TGMultiLineLabel>({10, 10, 190, 33});
    block->SetItems({"kept"});
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    sw::setModalRunner([](QDialog& d) {
        dynamic_cast<TMultiLineTextEditor&>(d).Memo()->setPlainText("thrown away");
        return int(QDialog::Rejected);
    });
    // On cancel, EditText returns false, the items stay and no change is flagged.
    EXPECT_FALSE(block->EditText());
    EXPECT_EQ(block->Items(), QStringList{"kept"});
    EXPECT_EQ(changed.count(), 0);
    sw::setModalRunner([](QDialog& d) {
        dynamic_cast<TMultiLineTextEditor&>(d).Memo()->setPlainText("first\n\nthird");
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(block->EditText());
    // Each newline starts an item, so the empty middle line stays an item.
    EXPECT_EQ(block->Items(), QStringList({"first", "", "third"}));
    EXPECT_GE(changed.count(), 1);
}

TEST_F(MultiLine, ANewBlockIsSizedToItsText)
{
    struct Case {
        QString typed;
        int lines;
    };
    for (const Case& c : {Case{"", 1}, Case{"Name\nStreet\nTown", 3}}) {
        TGMultiLineLabel* block = add<TGMultiLineLabel>({10, 10, 60, 20});
        sw::setModalRunner([&c](QDialog& d) {
            dynamic_cast<TMultiLineTextEditor&>(d).Memo()->setPlainText(c.typed);
            return int(QDialog::Accepted);
        });
        block->EditNew();
        // EditNew makes the block one line height per line. Empty text still takes one line, for
        // the placeholder.
        EXPECT_EQ(block->Height(), c.lines * block->LineHeight()) << c.typed.toStdString();
        const QFontMetrics fm(block->Font().toQFont());
        // The width never drops below the 60 drawn. It widens only if the widest line, "Street"
        // here, needs more.
        EXPECT_EQ(block->Width(), std::max(60, fm.horizontalAdvance(c.lines == 3 ? "Street" : "")));
        EXPECT_EQ(block->DrawnLines().first(), c.lines == 1 ? "<blank>" : "Name");
    }
}

TEST_F(MultiLine, MenuEntriesAndWhichOfThemMarkAChange)
{
    TGMultiLineLabel* block = add<TGMultiLineLabel>({10, 10, 190, 33});
    const QStringList captions = menuCaptions(block->ObjectMenu());
    // The block's own entries are the last six captions on its menu.
    EXPECT_EQ(captions.mid(captions.size() - 6),
              QStringList({"-", "Font", "Alignment", "-", "Text", "Word Wrap"}));
    EXPECT_EQ(menuCaptions(menuEntry(block->ObjectMenu(), "Alignment")->menu()),
              QStringList({"Left", "Center", "Right"}));
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    menuEntry(block->ObjectMenu(), "Right")->trigger();
    EXPECT_EQ(block->Alignment(), M::taRightJustify);
    // Each menu change flags exactly one change.
    EXPECT_EQ(changed.count(), 1);
    menuEntry(block->ObjectMenu(), "Word Wrap")->trigger();
    EXPECT_TRUE(block->WordWrap());
    EXPECT_EQ(changed.count(), 2);
    // Ticks are refreshed when the menu is about to show.
    emit block->ObjectMenu()->aboutToShow();
    EXPECT_TRUE(menuEntry(block->ObjectMenu(), "Word Wrap")->isChecked());
    EXPECT_TRUE(menuEntry(block->ObjectMenu(), "Right")->isChecked());
    EXPECT_FALSE(menuEntry(block->ObjectMenu(), "Left")->isChecked());
}

TEST_F(MultiLine, HugeTextCostsOnlyWhatTheBoxShows)
{
    // 100,000 lines, or one line of ten million characters, in a box that shows a few lines.
    const QStringList many(100000, QStringLiteral("line of an enormous list"));
    const QStringList huge{QString(10'000'000, 'w') + " end"};
    for (const QStringList& items : {many, huge}) {
        for (const bool wrap : {false, true}) {
            TGMultiLineLabel* block = add<TGMultiLineLabel>({10, 10, 190, 60});
            block->SetItems(items);
            block->SetWordWrap(wrap);
            // The lines that fit in 60 pixels, plus one for a line cut off at the bottom.
            const int shown = 60 / block->LineHeight() + 1;
            // However many items there are, or however long a line is, only about what the box
            // shows is drawn or wrapped.
            EXPECT_LE(block->DrawnLines().size(), shown);
            EXPECT_FALSE(render(*block).isNull());
            if (wrap) {
                EXPECT_LE(block->WrappedLines().size(), shown + 1);
            }
        }
    }
}
