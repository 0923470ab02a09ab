#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <string>

namespace swtest {

QString dataPath(const QString& name);
std::string hex(const QByteArray& bytes); // "01 00 01 ..." for readable failures
QByteArray fromHex(const char* spacedHex);

} // namespace swtest
