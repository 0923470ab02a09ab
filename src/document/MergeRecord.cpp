#include "MergeRecord.h"

MergeRecord::Columns::Columns(const QStringList& names) : names(names)
{
    // The first of two equal names wins, as a reader looking left to right would expect.
    for (int i = 0; i < names.size(); ++i)
        if (!index.contains(key(names[i]))) index.insert(key(names[i]), i);
}

int MergeRecord::Columns::IndexOf(const QString& name) const
{
    return index.value(key(name), -1);
}

std::optional<QString> MergeRecord::Value(const QString& name) const
{
    if (!columns) return std::nullopt;
    const int i = columns->IndexOf(name);
    if (i < 0) return std::nullopt;
    return i < values.size() ? values[i] : QString();
}
