#pragma once
// Cursor numbers as stored in label files (the `Cursor` property) and their identifiers.
#include <QString>
#include <optional>

namespace sw {

std::optional<QString> cursorToIdent(int cursor);
std::optional<int> identToCursor(const QString& ident); // without regard to case

} // namespace sw
