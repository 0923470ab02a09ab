#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

class QAction;
class QMenu;

namespace swtest {

std::string hex(const QByteArray& bytes); // "01 00 01 ..." for readable failures
// A file's bytes; empty when it cannot be read.
QByteArray fileContents(const QString& path);
// Replaces the file's contents; a failure to write fails the calling test.
void writeFileContents(const QString& path, const QByteArray& bytes);
QByteArray fromHex(const char* spacedHex);
// The captions of a menu's entries ("-" for separators); none for no menu.
QStringList menuCaptions(const QMenu* menu);
// The entry of that caption in the menu or its submenus; null when there is none.
QAction* menuEntry(const QMenu* menu, const QString& caption);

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
