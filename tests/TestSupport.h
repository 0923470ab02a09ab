#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>

namespace swtest {

QString dataPath(const QString& name);
QByteArray hex(const QByteArray& bytes); // "01 00 01 ..." for readable failures
QByteArray fromHex(const char* spacedHex);

} // namespace swtest
