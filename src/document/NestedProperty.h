/*
 * Streams one object-valued property field by field. write fetches the whole value through the
 * getter and emits each written field under "Property.Field". read fetches the current value,
 * changes one field and stores the whole value back through the setter. Both directions rely on
 * field(), which splits a stored name at the property name and a dot and matches the rest against
 * the field list without regard to case. Each property keeps its own copy of its field list.
 */
#pragma once
// A property that is an object of its own (a font, a pen, a brush): written as that object's
// fields, each under the property's name, a dot and the field's name ("Font.Name").
#include "PropertyDescriptor.h"
#include "ScalarProperty.h"
#include "StreamReader.h"
#include "StreamWriter.h"

#include <QString>
#include <functional>
#include <optional>

// One field of T. A scalar field fills codec, get, set and optionally defaultValue; a text field
// fills getText and setText.
template <class T> struct NestedField {
    QByteArray name;
    // A scalar field has a codec; a text field (skipped when empty) has none.
    std::optional<ScalarCodec> codec;
    std::function<int64_t(const T&)> get;
    std::function<void(T&, int64_t)> set;
    std::optional<int64_t> defaultValue;
    std::function<QString(const T&)> getText;
    std::function<void(T&, const QString&)> setText;
    bool written = true; // false: accepted on reading only
};

template <class T> class NestedProperty : public PropertyDescriptor {
public:
    using Getter = std::function<T(const StoredComponent&)>;
    using Setter = std::function<void(StoredComponent&, const T&)>;

    NestedProperty(QByteArray name, std::vector<NestedField<T>> fields, Getter get, Setter set)
        : PropertyDescriptor(std::move(name)), fields(std::move(fields)), get(std::move(get)),
          set(std::move(set))
    {
    }

    void write(const StoredComponent& object, StreamWriter& out) const override
    {
        const T value = get(object);
        for (const auto& f : fields) {
            if (!f.written) continue;
            if (f.codec) {
                const int64_t v = f.get(value);
                // A field equal to its default is left out, while a field with no default is
                // always written.
                if (f.defaultValue && *f.defaultValue == v) continue;
                out.writeName(name() + '.' + f.name);
                f.codec->write(v, out);
            } else {
                const QString text = f.getText(value);
                // An empty text field writes nothing, not even its name.
                if (text.isEmpty()) continue;
                out.writeName(name() + '.' + f.name);
                out.writeText(text);
            }
        }
    }

    // Replaces the exact-name match, so only "Name.Field" forms belong to a nested property and
    // the bare name never does.
    bool answersTo(const QByteArray& storedName) const override { return field(storedName) != nullptr; }

    void read(StoredComponent& object, const QByteArray& storedName, StreamReader& in) const override
    {
        const NestedField<T>* f = field(storedName);
        // Called for a name that answersTo accepted, so f is found. The whole current value is
        // fetched first so that the other fields keep their values when it is set back.
        T value = get(object);
        if (f->codec)
            f->set(value, f->codec->read(in));
        else
            f->setText(value, in.readText());
        set(object, value);
    }

private:
    const NestedField<T>* field(const QByteArray& storedName) const
    {
        const qsizetype n = name().size();
        // Rejects names too short to hold a dot and a field, names without a dot right after the
        // prefix, and names with a different prefix. With the property name "Font", "font.Name"
        // gives the inner name "Name", while "Font" and "Font." give nothing.
        if (storedName.size() <= n + 1 || storedName[n] != '.' ||
            storedName.left(n).compare(name(), Qt::CaseInsensitive) != 0)
            return nullptr;
        const QByteArray inner = storedName.mid(n + 1);
        for (const auto& f : fields)
            if (inner.compare(f.name, Qt::CaseInsensitive) == 0) return &f;
        return nullptr;
    }

    std::vector<NestedField<T>> fields;
    Getter get;
    Setter set;
};
