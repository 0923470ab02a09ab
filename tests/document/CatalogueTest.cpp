// The template catalogue file: reading, writing, damaged input, where it is found, JSON lines.
#include "StockSamples.h"
#include "TestSupport.h"
#include "document/LayoutRecord.h"
#include "document/StreamWriter.h"
#include "document/TGLabelObjectFiler.h"
#include "document/TemplateCatalogue.h"
#include "platform/ProgramDirectory.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

using swtest::hex;

namespace {

// Builds the three layouts that most tests round-trip. Their order matters, because the JSON test
// reads index 1 as the mailing stock and index 2 as the diskette stock. The third stock's accented
// name brings non-ASCII text into the catalogue.
QList<LabelLayout> threeStocks()
{
    // The fractions 1.5, 2.5, 0.125 and -0.0625 are exact in binary, so the EXPECT_EQ checks on
    // doubles after decoding and in the JSON test can compare exactly. The negative offset also
    // covers the sign.
    LabelLayout odd = stock("Avery L7160 Mailing", "ADDRESS/SHIPPING LABELS", "LJ", "A4");
    odd.LabelHeight = 1.5;
    odd.LabelWidth = 2.5;
    odd.LabelsAcross = 3;
    odd.LabelsDown = 7;
    odd.RightHalfOffset = 0.125;
    odd.LowerHalfOffset = -0.0625;
    odd.ShapeCode = "EL";
    odd.ArtName = "AVL7160";
    return {LabelLayout::defaults(), odd,
            stock("Avery 5196 Diskette Caf\u00e9", "DISKETTE LABELS", "IJ", "LTR")};
}

} // namespace

TEST(TemplateCatalogue, ARecordIsTheLabelFileHeaderWithoutItsListTags)
{
    const LabelLayout layout = threeStocks()[1];
    const QByteArray catalogue = TemplateCatalogue::encode({layout});
    const QByteArray emptyDesign = TGLabelObjectFiler::encodeDesign({}, layout);
    // A design without objects is 01 00, then the header list 01 ... 00.
    ASSERT_EQ(hex(emptyDesign.left(3)), "01 00 01");
    // mid(2) drops the leading "01 00" of the empty object list. The one-record catalogue must
    // then match the rest of the design byte for byte. Comparing hex strings makes a failure print
    // both byte runs.
    EXPECT_EQ(hex(catalogue), hex(emptyDesign.mid(2)));
}

TEST(TemplateCatalogue, RecordsReadBackInFileOrder)
{
    const QList<LabelLayout> stocks = threeStocks();
    TemplateCatalogue catalogue;
    // The error text is streamed into the failure message so that a refused round trip shows why
    // it was refused.
    ASSERT_TRUE(catalogue.decode(TemplateCatalogue::encode(stocks))) << catalogue.errorString().toStdString();
    EXPECT_EQ(catalogue.records(), stocks);
    EXPECT_TRUE(catalogue.errorString().isEmpty());

    // The same object is decoded a second time with an empty catalogue. isEmpty afterwards shows
    // that decode replaces the three earlier records rather than appending to them.
    ASSERT_TRUE(catalogue.decode(TemplateCatalogue::encode({})));
    EXPECT_TRUE(catalogue.isEmpty());
}

TEST(TemplateCatalogue, FloatsMayCarryIntegerTagsAndTextsAreCutAsRead)
{
    // The record is written by hand so that it can hold what encode never produces: integer tags
    // in float fields, and texts longer than their fields keep.
    StreamWriter out;
    out.writeListBegin();
    // A 70-character name is written, and it comes back cut to 60.
    out.writeText(QString(70, 'N'));
    for (int i = 0; i < 2; ++i)
        out.writeInteger(2); // height, width as integers
    out.writeInteger(1);
    out.writeInteger(1);
    // These are the eight numeric fields from TopMargin to LowerHalfOffset, in the order the JSON
    // test lists them. Index 4 is PageWidth.
    for (int i = 0; i < 8; ++i)
        out.writeInteger(i == 4 ? 9 : 0); // page width 9
    // Each text is longer than its field keeps. PrinterType keeps 2, PaperCode 5, ShapeCode 2,
    // Category 25 ("ADDRESS/SHIPPING LABELS A") and ArtName 12.
    for (const char* text : {"LJX", "LTRLXX", "RRR", "ADDRESS/SHIPPING LABELS AND MORE", "AV1234567890XYZ"})
        out.writeText(text);
    out.writeListEnd();

    TemplateCatalogue catalogue;
    ASSERT_TRUE(catalogue.decode(out.bytes())) << catalogue.errorString().toStdString();
    ASSERT_EQ(catalogue.size(), 1);
    const LabelLayout& r = catalogue.records()[0];
    EXPECT_EQ(r.TemplateName, QString(60, 'N'));
    EXPECT_EQ(r.LabelHeight, 2.0);
    EXPECT_EQ(r.PageWidth, 9.0);
    EXPECT_EQ(r.PrinterType, "LJ");
    EXPECT_EQ(r.PaperCode, "LTRLX");
    EXPECT_EQ(r.ShapeCode, "RR");
    EXPECT_EQ(r.Category, "ADDRESS/SHIPPING LABELS A");
    EXPECT_EQ(r.ArtName, "AV1234567890");
}

