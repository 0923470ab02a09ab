/*
 * Turns each ScalarKind into stream items and back, and applies that through a ScalarProperty's
 * getter and setter. write skips a value equal to the default, then writes the property name and
 * lets the codec choose the item. read decodes with the codec, checks the range set by limitTo,
 * and only then calls the setter. Enumeration values and set members are matched by name without
 * regard to case.
 */
#include "ScalarProperty.h"

#include "StreamError.h"
#include "StreamReader.h"
#include "StreamWriter.h"
#include "platform/CursorIdent.h"
#include "platform/TColor.h"

ScalarProperty::ScalarProperty(QByteArray name, ScalarKind kind, Getter get, Setter set,
                               std::optional<int64_t> defaultValue, std::vector<QByteArray> names)
    : PropertyDescriptor(std::move(name)), codec(kind, std::move(names)), get(std::move(get)),
      set(std::move(set)), defaultValue(defaultValue)
{
}

void ScalarProperty::write(const StoredComponent& object, StreamWriter& out) const
{
    const int64_t value = get(object);
    if (defaultValue && *defaultValue == value) return;
    out.writeName(name());
    codec.write(value, out);
}

void ScalarCodec::write(int64_t value, StreamWriter& out) const
{
    switch (kind) {
    case ScalarKind::Integer:
        // The value is converted to 32 bits before it is written.
        return out.writeInteger(int32_t(value));
    case ScalarKind::Boolean:
        return out.writeBool(value != 0);
    case ScalarKind::Enumeration:
        // An in-range value is written as its name, so 2 with the pitch names writes fpFixed; a
        // value outside the list is written as a number.
        if (value >= 0 && value < int64_t(names.size())) return out.writeIdent(names[size_t(value)]);
        return out.writeInteger(int32_t(value));
    case ScalarKind::Set: {
        QList<QByteArray> members;
        // At most 32 members are considered, and bit i adds names[i]: 5 with the font style names
        // writes [fsBold, fsUnderline].
        for (size_t i = 0; i < names.size() && i < 32; ++i)
            if (value & (int64_t(1) << i)) members.append(names[i]);
        return out.writeSet(members);
    }
    case ScalarKind::Color:
        // A colour or cursor that has an identifier is written by that name, any other as its
        // number.
        if (const auto ident = sw::colorToIdent(TColor(value))) return out.writeIdent(ident->toLatin1());
        return out.writeInteger(int32_t(value));
    case ScalarKind::Cursor:
        if (const auto ident = sw::cursorToIdent(int(value))) return out.writeIdent(ident->toLatin1());
        return out.writeInteger(int32_t(value));
    }
}

// Linear, case-insensitive search for a name's index. An unknown name ends the read with an
// invalid-value error.
int ScalarCodec::nameIndex(const QByteArray& ident) const
{
    for (size_t i = 0; i < names.size(); ++i)
        if (ident.compare(names[i], Qt::CaseInsensitive) == 0) return int(i);
    throw StreamError::invalidValue();
}

int64_t ScalarCodec::read(StreamReader& in) const
{
    switch (kind) {
    case ScalarKind::Integer:
        return in.readInteger();
    case ScalarKind::Boolean:
        return in.readBool() ? 1 : 0;
    case ScalarKind::Enumeration:
        return nameIndex(in.readIdent());
    case ScalarKind::Set: {
        int64_t bits = 0;
        for (const auto& member : in.readSet())
            bits |= int64_t(1) << nameIndex(member);
        return bits;
    }
    case ScalarKind::Color:
    case ScalarKind::Cursor: {
        // The next item's tag decides the form: an identifier is looked up by name, and anything
        // else is read as an integer.
        if (in.peekTag() != ValueTag::Ident) return in.readInteger();
        const QString ident = QString::fromLatin1(in.readIdent());
        const auto value = kind == ScalarKind::Color ? sw::identToColor(ident) : sw::identToCursor(ident);
        // An identifier that names no colour or cursor is refused.
        if (!value) throw StreamError::invalidValue();
        return *value;
    }
    }
    // Reached only if kind holds a value outside the listed enumerators.
    throw StreamError::invalidValue();
}

void ScalarProperty::read(StoredComponent& object, const QByteArray&, StreamReader& in) const
{
    const int64_t value = codec.read(in);
    // The check runs after decoding. With limitTo(0, 100), a stored 150 throws before the setter
    // runs; without limitTo, every int64 passes.
    if (value < minValue || value > maxValue) throw StreamError::invalidValue();
    set(object, value);
}
