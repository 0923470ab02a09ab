#pragma once
// A readable account of label-file bytes: the 18 layout fields in order, then each object's class,
// name and stored properties in stream order (lists as lists), as JSON. Reads the stream's
// structure only (no object is created); damaged input throws StreamError. The command line gives
// it the design as the program holds it after reading, written out again.
#include <QByteArray>
#include <QString>

namespace DesignDump {

QString toJson(const QByteArray& labelFile);

} // namespace DesignDump
