#pragma once
// Label files carry text in the Windows-1252 code page; conversion happens at the stream boundary only.
#include <QByteArray>
#include <QString>
#include <optional>

namespace sw {

// Nothing when the text holds a character that Windows-1252 cannot represent.
std::optional<QByteArray> encodeWin1252(const QString& text);
// Every byte maps to a character (the five unassigned bytes map to the same-numbered C1 controls).
QString decodeWin1252(const QByteArray& bytes);

} // namespace sw
