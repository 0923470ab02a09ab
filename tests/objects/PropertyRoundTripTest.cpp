// Every stored property of every registered label object class is read from a stream that holds
// only that property and written back byte for byte. The rows are keyed by the class that declares
// the property, so a kind derived from another inherits its rows; a property without a row fails
// the test, so a new kind is covered the day it is registered.
#include "ComponentKeeper.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/StreamWriter.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"

#include <QMetaObject>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <utility>

using swtest::hex;

namespace {

// One property as the stream holds it: its name (or names, for a font, pen or brush) and a
// value that differs from what a new object holds.
struct Sample {
    QByteArray owner; // the class whose table declares the property
    QByteArray property;
    QByteArray bytes;
    // Worked out from other properties whenever the object is read: written, but what a
    // stream holds for it is not kept.
    bool derived = false;
};

using ValueWriter = std::function<void(StreamWriter&)>;

// A field of a font, pen or brush, or a plain property: name, then value.
using Field = std::pair<const char*, ValueWriter>;

Sample sample(const char* owner, const char* property, const std::vector<Field>& fields)
{
    StreamWriter out;
    for (const auto& [name, write] : fields) {
        out.writeName(name[0] == '.' ? QByteArray(property) + name : QByteArray(name));
        write(out);
    }
    return {owner, property, out.bytes()};
}

Sample one(const char* owner, const char* property, const ValueWriter& write)
{
    return sample(owner, property, {{property, write}});
}

Sample derived(const char* owner, const char* property, const ValueWriter& write)
{
    Sample row = one(owner, property, write);
    row.derived = true;
    return row;
}

ValueWriter integer(int32_t v)
{
    return [v](StreamWriter& out) { out.writeInteger(v); };
}
ValueWriter ident(const char* v)
{
    return [v](StreamWriter& out) { out.writeIdent(v); };
}
ValueWriter boolean(bool v)
{
    return [v](StreamWriter& out) { out.writeBool(v); };
}
ValueWriter text(const QString& v)
{
    return [v](StreamWriter& out) { out.writeText(v); };
}
ValueWriter lines(const QStringList& v)
{
    return [v](StreamWriter& out) {
        out.writeListBegin();
        for (const QString& line : v)
            out.writeText(line);
        out.writeListEnd();
    };
}
ValueWriter binary(const QByteArray& v)
{
    return [v](StreamWriter& out) { out.writeBinary(v); };
}
ValueWriter members(QList<QByteArray> v)
{
    return [v](StreamWriter& out) { out.writeSet(v); };
}

// Every field of a pen away from its default, in the order pens are written.
Sample pen(const char* owner)
{
    return sample(owner, "Pen",
                  {{".Color", ident("clNavy")},
                   {".Mode", ident("pmXor")},
                   {".Style", ident("psDash")},
                   {".Width", integer(4)}});
}

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> rows{
        one("TGGraphicControl", "Tag", integer(7)),
        one("TGGraphicControl", "Left", integer(-37)),
        one("TGGraphicControl", "Top", integer(1234)),
        one("TGGraphicControl", "Width", integer(70000)),
        one("TGGraphicControl", "Height", integer(300)),
        one("TGGraphicControl", "Cursor", ident("crHandPoint")),
        one("TGGraphicControl", "Hint", text(QStringLiteral("Größe – 5 €"))),
        one("TGGraphicControl", "Locked", boolean(true)),
        one("TGGraphicControl", "Unselectable", boolean(true)),

        one("TGBaseLabel", "Alignment", ident("taCenter")),
        one("TGBaseLabel", "DepthHighlight", integer(3)),
        one("TGBaseLabel", "DepthShadow", integer(-4)),
        one("TGBaseLabel", "DirectionHighlight", ident("hdright")),
        one("TGBaseLabel", "DirectionShadow", ident("sdLeft")),
        one("TGBaseLabel", "colorHighlight", ident("clRed")),
        one("TGBaseLabel", "colorShadow", integer(0x123456)), // no colour name: a number
        one("TGBaseLabel", "Angle", integer(180)),
        one("TGBaseLabel", "Caption", text(QString(300, QChar(u'x')))), // long text
        sample("TGBaseLabel", "Font",
               {{".Color", ident("clBlue")},
                {".Height", integer(-27)},
                {".Name", text(QStringLiteral("Liberation Sans"))},
                {".Pitch", ident("fpVariable")},
                {".Style", members({"fsBold", "fsUnderline"})}}),
        one("TGBaseLabel", "Transparent", boolean(false)),
        one("TGBaseLabel", "BackColor", ident("clYellow")),
        one("TGBaseLabel", "BorderStyle", ident("bsSingle")),

        // An empty line, a line of blanks and a line Windows-1252 cannot hold.
        sample("TGMultiLineBaseLabel", "Items",
               {{".Strings", lines({QStringLiteral("Ms. A. Smith"), QString(), QStringLiteral("   "),
                                    QString::fromUtf8("\u0141\u00f3d\u017a \u2116 5")})}}),
        one("TGMultiLineBaseLabel", "AutoSize", boolean(true)),
        one("TGMultiLineBaseLabel", "Alignment", ident("taRightJustify")),
        sample("TGMultiLineBaseLabel", "Font",
               {{".Color", ident("clMaroon")},
                {".Height", integer(-16)},
                {".Name", text(QStringLiteral("DejaVu Serif"))},
                {".Pitch", ident("fpFixed")},
                {".Style", members({"fsItalic"})}}),
        one("TGMultiLineBaseLabel", "WordWrap", boolean(true)),

        derived("TGCounterLabel", "Caption", text(QStringLiteral("Not the number"))), // the counter's text
        one("TGCounterLabel", "TextBefore", text(QStringLiteral("No. "))),
        one("TGCounterLabel", "TextAfter", text(QString::fromUtf8("\u2116 \u03a9"))), // not Windows-1252
        one("TGCounterLabel", "Startingnumber", integer(123456)),
        one("TGCounterLabel", "RepeatEach", integer(3)),
        one("TGCounterLabel", "LeadingZeros", integer(5)),

        one("TGLabelShapes", "Transparent", boolean(true)),
        sample("TGLabelShapes", "Brush", {{".Color", ident("clLime")}, {".Style", ident("bsCross")}}),
        pen("TGLabelShapes"),
        one("TGLabelShapes", "RoundPerc", integer(40)),
        one("TGLabelShapes", "Shape", ident("stEllipse")),

        one("TGLineShape", "LineStyle", ident("stAngleSlopingUp")),
        pen("TGLineShape"),

        one("TGImage", "AutoSize", boolean(true)),
        one("TGImage", "BorderStyle", ident("bsSingle")),
        // A 2 x 1 bitmap, red and white, as a picture property holds it.
        one("TGImage", "Picture.Data",
            binary(swtest::fromHex(
                "07 54 42 69 74 6d 61 70 3e 00 00 00 42 4d 3e 00 00 00 00 00 00 00 36 00 00 00"
                " 28 00 00 00 02 00 00 00 01 00 00 00 01 00 18 00 00 00 00 00 08 00 00 00"
                " 13 0b 00 00 13 0b 00 00 00 00 00 00 00 00 00 00 00 00 ff ff ff ff 00 00"))),
        one("TGImage", "Stretch", boolean(false)),
        one("TGImage", "Reverse", boolean(true)),
        one("TGImage", "Flip", boolean(true)),

        one("TGBarcode", "Symbology", text(QStringLiteral("Intelligent Mail"))),
        one("TGBarcode", "Data", text(QString::fromUtf8("Gr\u00f6\u00dfe {counter} \u20ac"))),
        one("TGBarcode", "ShowText", boolean(false)),
        sample("TGBarcode", "Font",
               {{".Color", ident("clGreen")},
                {".Height", integer(-19)},
                {".Name", text(QStringLiteral("DejaVu Sans Mono"))},
                {".Pitch", ident("fpFixed")},
                {".Style", members({"fsBold"})}}),
        one("TGBarcode", "Color", ident("clNavy")),
        one("TGBarcode", "BGColor", integer(0x00E0F0FF)),
        one("TGBarcode", "QuietZones", boolean(false)),
        one("TGBarcode", "ErrorCorrection", integer(3)),
        one("TGBarcode", "FitToBox", boolean(false)),
        one("TGBarcode", "ModuleWidth", integer(40)),
        one("TGBarcode", "Rotation", ident("br180")),
        // RTF as a Windows rich-text control writes it, kept byte for byte.
        one("TGPRichBaseLabel", "RTFText.Data",
            binary("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 "
                   "Caf\\'e9 {\\b bold}\\par\r\n}\r\n")),
        one("TGPRichBaseLabel", "BorderStyle", ident("bsNone")),
        one("TGPRichBaseLabel", "Transparent", boolean(false)),
        one("TGPRichBaseLabel", "BGColor", ident("clYellow")),
    };
    return rows;
}

