/*
 * Turns label-file bytes into JSON text by walking the stream with StreamReader. toJson() reads
 * the object list, one object() per entry, and then layout() for the fields that follow it.
 * value() renders each property by its tag and recurses through list(). Output is built as strings
 * and joined with fixed indentation, and nothing is kept between calls.
 */
#include "DesignDump.h"

#include "LayoutFields.h"
#include "StreamError.h"
#include "StreamReader.h"

#include <QStringList>
#include <cmath>

namespace {

QString quoted(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString number(double v)
{
    // JSON has no literal for infinity or NaN, so such values are written as quoted text.
    if (!std::isfinite(v)) return quoted(QString::number(v));
    // Seventeen significant digits are enough for every double to read back to the same value.
    return QString::number(v, 'g', 17);
}

// Deeper lists than any stored property has are damage.
constexpr int MaxListDepth = 32;

QString value(StreamReader& in, int depth = 0);

QString list(StreamReader& in, int depth)
{
    // The guard throws before anything is read, so a deeply nested damaged stream cannot recurse
    // without limit.
    if (depth >= MaxListDepth) throw StreamError::invalidFormat();
    in.expectListBegin();
    QStringList items;
    while (!in.endOfList())
        items << value(in, depth + 1);
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// One value of any kind, as JSON.
QString value(StreamReader& in, int depth)
{
    switch (in.peekTag()) {
    case ValueTag::List:
        return list(in, depth);
    // All three integer widths come back from readInteger() and print alike.
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32:
        return QString::number(in.readInteger());
    case ValueTag::Extended:
        return number(in.readFloat());
    case ValueTag::ShortText:
    case ValueTag::LongText:
    case ValueTag::Utf8Text:
        return quoted(in.readText());
    case ValueTag::False:
        in.readIdent();
        return QStringLiteral("false");
    case ValueTag::True:
        in.readIdent();
        return QStringLiteral("true");
    case ValueTag::Nil:
        in.readIdent();
        return QStringLiteral("null");
    case ValueTag::Ident:
        return quoted(QString::fromLatin1(in.readIdent()));
    case ValueTag::Set: {
        QStringList members;
        for (const auto& m : in.readSet())
            members << quoted(QString::fromLatin1(m));
        return QLatin1Char('[') + members.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case ValueTag::Binary: {
        const QByteArray data = in.readBinary();
        return QStringLiteral("{\"size\": %1, \"base64\": %2}")
            .arg(data.size())
            .arg(quoted(QString::fromLatin1(data.toBase64())));
    }
    // A value with any other tag is skipped and shown as the text "(list)".
    default:
        in.skipValue();
        return QStringLiteral("\"(list)\"");
    }
}

QString object(StreamReader& in)
{
    // Each object is a signature, a prefix, its class name and its own name, then name and value
    // pairs up to an end marker.
    in.readSignature();
    in.skipPrefix();
    const QString cls = QString::fromLatin1(in.readName());
    const QString name = QString::fromLatin1(in.readName());
    QStringList properties;
    while (!in.endOfList()) {
        const QString property = QString::fromLatin1(in.readName());
        properties << quoted(property) + QStringLiteral(": ") + value(in);
    }
    // A second end marker must follow the properties; otherwise the stream counts as damaged.
    if (!in.endOfList()) throw StreamError::invalidFormat();
    return QStringLiteral("    {\"class\": %1, \"name\": %2, \"properties\": {%3}}")
        .arg(quoted(cls), quoted(name), properties.join(QStringLiteral(", ")));
}

QString layout(StreamReader& in)
{
    in.expectListBegin();
    QStringList fields;
    // Each field is read in the fixed order of LayoutFields::all(), with its kind choosing the
    // reader; the list must then end.
    for (const auto& field : LayoutFields::all()) {
        const QString v = field.kind == LayoutFields::Kind::Text      ? quoted(in.readText())
                          : field.kind == LayoutFields::Kind::Integer ? QString::number(in.readInteger())
                                                                      : number(in.readFloat());
        fields << QStringLiteral("    %1: %2").arg(quoted(QLatin1String(field.name)), v);
    }
    in.expectListEnd();
    return fields.join(QStringLiteral(",\n"));
}

} // namespace

QString DesignDump::toJson(const QByteArray& labelFile)
{
    StreamReader in(labelFile);
    QStringList objects;
    in.expectListBegin();
    while (!in.endOfList())
        objects << object(in);
    // The layout follows the objects in the stream, but the JSON puts it first.
    const QString header = layout(in);
    // With no objects the array prints as [] with no line breaks inside.
    return QStringLiteral("{\n  \"layout\": {\n%1\n  },\n  \"objects\": [%2%3%4]\n}\n")
        .arg(header, objects.isEmpty() ? QString() : QStringLiteral("\n"),
             objects.join(QStringLiteral(",\n")), objects.isEmpty() ? QString() : QStringLiteral("\n  "));
}
