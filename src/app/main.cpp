#include "CommandLine.h"
#include "platform/StickwellApplication.h"

#include <QDir>
#include <QMainWindow>
#include <unistd.h>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const bool batch = CommandLine::isBatchMode(args);
    // Batch modes work without a display.
    if (batch && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (batch && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit() + "/stickwell-runtime-" + QByteArray::number(getuid()));

    sw::StickwellApplication app(argc, argv);
    if (batch) {
        QTextStream out(stdout), err(stderr);
        if (const auto code = CommandLine::run(args, out, err)) return *code;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Stickwell"));
    window.show();
    return app.exec();
}
