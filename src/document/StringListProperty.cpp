#include "StringListProperty.h"

#include "StreamReader.h"
#include "StreamWriter.h"

StringListProperty::StringListProperty(QByteArray name, Getter get, Setter set)
    : PropertyDescriptor(name), storedName(name + ".Strings"), get(std::move(get)), set(std::move(set))
{
}

void StringListProperty::write(const StoredComponent& object, StreamWriter& out) const
{
    out.writeName(storedName);
    out.writeListBegin();
    for (const QString& line : get(object))
        out.writeText(line);
    out.writeListEnd();
}

bool StringListProperty::answersTo(const QByteArray& name) const
{
    return name.compare(storedName, Qt::CaseInsensitive) == 0;
}

void StringListProperty::read(StoredComponent& object, const QByteArray&, StreamReader& in) const
{
    // Each text takes at least two bytes of the stream, so the list is bounded by the file.
    in.expectListBegin();
    QStringList lines;
    while (!in.endOfList())
        lines << in.readText();
    set(object, lines);
}
