/*
 * Streams a named property through a getter and a setter, with a traits struct for each value
 * type. The traits say what counts as empty and how the value is written and read. write() leaves
 * out empty values entirely. read() takes the value the traits read and hands it to the setter.
 */
#pragma once
// Floats, texts and binary data: stored unless the value is empty (0 for a float).
#include "PropertyDescriptor.h"
#include "StreamReader.h"
#include "StreamWriter.h"

#include <QString>
#include <functional>

struct FloatTraits {
    using Value = double;
    // The comparison is exact: -0.0 counts as empty too, but any nonzero float, however tiny, is
    // written.
    static bool isEmpty(double v) { return v == 0.0; }
    static void write(StreamWriter& out, double v) { out.writeFloat(v); }
    static double read(StreamReader& in) { return in.readFloat(); }
};

struct TextTraits {
    using Value = QString;
    static bool isEmpty(const QString& v) { return v.isEmpty(); }
    static void write(StreamWriter& out, const QString& v) { out.writeText(v); }
    static QString read(StreamReader& in) { return in.readText(); }
};

struct BinaryTraits {
    using Value = QByteArray;
    static bool isEmpty(const QByteArray& v) { return v.isEmpty(); }
    static void write(StreamWriter& out, const QByteArray& v) { out.writeBinary(v); }
    static QByteArray read(StreamReader& in) { return in.readBinary(); }
};

template <class Traits> class ValueProperty : public PropertyDescriptor {
public:
    using Value = typename Traits::Value;
    using Getter = std::function<Value(const StoredComponent&)>;
    using Setter = std::function<void(StoredComponent&, const Value&)>;

    ValueProperty(QByteArray name, Getter get, Setter set)
        : PropertyDescriptor(std::move(name)), get(std::move(get)), set(std::move(set))
    {
    }

    void write(const StoredComponent& object, StreamWriter& out) const override
    {
        const Value value = get(object);
        // An empty value writes neither the name nor the value.
        if (Traits::isEmpty(value)) return;
        out.writeName(name());
        Traits::write(out, value);
    }

    // The name argument is not used here.
    void read(StoredComponent& object, const QByteArray&, StreamReader& in) const override
    {
        set(object, Traits::read(in));
    }

private:
    Getter get;
    Setter set;
};

using FloatProperty = ValueProperty<FloatTraits>;
using TextProperty = ValueProperty<TextTraits>;
using BinaryProperty = ValueProperty<BinaryTraits>;
