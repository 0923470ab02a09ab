#pragma once
// A readable account of a label file as it is stored: the 18 layout fields in order, then each
// object's class, name and stored properties in stream order, as JSON. Reads the stream's
// structure only (no object is created); damaged input throws StreamError.
#include <QByteArray>
#include <QString>

namespace DesignDump {

QString toJson(const QByteArray& labelFile);

} // namespace DesignDump
