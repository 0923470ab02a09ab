#include "CommandLine.h"
#include "ObjectKinds.h"
#include "StartUp.h"
#include "TSWMainScreen.h"
#include "help/HelpWindow.h"
#include "help/WindowNotes.h"
#include "platform/MessageService.h"
#include "platform/PrinterCheck.h"
#include "platform/ProgramDirectory.h"
#include "platform/SingleInstance.h"
#include "platform/StickwellApplication.h"
#include "report/ReportPrinterList.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <unistd.h>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool batch = CommandLine::isBatchMode(args);
    // Batch modes work without a display.
    if (batch && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (batch && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR",
                QDir::tempPath().toLocal8Bit() + "/stickwell-runtime-" + QByteArray::number(getuid()));

    sw::StickwellApplication app(argc, argv);
    if (batch) {
        QTextStream out(stdout), err(stderr);
        if (const auto code = CommandLine::run(args, out, err)) return *code;
    }

    // One copy per user: a later one hands its file to the running copy, which comes to the front.
    const QString fileArgument = args.isEmpty() ? QString() : QFileInfo(args.first()).absoluteFilePath();
    sw::SingleInstance instance(sw::SingleInstance::keyFor(sw::programDirectory()));
    if (!instance.becomePrimary()) {
        if (instance.sendToPrimary(fileArgument)) return 0;
        sw::messages().error(QStringLiteral("Stickwell is already running but does not respond."));
        return 1;
    }

    StartUp::renameOldPreferences(sw::programDirectory());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StartUp::registerWineFonts();
    registerAllObjectKinds();
    HelpWindow::install();
    WindowNotes::install();
    // The start-up printer check asks the program's printer list (CUPS queues plus the PDF printer).
    sw::setPrinterCheck(&ReportPrinterList::printerAvailable);

    TSWMainScreen window;
    window.SetStartupFile(fileArgument);
    QObject::connect(&instance, &sw::SingleInstance::activationRequested, &window,
                     &TSWMainScreen::ActivateFromOtherInstance, Qt::QueuedConnection);
    QApplication::restoreOverrideCursor();
    window.FormActivate();

    // STICKWELL_TIMING=1 prints when the window has painted (milliseconds since the epoch), so a
    // script can measure start-up from the moment it launched the program.
    if (qEnvironmentVariableIntValue("STICKWELL_TIMING"))
        QTimer::singleShot(0, &window, [] {
            fprintf(stderr, "stickwell: window painted at %lld\n", QDateTime::currentMSecsSinceEpoch());
        });
    return app.exec();
}