TEST(TemplateCatalogue, DamagedInputIsRefusedWithTheReadingMessage)
{
    const QByteArray good = TemplateCatalogue::encode(threeStocks());
    QByteArray textForFloat = TemplateCatalogue::encode({LabelLayout::defaults()});
    // The first float (0x05 after the 18-byte name "Avery 5160 Address") becomes a short text tag.
    const qsizetype firstFloat = 1 + 2 + 18;
    // This guards the offset. If the default name or the tag layout changes, the test stops here
    // instead of changing some unrelated byte.
    ASSERT_EQ(textForFloat[firstFloat], char(0x05));
    textForFloat[firstFloat] = char(0x06);
    // The text tag states a length far beyond the few bytes that follow.
    QByteArray hugeText = QByteArray::fromHex("01 0C FFFFFF7F");
    hugeText.append("only a few bytes");

    // Running out of bytes gives "Stream read error", while a wrong tag where a value belongs
    // gives "Invalid property value". Every refusal must leave no records, a message and a
    // location.
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    } const cases[] = {
        {"empty file", {}, "Stream read error"},
        {"no list tag", good.mid(1), "Invalid property value"},
        {"no end tag", good.chopped(1), "Stream read error"},
        {"ends inside a record", good.left(good.size() / 2), "Stream read error"},
        {"text where a float belongs", textForFloat, "Invalid property value"},
        {"text longer than the file", hugeText, "Stream read error"},
        {"integer tag for a text", QByteArray::fromHex("01 02 05"), "Invalid property value"},
    };
    // A fresh catalogue for each case keeps an earlier case's state from hiding a failure.
    for (const auto& c : cases) {
        TemplateCatalogue catalogue;
        EXPECT_FALSE(catalogue.decode(c.bytes)) << c.what;
        EXPECT_EQ(catalogue.errorString(), QString(c.message)) << c.what;
        EXPECT_TRUE(catalogue.isEmpty()) << c.what;
        EXPECT_FALSE(catalogue.errorLocation().isEmpty()) << c.what;
    }
}

// Any cut or any flipped byte gives a whole catalogue or a message, never a crash or half a list.
TEST(TemplateCatalogue, EveryTruncationAndByteFlipIsHandled)
{
    const QByteArray good = TemplateCatalogue::encode(threeStocks());
    // Every proper prefix, from 0 bytes up to size - 1, is refused, since the end tag is the last
    // byte.
    for (qsizetype n = 0; n < good.size(); ++n) {
        TemplateCatalogue catalogue;
        EXPECT_FALSE(catalogue.decode(good.left(n))) << "cut at " << n;
        EXPECT_TRUE(catalogue.isEmpty());
    }
    for (qsizetype i = 0; i < good.size(); ++i) {
        // The three masks flip all bits, the top bit and the low bit of each byte in turn.
        for (const char mask : {char(0xFF), char(0x80), char(0x01)}) {
            QByteArray bad = good;
            bad[i] = char(bad[i] ^ mask);
            TemplateCatalogue catalogue;
            // A flip inside a text or a float value can still decode. In that case the only demand
            // is that no error is left set.
            if (catalogue.decode(bad))
                EXPECT_TRUE(catalogue.errorString().isEmpty());
            else
                EXPECT_TRUE(catalogue.isEmpty() && !catalogue.errorString().isEmpty()) << "byte " << i;
        }
    }
}

TEST(TemplateCatalogue, ProgramDirectoryCopyWinsOverTheBuiltInOne)
{
    QTemporaryDir home;
    // STICKWELL_HOME is saved here and written back at the end. resetProgramDirectory is called
    // after each change, so the paths below are worked out from the temporary home.
    const QByteArray previousHome = qgetenv("STICKWELL_HOME");
    qputenv("STICKWELL_HOME", home.path().toUtf8());
    sw::resetProgramDirectory();

    // The test links the built-in catalogue, so without a copy that is the one read.
    EXPECT_EQ(TemplateCatalogue::activePath(), TemplateCatalogue::builtInPath());
    TemplateCatalogue builtIn;
    ASSERT_TRUE(builtIn.loadActive()) << builtIn.errorString().toStdString();
    // This checks that the built-in catalogue really was read, not an empty one.
    EXPECT_GT(builtIn.size(), 100);

    // An SWTPL.dat in the home folder is enough to make the active path switch to the
    // program-directory copy.
    QFile own(home.path() + "/SWTPL.dat");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(TemplateCatalogue::encode(threeStocks()));
    own.close();
    EXPECT_EQ(TemplateCatalogue::activePath(), TemplateCatalogue::programDirectoryPath());
    TemplateCatalogue mine;
    ASSERT_TRUE(mine.loadActive());
    EXPECT_EQ(mine.records(), threeStocks());

    qputenv("STICKWELL_HOME", previousHome);
    sw::resetProgramDirectory();
}

