/*
 * Maps cursor numbers to identifiers and back by a linear search of one fixed table. A value or
 * name that is not in the table gives nullopt.
 */
#include "CursorIdent.h"

#include <array>

namespace sw {

namespace {
struct NamedCursor {
    int value;
    const char* name;
};
// No entry has -5, so cursorToIdent(-5) gives nothing.
constexpr std::array<NamedCursor, 22> cursors{{
    {0, "crDefault"},     {-1, "crNone"},     {-2, "crArrow"},    {-3, "crCross"},     {-4, "crIBeam"},
    {-6, "crSizeNESW"},   {-7, "crSizeNS"},   {-8, "crSizeNWSE"}, {-9, "crSizeWE"},    {-10, "crUpArrow"},
    {-11, "crHourGlass"}, {-12, "crDrag"},    {-13, "crNoDrop"},  {-14, "crHSplit"},   {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"}, {-18, "crNo"},      {-19, "crAppStart"}, {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"},
}};
} // namespace

std::optional<QString> cursorToIdent(int cursor)
{
    for (const auto& c : cursors)
        if (c.value == cursor) return QString::fromLatin1(c.name);
    return std::nullopt;
}

std::optional<int> identToCursor(const QString& ident)
{
    for (const auto& c : cursors)
        if (ident.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c.value;
    return std::nullopt;
}

} // namespace sw
