#pragma once
// One stored property of a label object class: how it is written to and read from the component
// stream. Each class lists its properties once, in streaming order (ancestors first), and the
// filer reads and writes only through that list.
#include <QByteArray>
#include <memory>
#include <vector>

class StoredComponent;
class StreamReader;
class StreamWriter;

class PropertyDescriptor {
public:
    explicit PropertyDescriptor(QByteArray name) : propertyName(std::move(name)) {}
    virtual ~PropertyDescriptor() = default;

    const QByteArray& name() const { return propertyName; }
    // Writes the property's name and value, or nothing when the value is the default.
    virtual void write(const StoredComponent& object, StreamWriter& out) const = 0;
    // Whether a stored name ("Left", "Font.Name") belongs to this property; case is ignored.
    virtual bool answersTo(const QByteArray& storedName) const;
    virtual void read(StoredComponent& object, const QByteArray& storedName, StreamReader& in) const = 0;

private:
    QByteArray propertyName;
};

using PropertyPtr = std::shared_ptr<const PropertyDescriptor>;

class PropertyTable {
public:
    PropertyTable() = default;
    PropertyTable(std::initializer_list<PropertyPtr> properties) : list(properties) {}
    // This table followed by more properties (a derived class's table).
    PropertyTable extended(std::initializer_list<PropertyPtr> more) const;

    const PropertyDescriptor* find(const QByteArray& storedName) const;
    const std::vector<PropertyPtr>& all() const { return list; }

private:
    std::vector<PropertyPtr> list;
};
