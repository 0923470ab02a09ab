/*
 * Checks how label designs become bytes and back. encodeDesign writes the component objects
 * followed by a layout header, and decodeDesign reads both into a TestHost and a LabelLayout.
 * encodeObjects and decodeObjects handle plain object lists for copy and paste. SaveDesign,
 * LoadDesign, SaveSelection and LoadObjects put the same streams in files. Decoding finds classes
 * by name in ClassRegistry, so the fixture registers the test classes before each test. Every
 * failure arrives as a StreamError whose message the tests compare.
 */
#include "TestComponent.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/ProgramDirectory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using swtest::fromHex;
using swtest::hex;

namespace {

class Filer : public ::testing::Test {
protected:
    // The last test calls this twice in a row, which shows that registering again before each test
    // is harmless.
    void SetUp() override { registerTestClasses(); }

    // The host takes ownership through its unique_ptr, so the returned pointer stays usable for as
    // long as the host lives.
    TestComponent* add(TestHost& host, const QString& name, int left = 10, int top = 20)
    {
        auto c = std::make_unique<TestComponent>();
        c->setObjectName(name);
        c->SetLeft(left);
        c->SetTop(top);
        // The pointer is taken before the move, because c is empty afterwards.
        auto* raw = c.get();
        host.objects.push_back(std::move(c));
        return raw;
    }

