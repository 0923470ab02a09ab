#pragma once
// Integer-valued stored properties: integers, Booleans, enumerations, sets, colours and cursors.
// Skipped when equal to the declared default; one without a default is always written.
#include "PropertyDescriptor.h"

#include <cstdint>
#include <functional>
#include <optional>

enum class ScalarKind { Integer, Boolean, Enumeration, Set, Color, Cursor };

// How one integer-valued kind is written and read: identifiers for named values, sets as members.
class ScalarCodec {
public:
    explicit ScalarCodec(ScalarKind kind, std::vector<QByteArray> names = {})
        : kind(kind), names(std::move(names))
    {
    }
    void write(int64_t value, StreamWriter& out) const;
    int64_t read(StreamReader& in) const;

private:
    int nameIndex(const QByteArray& ident) const;
    ScalarKind kind;
    std::vector<QByteArray> names;
};

class ScalarProperty : public PropertyDescriptor {
public:
    using Getter = std::function<int64_t(const StoredComponent&)>;
    using Setter = std::function<void(StoredComponent&, int64_t)>;

    // `names` are the enumeration's values or the set's members, in order.
    ScalarProperty(QByteArray name, ScalarKind kind, Getter get, Setter set,
                   std::optional<int64_t> defaultValue, std::vector<QByteArray> names = {});

    void write(const StoredComponent& object, StreamWriter& out) const override;
    void read(StoredComponent& object, const QByteArray& storedName, StreamReader& in) const override;

    // A value read outside lowest..highest is refused as an invalid property value.
    void limitTo(int64_t lowest, int64_t highest)
    {
        minValue = lowest;
        maxValue = highest;
    }

private:
    ScalarCodec codec;
    Getter get;
    Setter set;
    std::optional<int64_t> defaultValue;
    int64_t minValue = INT64_MIN, maxValue = INT64_MAX;
};
