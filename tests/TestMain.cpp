// Test entry point: an offscreen application, so widgets and fonts work without a display.
#include "platform/ScreenMetrics.h"
#include "platform/StickwellApplication.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test run gets its own program directory, so nothing touches the user's files.
    QTemporaryDir home;
    qputenv("STICKWELL_HOME", home.path().toUtf8());
    // And its own home folder with a Documents folder, where file dialogs start.
    QTemporaryDir userHome;
    QDir(userHome.path()).mkdir(QStringLiteral("Documents"));
    qputenv("HOME", userHome.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    sw::StickwellApplication app(argc, argv);
    sw::setPixelsPerInch(96);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