    // Every property away from its default.
    TestComponent* addFull(TestHost& host)
    {
        // A negative Left and a Top and Count too large for 16 bits make sure wide and signed
        // integers survive the round trip.
        TestComponent* c = add(host, "Special1", -5, 40000);
        c->SetCount(-70000);
        c->SetFlag(true);
        c->SetShown(false);
        c->SetMood(TestComponent::tmWild);
        c->SetStyles(5);
        c->SetColor(0x123456);
        c->SetCursor(-21);
        c->SetRatio(0.1);
        c->SetScale(2.765f);
        c->SetCaption(QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac 100"));
        // The explicit length of 3 keeps all three bytes; built from the literal alone, the array
        // would stop at the leading zero and be empty.
        c->SetData(QByteArray("\x00\x01\x02", 3));
        StoredFont f;
        f.Color = sw::clRed;
        f.Height = -16;
        f.Name = "Arial";
        f.Pitch = fpFixed;
        f.Style = fsBold | fsUnderline;
        c->SetFont(f);
        c->SetPen({sw::clNavy, pmXor, psDot, 3});
        c->SetBrush({sw::systemColor(15), bsDiagCross});
        return c;
    }

    // Returns the StreamError message, or an empty string when decoding succeeds, so callers can
    // test isEmpty() for "failed at all".
    QString decodeError(const QByteArray& bytes, TestHost& host, LabelLayout& layout)
    {
        try {
            TGLabelObjectFiler::decodeDesign(bytes, host, layout);
        } catch (const StreamError& e) {
            return e.message();
        }
        return {};
    }
};

// These are the bytes the encoder writes for the default layout once LabelWidth has been narrowed
// to float; they are compared with the stream from offset 2 onward.
QByteArray header178()
{
    return fromHex("01 06 12 41 76 65 72 79 20 35 31 36 30 20 41 64 64 72 65 73 73"
                   " 05 00 00 00 00 00 00 00 80 FF 3F" // LabelHeight 1.0
                   " 05 00 00 00 00 00 9A 99 A9 00 40" // LabelWidth 2.65 through single precision
                   " 02 03 02 0A");                    // 3 across, 10 down
}

} // namespace

TEST_F(Filer, EmptyDesignWithTheDefaultLayoutIs178Bytes)
{
    TestHost host;
    LabelLayout layout;
    // The record keeps LabelWidth in single precision, so only the float-widened value comes back
    // unchanged and lets back == layout hold.
    layout.LabelWidth = double(2.65f);
    const QByteArray bytes = TGLabelObjectFiler::encodeDesign({}, layout);
    EXPECT_EQ(bytes.size(), 178);
    EXPECT_EQ(hex(bytes.left(3)), "01 00 01");
    // The header begins at offset 2, so its first byte is also the third byte checked just above.
    EXPECT_EQ(hex(bytes.mid(2, header178().size())), hex(header178()));
    EXPECT_EQ(hex(bytes.right(52)),
              hex(fromHex("05 00 00 00 00 00 00 00 00 00 00" // lower half offset 0
                          "06 02 4C 4A 06 03 4C 54 52 06 02 52 52"
                          " 06 17 41 44 44 52 45 53 53 2F 53 48 49 50 50 49 4E 47 20 4C 41 42 45 4C 53"
                          " 06 00 00")));
    // A non-default name here shows that decoding overwrites every field and does not merge into
    // what was there.
    LabelLayout back;
    back.TemplateName = "changed";
    TGLabelObjectFiler::decodeDesign(bytes, host, back);
    EXPECT_EQ(back, layout);
    // An empty object list adds no components.
    EXPECT_EQ(host.count(), 0);
}

TEST_F(Filer, HeaderFloatsMayCarryIntegerTags)
{
    QByteArray bytes = TGLabelObjectFiler::encodeDesign({}, LabelLayout());
    // LabelHeight as 0x02 0x01 in place of the extended 1.0.
    const int at = 2 + 1 + 20;
    // 2 skips to the header, 1 skips its first byte and 20 skips a text tag, its length byte and
    // 18 text bytes, which lands on LabelHeight's tag. The 11 bytes are that tag plus its ten-byte
    // extended value, and they are replaced by the two-byte integer form.
    bytes.replace(at, 11, fromHex("02 01"));
    TestHost host;
    LabelLayout layout;
    // Starting at 5 proves that the 1.0 really came from the integer-tagged value.
    layout.LabelHeight = 5;
    TGLabelObjectFiler::decodeDesign(bytes, host, layout);
    EXPECT_EQ(layout.LabelHeight, 1.0);
}

TEST_F(Filer, EveryKindOfPropertyRoundTripsByteForByte)
{
    TestHost host;
    addFull(host);
    add(host, "Special2"); // all defaults
    LabelLayout layout;
    layout.TemplateName = QString::fromUtf8("Stock \xe2\x84\x96 7"); // not in Windows-1252
    const QByteArray bytes = TGLabelObjectFiler::encodeDesign(host.storedComponents(), layout);

    TestHost back;
    LabelLayout layoutBack;
    TGLabelObjectFiler::decodeDesign(bytes, back, layoutBack);
    // ASSERT stops the test here, so at(0) and at(1) below are never out of range.
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(layoutBack.TemplateName, layout.TemplateName);
    const TestComponent* c = back.at(0);
    EXPECT_EQ(c->Count(), -70000);
    EXPECT_EQ(c->Left(), -5);
    EXPECT_EQ(c->Top(), 40000);
    EXPECT_EQ(c->Mood(), TestComponent::tmWild);
    EXPECT_EQ(c->Styles(), 5u);
    EXPECT_EQ(c->Color(), 0x123456);
    EXPECT_EQ(c->Cursor(), -21);
    EXPECT_EQ(c->Ratio(), 0.1);
    EXPECT_EQ(c->Scale(), 2.765f);
    // The caption is compared with the original object, so the non-ASCII text is checked as a
    // whole.
    EXPECT_EQ(c->Caption(), host.at(0)->Caption());
    EXPECT_EQ(c->Data(), QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(c->Font(), host.at(0)->Font());
    EXPECT_EQ(c->Pen(), host.at(0)->Pen());
    EXPECT_EQ(c->Brush(), host.at(0)->Brush());
    // The loaded hook runs once for each decoded object, never twice.
    EXPECT_EQ(c->loadedCalls, 1);
    EXPECT_EQ(back.at(1)->Shown(), true);
    // The names are fresh ones, so the re-written file differs only there.
    back.at(0)->setObjectName("Special1");
    back.at(1)->setObjectName("Special2");
    // Once the names are put back, re-encoding must give the very same bytes, which proves nothing
    // was lost or reordered.
    EXPECT_EQ(hex(TGLabelObjectFiler::encodeDesign(back.storedComponents(), layoutBack)), hex(bytes));
}

TEST_F(Filer, StoredPropertiesFollowTheirRules)
{
    TestHost host;
    TestComponent* c = add(host, "A", 1, 2);
    c->SetShown(false);
    StoredFont f;
    f.Name.clear();
    f.Height = -13;
    c->SetFont(f);
    // Only the width differs from the default pen, so Pen.Width alone is written.
    c->SetPen({sw::clBlack, pmCopy, psSolid, 2});
    // encodeObjects writes the object list without any layout header.
    const QByteArray bytes = TGLabelObjectFiler::encodeObjects(host.storedComponents());
    // signature, class, name, then: Left, Top, Flag (no default: always), Shown, the font's
    // Color, Height and Style (Name empty, Pitch default), Pen.Width only; floats 0 and empty texts skipped.
    const QByteArray expected =
        fromHex("01 54 50 46 30 0D") + "TestComponent" + fromHex("01") + "A" + fromHex("04") + "Left" +
        fromHex("02 01") + fromHex("03") + "Top" + fromHex("02 02") + fromHex("04") + "Flag" + fromHex("08") +
        fromHex("05") + "Shown" + fromHex("08") + fromHex("0A") + "Font.Color" + fromHex("07 0C") +
        "clWindowText" + fromHex("0B") + "Font.Height" + fromHex("02 F3") + fromHex("0A") + "Font.Style" +
        fromHex("0B 00") + fromHex("09") + "Pen.Width" + fromHex("02 02") + fromHex("00 00 00");
    // hex() on both sides makes a mismatch show up as readable byte text in the failure.
    EXPECT_EQ(hex(bytes), hex(expected));
}

TEST_F(Filer, ObjectsReadGetFreshNamesAndPasteLandsOffset)
{
    TestHost host;
    add(host, "Component0");
    add(host, "Component2");
    TestHost source;
    add(source, "Component0", 100, 50);
    // Two objects in one stream share a name, so renaming has to avoid clashes inside the stream
    // as well as with the host.
    add(source, "Component0", 7, 8); // clashing names in the stream itself
    const QByteArray list = TGLabelObjectFiler::encodeObjects(source.storedComponents());

    for (int paste = 0; paste < 2; ++paste)
        TGLabelObjectFiler::decodeObjects(list, host, true);
    // 2 existing + 2 pasted + 2 pasted = 6.
    ASSERT_EQ(host.count(), 6);
    QStringList names;
    for (int i = 2; i < 6; ++i)
        names << host.at(i)->objectName();
    // Each object takes the lowest free number: the first paste gets 1 and 3 because 0 and 2 are
    // taken, and the second paste gets 4 and 5.
    EXPECT_EQ(names, QStringList({"Component1", "Component3", "Component4", "Component5"}));
    // Both pastes sit 15 right and down of the copied positions.
    EXPECT_EQ(host.at(2)->Left(), 115);
    EXPECT_EQ(host.at(2)->Top(), 65);
    // Index 4 is the first object of the second paste, and it gets the same +15 rather than adding
    // up to +30.
    EXPECT_EQ(host.at(4)->Left(), 115);
    // Index 5 is the second object of the second paste: 8 + 15 = 23.
    EXPECT_EQ(host.at(5)->Top(), 23);

    TGLabelObjectFiler::decodeObjects(list, host, false); // clone: no offset
    // Index 6 is the first object of the clone, and it keeps its stored Left of 100.
    EXPECT_EQ(host.at(6)->Left(), 100);
}

TEST_F(Filer, DamagedStreamsFailWithTheirMessageAndChangeNothing)
{
    TestHost source;
    addFull(source);
    const QByteArray good = TGLabelObjectFiler::encodeDesign(source.storedComponents(), LabelLayout());
    QByteArray unknownClass = good;
    // QByteArray::replace changes every occurrence. Each new text has the same length, so no
    // length prefix goes stale and only the altered meaning is tested.
    unknownClass.replace("TestComponent", "TestComponenX");
    QByteArray unknownProperty = good;
    unknownProperty.replace("Count", "Coumt");
    QByteArray wrongKind = good; // Flag's true tag becomes a short text tag
    wrongKind.replace(QByteArray("Flag") + '\x09', QByteArray("Flag") + '\x06');
    QByteArray badSignature = good;
    // Byte 1 lies inside the signature at the start of the stream.
    badSignature[1] = 'X';
    QByteArray badLength = good;
    // The binary count of 3 becomes one far beyond the end of the data.
    badLength.replace(QByteArray("Data.Data") + '\x0A' + fromHex("03 00 00 00"),
                      QByteArray("Data.Data") + '\x0A' + fromHex("FF FF FF 7F"));

    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"unknown class", unknownClass, "Class TestComponenX not found"},
        {"unknown property", unknownProperty, "Property does not exist"},
        {"wrong kind of value", wrongKind, "Invalid property value"},
        {"bad signature", badSignature, "Invalid stream format"},
        {"binary longer than the file", badLength, "Stream read error"},
        {"missing header", good.left(good.indexOf(fromHex("00 01 06 12")) + 1), "Stream read error"},
    };
    for (const auto& c : cases) {
        TestHost host;
        // A component and a layout name that already exist show that a failed decode leaves both
        // the host and the layout untouched.
        add(host, "Existing");
        LabelLayout layout;
        layout.TemplateName = "kept";
        EXPECT_EQ(decodeError(c.bytes, host, layout), c.message) << c.what;
        EXPECT_EQ(host.count(), 1) << c.what;
        EXPECT_EQ(layout.TemplateName, "kept") << c.what;
    }

