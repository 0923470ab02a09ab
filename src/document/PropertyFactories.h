/*
 * Wraps a class's member-function getters and setters into the std::function getters and setters
 * that each descriptor type takes, and returns the descriptor as a shared pointer. Each wrapper
 * static_casts the StoredComponent to C, so a property must only be used on objects of C or of a
 * class derived from it. All scalar kinds go through scalar(), which pairs the wrapped accessors
 * with a ScalarKind, an optional default and, for enumerations and sets, the value names. The
 * font, pen and brush builders pass the field lists from NestedFields to NestedProperty.
 */
#pragma once
// Builders for a class's property table from its getters and setters, e.g.
//   props::integer("Tag", &TGGraphicControl::Tag, &TGGraphicControl::SetTag, 0)
#include "NestedFields.h"
#include "ScalarProperty.h"
#include "StoredComponent.h"
#include "StringListProperty.h"
#include "ValueProperty.h"

#include <QMetaEnum>
#include <optional>
#include <type_traits>

namespace props {

template <class C, class V> ScalarProperty::Getter scalarGetter(V (C::*get)() const)
{
    // Widens whatever the getter returns, such as an enum, a bool or a TColor, to int64 for the
    // codec.
    return [get](const StoredComponent& o) { return int64_t((static_cast<const C&>(o).*get)()); };
}

template <class C, class V> ScalarProperty::Setter scalarSetter(void (C::*set)(V))
{
    // decay_t strips const and reference from the setter's parameter, so a setter taking const
    // int& receives a plain int cast from the stream value.
    return
        [set](StoredComponent& o, int64_t v) { (static_cast<C&>(o).*set)(static_cast<std::decay_t<V>>(v)); };
}

template <class C, class G, class S>
PropertyPtr scalar(const char* name, ScalarKind kind, G get, S set, std::optional<int64_t> def,
                   std::vector<QByteArray> names = {})
{
    // C cannot be deduced from G and S, so callers name it, as in scalar<C>(...).
    return std::make_shared<ScalarProperty>(name, kind, scalarGetter<C>(get), scalarSetter<C>(set), def,
                                            std::move(names));
}

template <class C, class V, class S>
PropertyPtr integer(const char* name, V (C::*get)() const, S set, std::optional<int64_t> def = std::nullopt)
{
    return scalar<C>(name, ScalarKind::Integer, get, set, def);
}

// An integer that must lie within lowest..highest where it enters from a stream (a position or a
// size that a sheet can hold): arithmetic on it then cannot overflow.
template <class C, class V, class S>
PropertyPtr boundedInteger(const char* name, V (C::*get)() const, S set, int64_t lowest, int64_t highest,
                           std::optional<int64_t> def = std::nullopt)
{
    // Made directly rather than through scalar() because limitTo needs the concrete
    // ScalarProperty, not a PropertyPtr to const.
    auto property = std::make_shared<ScalarProperty>(name, ScalarKind::Integer, scalarGetter<C>(get),
                                                     scalarSetter<C>(set), def);
    property->limitTo(lowest, highest);
    return property;
}

template <class C, class V, class S>
PropertyPtr boolean(const char* name, V (C::*get)() const, S set, std::optional<bool> def = std::nullopt)
{
    // A bool default becomes 0 or 1, the values the Boolean codec reads.
    return scalar<C>(name, ScalarKind::Boolean, get, set, def ? std::optional<int64_t>(*def) : std::nullopt);
}

// The names of a class's Q_ENUM values in value order: the stream stores a value by its name, and
// the names are written once, in the enum itself.
template <class E> std::vector<QByteArray> enumNames()
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    std::vector<QByteArray> names;
    for (int i = 0; i < meta.keyCount(); ++i) {
        // The codec uses the list index as the value, so the enum's values must run 0, 1, 2 and so
        // on without gaps. A gap trips this assertion in debug builds.
        Q_ASSERT(meta.value(i) == i);
        names.emplace_back(meta.key(i));
    }
    return names;
}

