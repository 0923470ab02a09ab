#pragma once
// Integer-valued stored properties: integers, Booleans, enumerations, sets, colours and cursors.
// Skipped when equal to the declared default; one without a default is always written.
#include "PropertyDescriptor.h"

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
    ScalarProperty(QByteArray name, ScalarKind kind, Getter get, Setter set, std::optional<int64_t> defaultValue,
                   std::vector<QByteArray> names = {});

    void write(const StoredComponent& object, StreamWriter& out) const override;
    void read(StoredComponent& object, const QByteArray& storedName, StreamReader& in) const override;

private:
    ScalarCodec codec;
    Getter get;
    Setter set;
    std::optional<int64_t> defaultValue;
};
