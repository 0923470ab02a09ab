#pragma once
// A list of strings, stored under "<name>.Strings" as a list of texts, always written (an empty
// list too, as an empty list).
#include "PropertyDescriptor.h"

#include <QStringList>
#include <functional>

class StringListProperty : public PropertyDescriptor {
public:
    using Getter = std::function<QStringList(const StoredComponent&)>;
    using Setter = std::function<void(StoredComponent&, const QStringList&)>;

    StringListProperty(QByteArray name, Getter get, Setter set);

    void write(const StoredComponent& object, StreamWriter& out) const override;
    bool answersTo(const QByteArray& storedName) const override;
    void read(StoredComponent& object, const QByteArray& storedName, StreamReader& in) const override;

private:
    QByteArray storedName;
    Getter get;
    Setter set;
};
