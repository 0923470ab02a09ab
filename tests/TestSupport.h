#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace swtest {

std::string hex(const QByteArray& bytes); // "01 00 01 ..." for readable failures
QByteArray fromHex(const char* spacedHex);

// True under the project's test command (STICKWELL_REQUIRE_ALL=1), which installs every tool and
// service the tests use: a test that would skip for a missing one fails there instead, so that a
// green run means every test ran.
bool skipsForbidden();

} // namespace swtest

// Skips a test that needs something the machine lacks (see skipsForbidden).
#define SW_SKIP_MISSING(reason)                                                                              \
    do {                                                                                                     \
        if (swtest::skipsForbidden()) FAIL() << "needed but missing: " << (reason);                          \
        GTEST_SKIP() << (reason);                                                                            \
    } while (0)