// The row for a property of an object: the one of the nearest class that declares that name.
const Sample* rowFor(const StoredComponent& object, const QByteArray& property)
{
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass())
        for (const Sample& row : samples())
            if (row.property == property && row.owner == meta->className()) return &row;
    return nullptr;
}

// A stream of one object of the class holding the given property bytes, as the filer reads it.
QByteArray oneObjectStream(const QByteArray& className, const QByteArray& properties)
{
    StreamWriter head;
    head.writeListBegin();
    head.writeSignature();
    head.writeName(className);
    head.writeName("Component0");
    StreamWriter tail;
    tail.writeListEnd(); // properties
    tail.writeListEnd(); // children
    tail.writeListEnd(); // objects
    return head.bytes() + properties + tail.bytes();
}

QByteArray written(const StoredComponent& object, const PropertyDescriptor& property)
{
    StreamWriter out;
    property.write(object, out);
    return out.bytes();
}

// The one object read from a stream of one object of the class with the given property bytes.
StoredComponent& readOne(swtest::ComponentKeeper& host, const QByteArray& className,
                         const QByteArray& properties)
{
    const auto added = TGLabelObjectFiler::decodeObjects(oneObjectStream(className, properties), host, false);
    if (added.size() != 1) throw std::runtime_error("not one object read");
    return *added.at(0);
}

class PropertyRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { registerLabelObjectKinds(); }

    StoredComponent& read(const QByteArray& className, const QByteArray& properties)
    {
        return readOne(host, className, properties);
    }

    swtest::ComponentKeeper host;
};

} // namespace

TEST_F(PropertyRoundTrip, EveryStoredPropertyOfEveryClassHasARow)
{
    const auto names = ClassRegistry::instance().classNames();
    ASSERT_FALSE(names.empty());
    std::set<const Sample*> used;
    for (const QByteArray& className : names) {
        const auto object = ClassRegistry::instance().create(className);
        for (const auto& property : object->storedProperties().all()) {
            const Sample* row = rowFor(*object, property->name());
            EXPECT_NE(row, nullptr) << className.constData() << "." << property->name().constData()
                                    << " has no sample value in this test";
            used.insert(row);
        }
    }
    for (const Sample& row : samples())
        EXPECT_TRUE(used.count(&row)) << row.owner.constData() << "." << row.property.constData()
                                      << ": no registered class stores this property";
}

TEST_F(PropertyRoundTrip, EachPropertyReadAloneIsWrittenBackByteForByte)
{
    for (const QByteArray& className : ClassRegistry::instance().classNames()) {
        const StoredComponent& fresh = read(className, {});
        for (const auto& property : fresh.storedProperties().all()) {
            const Sample* row = rowFor(fresh, property->name());
            if (!row) continue; // reported by the test above
            SCOPED_TRACE((className + "." + property->name()).constData());
            // A sample equal to what a new object holds would prove nothing.
            EXPECT_NE(hex(written(fresh, *property)), hex(row->bytes));

            const StoredComponent& object = read(className, row->bytes);
            const QByteArray expected = row->derived ? written(fresh, *property) : row->bytes;
            EXPECT_EQ(hex(written(object, *property)), hex(expected));
        }
    }
}

TEST_F(PropertyRoundTrip, AnObjectWithEverySampleReadsBackToTheSameBytes)
{
    for (const QByteArray& className : ClassRegistry::instance().classNames()) {
        SCOPED_TRACE(className.constData());
        const StoredComponent& fresh = read(className, {});
        QByteArray all;
        for (const auto& property : fresh.storedProperties().all())
            if (const Sample* row = rowFor(fresh, property->name())) all += row->bytes;
        // Each read in a host of its own, so both copies get the same fresh name.
        swtest::ComponentKeeper once, twice;
        const QByteArray first = TGLabelObjectFiler::encodeObjects({&readOne(once, className, all)});
        const QByteArray second =
            TGLabelObjectFiler::encodeObjects(TGLabelObjectFiler::decodeObjects(first, twice, false));
        EXPECT_EQ(hex(second), hex(first));
    }
}
