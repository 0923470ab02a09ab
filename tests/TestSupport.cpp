#include "TestSupport.h"

namespace swtest {

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

QByteArray fromHex(const char* spacedHex)
{
    return QByteArray::fromHex(QByteArray(spacedHex).replace(' ', ""));
}

bool skipsForbidden()
{
    return qEnvironmentVariable("STICKWELL_REQUIRE_ALL") == QLatin1String("1");
}

} // namespace swtest
