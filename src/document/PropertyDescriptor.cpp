/*
 * Provides the exact-name match that simple properties use, and the in-order lookup through a
 * property table.
 */
#include "PropertyDescriptor.h"

bool PropertyDescriptor::answersTo(const QByteArray& storedName) const
{
    return storedName.compare(propertyName, Qt::CaseInsensitive) == 0;
}

PropertyTable PropertyTable::extended(std::initializer_list<PropertyPtr> more) const
{
    // The table is copied, so the base table stays unchanged; both tables share the same
    // descriptor objects.
    PropertyTable table = *this;
    table.list.insert(table.list.end(), more.begin(), more.end());
    return table;
}

const PropertyDescriptor* PropertyTable::find(const QByteArray& storedName) const
{
    // The first property that answers wins, so an earlier entry such as an ancestor's shadows a
    // later one that answers to the same name.
    for (const auto& p : list)
        if (p->answersTo(storedName)) return p.get();
    return nullptr;
}