// An enumeration stored by value name; E must be declared with Q_ENUM in its class.
template <class C, class E, class S>
PropertyPtr enumeration(const char* name, E (C::*get)() const, S set,
                        std::optional<std::type_identity_t<E>> def = std::nullopt)
{
    // Wrapping the default's type in type_identity_t stops E being deduced from it, so E comes
    // from the getter alone, and a plain enumerator or braces still fit the default.
    return scalar<C>(name, ScalarKind::Enumeration, get, set,
                     def ? std::optional<int64_t>(int64_t(*def)) : std::nullopt, enumNames<E>());
}

template <class C, class V, class S>
PropertyPtr set(const char* name, std::vector<QByteArray> members, V (C::*get)() const, S set,
                std::optional<int64_t> def = std::nullopt)
{
    // members name the set's bits in order: member i is bit i of the value.
    return scalar<C>(name, ScalarKind::Set, get, set, def, std::move(members));
}

template <class C, class V, class S>
PropertyPtr color(const char* name, V (C::*get)() const, S set, std::optional<int64_t> def = std::nullopt)
{
    return scalar<C>(name, ScalarKind::Color, get, set, def);
}

template <class C, class V, class S>
PropertyPtr cursor(const char* name, V (C::*get)() const, S set, std::optional<int64_t> def = std::nullopt)
{
    return scalar<C>(name, ScalarKind::Cursor, get, set, def);
}

// Single- or double-precision float; stored unless 0.
template <class C, class V, class A>
PropertyPtr floating(const char* name, V (C::*get)() const, void (C::*set)(A))
{
    // The value travels as a double whatever precision the accessors use, and is cast back to the
    // setter's decayed parameter type.
    return std::make_shared<FloatProperty>(
        name, [get](const StoredComponent& o) { return double((static_cast<const C&>(o).*get)()); },
        [set](StoredComponent& o, const double& v) {
            (static_cast<C&>(o).*set)(static_cast<std::decay_t<A>>(v));
        });
}

template <class Traits, class C, class G, class S> PropertyPtr valueProperty(const char* name, G get, S set)
{
    using Value = typename Traits::Value;
    // The getter's result is converted to Traits::Value, the type ValueProperty works with.
    return std::make_shared<ValueProperty<Traits>>(
        name, [get](const StoredComponent& o) { return Value((static_cast<const C&>(o).*get)()); },
        [set](StoredComponent& o, const Value& v) { (static_cast<C&>(o).*set)(v); });
}

template <class C, class G, class S> PropertyPtr text(const char* name, G get, S set)
{
    return valueProperty<TextTraits, C>(name, get, set);
}

template <class C, class G, class S> PropertyPtr binary(const char* name, G get, S set)
{
    return valueProperty<BinaryTraits, C>(name, get, set);
}

template <class C, class G, class S> PropertyPtr strings(const char* name, G get, S set)
{
    // The getter's result is converted to QStringList, so the getter may return any type a
    // QStringList can be built from.
    return std::make_shared<StringListProperty>(
        name, [get](const StoredComponent& o) { return QStringList((static_cast<const C&>(o).*get)()); },
        [set](StoredComponent& o, const QStringList& v) { (static_cast<C&>(o).*set)(v); });
}

template <class T, class C, class G, class S>
PropertyPtr nested(const char* name, const std::vector<NestedField<T>>& fields, G get, S set)
{
    // The field list is copied into the new property. Each call of the getter builds a T from the
    // object's current value.
    return std::make_shared<NestedProperty<T>>(
        name, fields, [get](const StoredComponent& o) { return T((static_cast<const C&>(o).*get)()); },
        [set](StoredComponent& o, const T& v) { (static_cast<C&>(o).*set)(v); });
}

template <class C, class G, class S> PropertyPtr font(const char* name, G get, S set)
{
    // Every font property copies its field list from the one static vector that fontFields()
    // returns.
    return nested<StoredFont, C>(name, fontFields(), get, set);
}

template <class C, class G, class S> PropertyPtr pen(const char* name, G get, S set)
{
    return nested<StoredPen, C>(name, penFields(), get, set);
}

template <class C, class G, class S> PropertyPtr brush(const char* name, G get, S set)
{
    return nested<StoredBrush, C>(name, brushFields(), get, set);
}

} // namespace props