    // Cut at every byte: always an error, never a partial design.
    for (int n = 0; n < good.size(); ++n) {
        TestHost host;
        LabelLayout layout;
        layout.TemplateName = "kept";
        // n = 0 covers the empty stream as well.
        EXPECT_FALSE(decodeError(good.left(n), host, layout).isEmpty()) << n;
        EXPECT_EQ(host.count(), 0) << n;
        EXPECT_EQ(layout.TemplateName, "kept") << n;
    }
}

TEST_F(Filer, FilesAndTheirFailures)
{
    // The directory and its files are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath("a.SW");
    TestHost host;
    addFull(host);
    LabelLayout layout;
    layout.TemplateName = "USER DEFINED";
    TGLabelObjectFiler::SaveDesign(host, file, layout);

    TestHost back;
    LabelLayout layoutBack;
    EXPECT_TRUE(TGLabelObjectFiler::LoadDesign(back, layoutBack, file));
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(layoutBack.TemplateName, "USER DEFINED");

    // A missing file leaves everything alone.
    LabelLayout untouched;
    untouched.TemplateName = "mine";
    // A missing file is reported by the return value rather than by an exception.
    EXPECT_FALSE(TGLabelObjectFiler::LoadDesign(back, untouched, dir.filePath("none.SW")));
    EXPECT_EQ(untouched.TemplateName, "mine");
    EXPECT_EQ(back.count(), 1);

    // A file that cannot be created: the message names it, and the old file stays as it was.
    const QString blocked = dir.filePath("missing-folder/b.SW");
    try {
        TGLabelObjectFiler::SaveDesign(host, blocked, layout);
        // Only reached if SaveDesign returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const StreamError& e) {
        EXPECT_EQ(e.message(), "Cannot create file " + blocked);
    }

    // Selections: an empty one writes nothing; objects go in selection order.
    const QString clip = dir.filePath("Clipbrd.tmp");
    TGLabelObjectFiler::SaveSelection({}, clip);
    // An empty selection does not even create the file.
    EXPECT_FALSE(QFile::exists(clip));
    TestComponent* second = add(host, "Second", 1, 1);
    TGLabelObjectFiler::SaveSelection({second, host.at(0)}, clip);
    TestHost pasted;
    TGLabelObjectFiler::LoadObjects(pasted, clip);
    ASSERT_EQ(pasted.count(), 2);
    // Left 1 + 15 = 16: LoadObjects applies the paste offset, and "Second" comes first because it
    // is first in the selection.
    EXPECT_EQ(pasted.at(0)->Left(), 16);
    // The second object read is Special1, identified by its Count.
    EXPECT_EQ(pasted.at(1)->Count(), -70000);
}

TEST(ClassRegistry, ASecondClassUnderOneNameIsRefused)
{
    registerTestClasses();
    registerTestClasses(); // the same classes again: harmless
    EXPECT_TRUE(ClassRegistry::instance().contains("TestComponent"));
    EXPECT_FALSE(ClassRegistry::instance().contains("TGNothing"));
    try {
        // The metaobject differs from the one already registered, so this registration is refused
        // and not ignored.
        ClassRegistry::instance().add("TestComponent", &OtherComponent::staticMetaObject, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const StreamError& e) {
        EXPECT_EQ(e.message(), "A class named TestComponent already exists");
    }
}
