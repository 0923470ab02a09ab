// The RTF engine: what the writer makes reads back to the same document and the same bytes; RTF
// from elsewhere (hand-written fixtures in the styles of other programs) gives its text and the
// formatting we keep; hostile input is read in bounded time and memory without losing text.
#include "TestSupport.h"
#include "objects/rtf/RichTextEngine.h"
#include "objects/rtf/RtfReader.h"
#include "objects/rtf/RtfWriter.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Builds the path from the directory the build passes in as STICKWELL_RTF. The fixtures test
// treats an empty result as a missing file and stops there.
QByteArray fixture(const char* name)
{
    return swtest::fileContents(QStringLiteral(STICKWELL_RTF "/") + QLatin1String(name));
}

// Each Read owns a fresh document through a unique_ptr and fills it on construction, so every case
// gets its own document and reader result. The struct can be moved but not copied.
struct Read {
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    RtfReader::Result result;
    explicit Read(const QByteArray& rtf)
    {
        // prepare runs before read. This is the same order fillMixed and the compact-writer test
        // use on documents they build, so read documents and built ones start from the same setup.
        RichTextEngine::prepare(*document);
        result = RtfReader::read(rtf, *document);
    }
    QString text() const { return document->toPlainText(); }
    // The plain text shows a line break (\\line) as a new line.
    // The character format at the first occurrence of `word`.
    QTextCharFormat formatAt(const QString& word) const
    {
        // find gives a null cursor when the word is absent. The EXPECT then names the missing word
        // but does not stop the test.
        const QTextCursor found = document->find(word);
        EXPECT_FALSE(found.isNull()) << word.toStdString();
        QTextCursor at(document.get());
        // The cursor goes one character into the match because a QTextCursor's charFormat is the
        // format of the character before its position. At selectionStart itself it would report
        // the previous run. For example, in "Plain bold" the match starts at 6, and position 7
        // reads the 'b'.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    }
    Qt::Alignment alignmentOf(int block) const
    {
        // A block's alignment can also carry vertical flags. The mask keeps only the horizontal
        // part, so the result compares equal to plain values such as Qt::AlignHCenter.
        return document->findBlockByNumber(block).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    }
};

// A document with every kind of formatting the writer states.
void fillMixed(QTextDocument& document)
{
    // Builds five blocks: centred with five styled runs, justified with margins, right-aligned
    // with awkward characters, an empty one, and one with 8 pt text. The round-trip test expects
    // exactly that block count.
    RichTextEngine::prepare(document);
    QTextCursor c(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    // Every run starts from the plain Arial 10 pt format and applies one change. So each word
    // differs from plain only in the property it names, and formatAt can check that property
    // alone.
    const auto run = [&](const QString& text, const std::function<void(QTextCharFormat&)>& change) {
        QTextCharFormat f = plain;
        change(f);
        c.insertText(text, f);
    };
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // setBlockFormat changes the document's existing first block rather than adding one, so the
    // centred paragraph is block 0.
    c.setBlockFormat(centred);
    run(QStringLiteral("Plain "), [](QTextCharFormat&) {});
    run(QStringLiteral("bold"), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    run(QStringLiteral(" italic"), [](QTextCharFormat& f) { f.setFontItalic(true); });
    run(QStringLiteral(" under"), [](QTextCharFormat& f) { f.setFontUnderline(true); });
    run(QStringLiteral(" struck"), [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignJustify);
    indented.setLeftMargin(48);
    // A left margin of 48 with a text indent of -24 starts the first line at 24 and the rest at
    // 48: a hanging indent whose negative value must survive the trip.
    indented.setTextIndent(-24);
    indented.setTopMargin(4);
    indented.setBottomMargin(8);
    indented.setRightMargin(12);
    c.insertBlock(indented);
    run(QStringLiteral("Times 14.5 red"), [](QTextCharFormat& f) {
        f.setFontFamilies({QStringLiteral("Times New Roman")});
        f.setFontPointSize(14.5);
        f.setForeground(QColor(255, 0, 0));
    });
    run(QStringLiteral(" on yellow"), [](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); });
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    // Gathers what the writer must encode or escape: letters outside Windows-1252, an emoji
    // outside the BMP (a surrogate pair in QString), braces and a backslash that are RTF syntax, a
    // tab, and U+2028, which Qt keeps as a line break inside the block.
    run(QString::fromUtf8(
            "Caf\u00e9 \u20ac \u03b1\u03b2 \U0001F600 {braces} back\\slash\ttab\u2028next line 0"),
        [](QTextCharFormat&) {});
    // The first insertBlock ends the right-aligned paragraph and the second ends an empty one.
    // Block 3 is therefore empty, and the 8 pt text opens block 4.
    c.insertBlock(QTextBlockFormat());
    c.insertBlock(QTextBlockFormat());
    run(QStringLiteral("after an empty paragraph"), [](QTextCharFormat& f) { f.setFontPointSize(8); });
    // A font name with what RTF would read as the end of the name or a group.
    run(QStringLiteral(" odd font"),
        [](QTextCharFormat& f) { f.setFontFamilies({QString::fromUtf8("Odd; {Font} \u041e\u00e9")}); });
}

} // namespace

TEST(Rtf, WrittenTextReadsBackToTheSameDocumentAndBytes)
{
    QTextDocument mixed;
    fillMixed(mixed);
    // The first write is the reference. Reading it must be complete and give the same plain text,
    // and writing the read document must give identical bytes. A change made to only one side of
    // writer and reader shows up as a byte difference, printed with the RTF.
    const QByteArray first = RtfWriter::write(mixed);
    const Read back(first);
    EXPECT_TRUE(back.result.complete);
    EXPECT_EQ(back.text(), mixed.toPlainText());
    EXPECT_EQ(RtfWriter::write(*back.document), first) << first.toStdString();

    // The words are searched case-sensitively and only their first occurrence is checked. Each
    // word appears once in the document, so each check lands on its own run.
    EXPECT_EQ(back.formatAt("bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(back.formatAt("italic").fontItalic());
    EXPECT_TRUE(back.formatAt("under").fontUnderline());
    EXPECT_TRUE(back.formatAt("struck").fontStrikeOut());
    const QTextCharFormat times = back.formatAt("Times");
    EXPECT_EQ(times.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    // RTF's \fs counts half points, as the compact test's 10 pt written as \fs20 shows. So 14.5 pt
    // becomes \fs29 and must come back exactly.
    EXPECT_EQ(times.fontPointSize(), 14.5);
    EXPECT_EQ(times.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(back.formatAt("yellow").background().color(), QColor(255, 255, 0));
    EXPECT_EQ(back.alignmentOf(0), Qt::AlignHCenter);
    EXPECT_EQ(back.alignmentOf(1), Qt::AlignJustify);
    EXPECT_EQ(back.alignmentOf(2), Qt::AlignRight);
    const QTextBlockFormat indented = back.document->findBlockByNumber(1).blockFormat();
    EXPECT_EQ(indented.leftMargin(), 48);
    EXPECT_EQ(indented.textIndent(), -24);
    EXPECT_EQ(indented.topMargin(), 4);
    EXPECT_EQ(indented.bottomMargin(), 8);
    EXPECT_EQ(indented.rightMargin(), 12);
    // Five blocks: centred, justified, right-aligned, the empty paragraph and the 8 pt one.
    EXPECT_EQ(back.document->blockCount(), 5);
    EXPECT_EQ(back.formatAt("odd").fontFamilies().toStringList(),
              QStringList{QString::fromUtf8("Odd; {Font} \u041e\u00e9")});
}

// Standard RTF 1.x in Windows-1252: \'hh for what it holds, \uN with a '?' for the rest, the
// tables in order of first use, and formatting only where it changes.
TEST(Rtf, WriterMakesCompactStandardRtf)
{
    QTextDocument document;
    RichTextEngine::prepare(document);
    QTextCursor c(&document);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(10);
    c.insertText(QString::fromUtf8("Caf\u00e9 "), f);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0, 0, 255));
    c.insertText(QString::fromUtf8("\u03a9"), f);
    EXPECT_EQ(RtfWriter::write(document),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "
                         "Arial;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
                         "\\pard\\fs20 Caf\\'e9 \\b\\cf1\\u937?\\par\r\n}\r\n"));
}

TEST(Rtf, FixturesFromOtherProgramsGiveTheirTextAndFormatting)
{
    struct Case {
        const char* file;
        QString text;
    };
    const Case cases[] = {
        {"wordpad.rtf",
         QString::fromUtf8("Acme Widgets Ltd.\nCaf\u00e9 na\u00efve\nUnit 4\tRiverside\nEstate\n"
                           "\u00b7\tItem one")},
        {"table.rtf", QStringLiteral("Name\tTown\t\nAnn\tLeeds\t\nAfter the table")},
        {"picture.rtf", QStringLiteral("Before middle after")},
        {"unicode.rtf",
         QString::fromUtf8("Euro \u20ac Greek \u03b1\u03b2 Smile \U0001F600 two-skip \u0416 done")},
        {"nested.rtf", QStringLiteral("abcdefghivisible")},
        {"mac.rtf", QString::fromUtf8("Caf\u00e9 d\u00e9j\u00e0 vu")},
        {"codepages.rtf", QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442 \u3042\u3044")},
        {"truncated.rtf", QStringLiteral("Cut short in the mid")},
    };
    // Every fixture must load, give exactly its expected text and read complete, except
    // truncated.rtf. That one must still give the text before the cut. Comparing as std::string
    // lets gtest print the two texts on failure.
    for (const Case& c : cases) {
        const QByteArray rtf = fixture(c.file);
        ASSERT_FALSE(rtf.isEmpty()) << c.file;
        const Read read(rtf);
        EXPECT_EQ(read.text().toStdString(), c.text.toStdString()) << c.file;
        EXPECT_EQ(read.result.complete, QByteArray(c.file) != "truncated.rtf") << c.file;
    }

    const Read wordpad(fixture("wordpad.rtf"));
    // The text shows five lines but there are four blocks. One of its new lines is a \line inside
    // a paragraph, which toPlainText also shows as a new line.
    EXPECT_EQ(wordpad.document->blockCount(), 4) << "\\line breaks the line, not the paragraph";
    EXPECT_EQ(wordpad.alignmentOf(0), Qt::AlignHCenter);
    EXPECT_EQ(wordpad.alignmentOf(2), Qt::AlignRight);
    EXPECT_EQ(wordpad.formatAt("Widgets").fontWeight(), QFont::Bold);
    // Bold covers "Widgets" but not "Ltd", so formatting that ends partway through a line must end
    // at the right character.
    EXPECT_EQ(wordpad.formatAt("Ltd").fontWeight(), QFont::Normal);
    const QTextCharFormat cafe = wordpad.formatAt("Caf");
    EXPECT_EQ(cafe.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(cafe.fontPointSize(), 14);
    EXPECT_EQ(cafe.foreground().color(), QColor(255, 0, 0));
    // The first "na" in the text is in "naïve", so this checks the italic of that word.
    EXPECT_TRUE(wordpad.formatAt("na").fontItalic());
    EXPECT_TRUE(wordpad.formatAt("Unit").fontUnderline());
    EXPECT_FALSE(wordpad.formatAt("Riverside").fontUnderline());
    EXPECT_EQ(wordpad.document->findBlockByNumber(3).blockFormat().leftMargin(), 48);

    // With single letters, formatAt finds the first match in "abcdefghivisible", so "i" is the
    // ninth character, not the one in "visible". The checks show formatting set inside a group
    // ending with it: "g" is italic but no longer underlined.
    const Read nested(fixture("nested.rtf"));
    EXPECT_TRUE(nested.formatAt("d").fontUnderline());
    EXPECT_EQ(nested.formatAt("e").fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_TRUE(nested.formatAt("g").fontItalic());
    EXPECT_FALSE(nested.formatAt("g").fontUnderline());
    EXPECT_EQ(nested.formatAt("i").fontWeight(), QFont::Normal);
}

// A file's RTF from elsewhere is never re-written by reading; a written one re-writes the same.
TEST(Rtf, ForeignRtfWrittenAgainKeepsItsTextAndFormatting)
{
    const Read first(fixture("wordpad.rtf"));
    // One read-then-write pass turns foreign RTF into the writer's form. The second read and write
    // must then reproduce those bytes exactly.
    const QByteArray ours = RtfWriter::write(*first.document);
    const Read second(ours);
    EXPECT_EQ(second.text(), first.text());
    EXPECT_EQ(RtfWriter::write(*second.document), ours);
}

TEST(Rtf, HostileInputIsReadInBoundedTimeAndKeepsItsText)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text;
    };
    // 200000 opening braces before the text and 200000 closing after it, far deeper than any real
    // document. The groups add no text, so the expected result is only "deep end".
    const QByteArray deep = QByteArray(200000, '{') + "deep" + QByteArray(200000, '}');
    const Case cases[] = {
        {"deep nesting", "{\\rtf1 " + deep + " end}", QStringLiteral("deep end")},
        {"unclosed groups", "{\\rtf1 " + QByteArray(100000, '{') + "open", QStringLiteral("open")},
        {"huge font size", "{\\rtf1\\fs99999999999999 big}", QStringLiteral("big")},
        {"huge binary length", "{\\rtf1 a{\\bin999999999 }}", QStringLiteral("a")},
        {"negative binary length", "{\\rtf1 a{\\bin-5 b}c}", QStringLiteral("abc")},
        {"out-of-range unicode", "{\\rtf1 \\u99999999?x\\u-99999?y}", QStringLiteral("xy")},
        {"lone surrogates", "{\\rtf1 \\u-10179?a\\u-8704?b}", QString::fromUtf8("\ufffda\ufffdb")},
        {"not RTF at all", "Plain words\r\nsecond line", QStringLiteral("Plain words\nsecond line")},
        {"long control word", "{\\rtf1 \\" + QByteArray(5000, 'x') + " kept}", QStringLiteral("kept")},
        {"stray closing braces", "{\\rtf1 a}}}} ignored", QStringLiteral("a")},
        {"control characters", "{\\rtf1 a\\u10?b\\u8233?c\\u0?d}", QStringLiteral("abcd")},
        {"font table without end", "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(100000, 'F') + "}}x}",
         QStringLiteral("x")},
        {"many fonts and colours",
         "{\\rtf1{\\fonttbl" + QByteArray("{\\f1 A;}").repeated(20000) + "}{\\colortbl" +
             QByteArray("\\red1;").repeated(20000) + "}\\f1\\cf19999 z}",
         QStringLiteral("z")},
    };
    // Each case only has to give its text. Bounded time and memory show as the test finishing at
    // all on inputs of these sizes.
    for (const Case& c : cases) {
        const Read read(c.rtf);
        EXPECT_EQ(read.text(), c.text) << c.name;
    }
    // Many formatting changes: one pass, one run each.
    QByteArray runs = "{\\rtf1 ";
    // An odd i adds "\b x" and an even i adds "\b0 y". The space ends the control word and is not
    // text, so the document holds 50000 one-character runs that alternate between bold and normal.
    for (int i = 0; i < 50000; ++i)
        runs += i % 2 ? "\\b x" : "\\b0 y";
    const Read many(runs + "}");
    EXPECT_EQ(many.text().size(), 50000);
}