TEST(TemplateCatalogue, MissingFileIsEmptyAndOversizedFileIsRefused)
{
    QTemporaryDir dir;
    TemplateCatalogue catalogue;
    // A missing file counts as an empty catalogue, not as an error.
    EXPECT_TRUE(catalogue.load(dir.filePath("SWTPL.dat")));
    EXPECT_TRUE(catalogue.isEmpty());
    EXPECT_TRUE(catalogue.errorString().isEmpty());

    QFile big(dir.filePath("big.dat"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(TemplateCatalogue::MaxFileSize + 1)); // sparse; nothing is read
    big.close();
    EXPECT_FALSE(catalogue.load(big.fileName()));
    EXPECT_EQ(catalogue.errorString(), "Catalogue file is too large");
}

// A FIFO without a writer would block a read, and /dev/zero never ends, so these are refused by
// the kind of file before any read. A directory gets the same message.
TEST(TemplateCatalogue, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("SWTPL.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        TemplateCatalogue catalogue;
        EXPECT_FALSE(catalogue.load(path)) << path.toStdString();
        EXPECT_EQ(catalogue.errorString(), "Cannot open file " + path + ": it is not a regular file");
        EXPECT_TRUE(catalogue.isEmpty());
    }
}

TEST(TemplateCatalogue, JsonLinesNameTheEighteenFieldsInOrder)
{
    QList<LabelLayout> stocks = threeStocks();
    // The quote, the backslash and control character 0x01 must each be escaped for the line to
    // parse back to the same text.
    stocks[2].Category = "QUOTE\" BACK\\SLASH \x01";
    // JSON has no infinity or NaN, and the checks at the end expect null for both.
    stocks[2].TopMargin = std::numeric_limits<double>::infinity();
    stocks[2].LeftMargin = std::numeric_limits<double>::quiet_NaN();
    TemplateCatalogue catalogue;
    ASSERT_TRUE(catalogue.decode(TemplateCatalogue::encode(stocks)));

    const QList<QByteArray> lines = catalogue.toJsonLines().split('\n');
    // The output ends with a newline, so split leaves a fourth, empty piece.
    ASSERT_EQ(lines.size(), 4); // three records and the text after the last newline
    EXPECT_TRUE(lines[3].isEmpty());
    const char* const names[] = {"TemplateName",    "LabelHeight", "LabelWidth", "LabelsAcross",
                                 "LabelsDown",      "TopMargin",   "LeftMargin", "HorizontalPitch",
                                 "VerticalPitch",   "PageWidth",   "PageHeight", "RightHalfOffset",
                                 "LowerHalfOffset", "PrinterType", "PaperCode",  "ShapeCode",
                                 "Category",        "ArtName"};
    for (int i = 0; i < 3; ++i) {
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(lines[i], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        EXPECT_EQ(o.size(), 18);
        qsizetype at = 0;
        // The search starts at the previous match, and ASSERT_GT(next, at - 1) means next >= at. A
        // name that is missing, or that comes before the previous one, gives -1 and fails. The
        // quote and colon in the pattern make it match keys only, never values.
        for (const char* name : names) { // in this order in the text
            const qsizetype next = lines[i].indexOf(QByteArray("\"") + name + "\":", at);
            ASSERT_GT(next, at - 1) << name << " out of order in " << lines[i].toStdString();
            at = next;
        }
    }
    const QJsonObject odd = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(odd["TemplateName"].toString(), "Avery L7160 Mailing");
    EXPECT_EQ(odd["LabelHeight"].toDouble(), 1.5);
    EXPECT_EQ(odd["LabelsDown"].toInt(), 7);
    EXPECT_EQ(odd["LowerHalfOffset"].toDouble(), -0.0625);
    EXPECT_EQ(odd["ArtName"].toString(), "AVL7160");
    // lines[0] is the default layout, whose pitch must print in its shortest round-trip form.
    EXPECT_TRUE(lines[0].contains("\"HorizontalPitch\":2.765,")); // shortest form, not 2.76499999...

    const QJsonObject special = QJsonDocument::fromJson(lines[2]).object();
    EXPECT_EQ(special["TemplateName"].toString(), QString("Avery 5196 Diskette Caf\u00e9"));
    EXPECT_EQ(special["Category"].toString(), stocks[2].Category);
    EXPECT_TRUE(special["TopMargin"].isNull());
    EXPECT_TRUE(special["LeftMargin"].isNull());
}
