// Printing to a real CUPS queue. The test starts a private CUPS daemon of its own (configuration,
// spool and socket in a temporary folder, nothing of the machine's set-up touched) with one raw
// queue whose printer is a network socket the test listens on, and stops it afterwards. Skipped
// when the machine has no CUPS daemon installed (failed instead under the project's test command).
#include "PrintDialogFixture.h"
#include "TestSupport.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "printing/LabelPrintCommand.h"
#include "report/ReportPrinterList.h"
#include "surface/TGStickwellPanel32.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

using namespace printtest;

namespace {

// The one queue the private daemon has; lpadmin creates it, lpstat asks about it, and the printer
// list must show it.
const QString queue = QStringLiteral("StickwellTest");

// A gtest global environment: SetUp runs once before any test and TearDown once after all of them.
// Any step of SetUp that fails sets skipReason and returns, leaving the rest undone, and every
// CupsPrinting test checks that reason first.
class CupsServer : public ::testing::Environment {
public:
    // Empty only when the daemon, its test queue and the printer port are all ready.
    static QString skipReason;
    // Points at the owned port while it exists and is null otherwise, so receive can tell there is
    // no printer to listen on.
    static QTcpServer* printerPort;

    void SetUp() override
    {
        // cupsd is looked for only in the two sbin folders, which are often not on PATH; lpadmin
        // is looked for on PATH.
        const QString cupsd =
            QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/usr/local/sbin"});
        if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty()) {
            skipReason = QStringLiteral("CUPS is not installed");
            return;
        }
        // A socket path must stay short.
        dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/swcups-XXXXXX"));
        const QString root = dir->path();
        // The folders that cups-files.conf names below; the daemon is not left to create them.
        for (const char* sub : {"spool", "tmp", "cache", "state", "log"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        // The daemon's jobs run as another user.
        QFile::setPermissions(root + "/tmp", QFileDevice::Permissions(0x7777));
        socket = root + "/cups.sock";
        port = std::make_unique<QTcpServer>();
        if (!port->listen(QHostAddress::LocalHost)) {
            skipReason = QStringLiteral("no local port for the test printer");
            return;
        }
        printerPort = port.get();
        // The daemon listens only on the private socket, serves no web pages, announces nothing,
        // and lets every client manage it.
        write(root + "/cupsd.conf",
              QStringList{"Listen " + socket, "LogLevel warn", "WebInterface No", "Browsing No",
                          "<Location />", "  Order allow,deny", "  Allow all", "</Location>"});
        // Every path the daemon writes to lies inside the temporary folder, so nothing of the
        // machine's own CUPS set-up is used or changed.
        write(root + "/cups-files.conf",
              QStringList{"ServerRoot " + root, "RequestRoot " + root + "/spool", "TempDir " + root + "/tmp",
                          "CacheDir " + root + "/cache", "StateDir " + root + "/state",
                          "ErrorLog " + root + "/log/error_log", "AccessLog " + root + "/log/access_log",
                          "PageLog " + root + "/log/page_log", "FileDevice Yes"});
        // The daemon's error output shows in the test's own output; its standard output is not
        // kept.
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The daemon goes when the test process goes, however it ends.
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -f keeps cupsd in the foreground so that QProcess holds the daemon itself; -c and -s
        // name the two configuration files written above.
        daemon.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!daemon.waitForStarted(5000)) {
            skipReason = QStringLiteral("the CUPS daemon did not start");
            return;
        }
        // The CUPS client library reads CUPS_SERVER, so lpadmin, lpstat and the program's own
        // printer list all talk to this daemon from here on; it must be set before the lpadmin
        // calls.
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        // A started process is not yet a listening daemon: this waits up to 10 s for the socket
        // file to appear, and if it never does, lpadmin fails and sets the skip reason.
        const QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(socket) && !deadline.hasExpired())
            QThread::msleep(50);
        const QString uri = QStringLiteral("socket://127.0.0.1:%1").arg(port->serverPort());
        // -E enables the queue and lets it accept jobs, and -m raw sends each job's bytes to the
        // socket unchanged; the second call makes the queue the default.
        if (!run("lpadmin", {"-p", queue, "-E", "-v", uri, "-m", "raw"}) || !run("lpadmin", {"-d", queue})) {
            skipReason = QStringLiteral("no test queue could be set up");
            return;
        }
    }

    // The daemon gets 5 s to stop on SIGTERM before it is killed. The port pointer is cleared
    // before the port is destroyed, and the folder goes last, once nothing uses it.
    void TearDown() override
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(5000)) {
                daemon.kill();
                daemon.waitForFinished(5000);
            }
        }
        printerPort = nullptr;
        port.reset();
        dir.reset();
    }

    // What the queue sends to its printer for the next job; empty when nothing comes in time.
    static QByteArray receive(int waitMs)
    {
        // Waits for the queue's socket backend to connect; returns nothing if it does not connect
        // in time or the server was never set up.
        if (!printerPort || !printerPort->waitForNewConnection(waitMs)) return {};
        std::unique_ptr<QTcpSocket> connection(printerPort->nextPendingConnection());
        QByteArray data;
        // Reads until the backend closes the connection or 10 s pass with no data; the final
        // readAll keeps bytes that arrived together with the close.
        while (connection->state() == QAbstractSocket::ConnectedState && connection->waitForReadyRead(10000))
            data += connection->readAll();
        return data + connection->readAll();
    }

    // Jobs the queue has taken, finished or not.
    static int jobCount()
    {
        // -W all lists completed jobs as well as pending ones, one line per job, so the count
        // keeps growing across tests and callers compare it with a count taken before.
        QProcess p;
        p.start(QStringLiteral("lpstat"), {"-W", "all", "-o", queue});
        p.waitForFinished(10000);
        return int(QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size());
    }
    // Without -W, lpstat lists only unfinished jobs, so no output means the queue has nothing left
    // to do.
    static bool idle()
    {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {"-o", queue});
        p.waitForFinished(10000);
        return p.readAllStandardOutput().trimmed().isEmpty();
    }

private:
    // Writes the lines each followed by a newline; writes nothing if the file cannot be opened.
    static void write(const QString& name, const QStringList& lines)
    {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly)) f.write(lines.join('\n').toLocal8Bit() + '\n');
    }
    // True only when the program ends within 15 s, normally and with exit code 0; its error output
    // is forwarded.
    static bool run(const char* program, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QString::fromLatin1(program), args);
        return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Owns the temporary folder holding configuration, spool, logs and the socket.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTcpServer> port;
    // Runs cupsd for the whole test run; PR_SET_PDEATHSIG also ends it when the test process dies
    // without TearDown.
    QProcess daemon;
    QString socket;
};

QString CupsServer::skipReason;
QTcpServer* CupsServer::printerPort = nullptr;
// Registered during static initialisation, so gtest knows the environment before any test runs;
// gtest takes ownership of the object.
auto* const server = ::testing::AddGlobalTestEnvironment(new CupsServer);

// Each test gets a one-object design: a counter label whose text starts with "No. ", so every
// printed label carries its own number.
struct CupsPrinting : PrintDialogFixture {
    TGStickwellPanel32 design;

    void SetUp() override
    {
        // Without a ready daemon there is nothing to print to, so the test stops before touching
        // the printer list.
        if (!CupsServer::skipReason.isEmpty()) SW_SKIP_MISSING(CupsServer::skipReason.toStdString());
        int systemDefault = -1;
        // Rebuilds the printer list from what the system reports now, which through CUPS_SERVER is
        // the private daemon, with the system's default index.
        ReportPrinterList::setEntries(ReportPrinterList::systemEntries(&systemDefault), systemDefault);
        registerLabelObjectKinds();
        design.resize(254, 96);
        auto* counter = new TGCounterLabel;
        counter->SetTextBefore(QStringLiteral("No. "));
        design.AddObject(counter, {10, 10, 200, 40});
    }
    // Waits until the queue has nothing left to do.
    static void waitForQueue()
    {
        // Polls every 100 ms for up to 30 s and returns either way; the job count checked
        // afterwards shows whether the queue really finished.
        const QDeadlineTimer deadline(30000);
        while (!CupsServer::idle() && !deadline.hasExpired())
            QThread::msleep(100);
    }
};

} // namespace

// Exactly two entries: the test queue first, then the PDF entry, with the queue as the default and
// a printer available.
TEST_F(CupsPrinting, TheInstalledQueueIsListedFirstAndIsTheDefault)
{
    const auto list = ReportPrinterList::entries();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].device, queue);
    EXPECT_FALSE(list[0].pdf);
    EXPECT_TRUE(list[1].pdf);
    EXPECT_EQ(ReportPrinterList::defaultIndex(), 0);
    EXPECT_TRUE(ReportPrinterList::printerAvailable());
}

TEST_F(CupsPrinting, AThirtyUpSheetReachesTheQueue)
{
    // Jobs of earlier tests stay in the all-jobs list, so only the growth from this baseline is
    // checked.
    const int jobsBefore = CupsServer::jobCount();
    // The print dialog must offer the test queue already selected; Print Now and OK then start the
    // job.
    onPrintPrep = [&](TLabelPrintPrep& dialog) {
        EXPECT_EQ(dialog.PrinterCombo()->currentText(), queue);
        dialog.PrintNow()->click();
        dialog.OKButton()->click();
        return dialog.result();
    };
    LabelPrintCommand::Run(design, LabelLayout::defaults(), {}, nullptr);
    EXPECT_EQ(outcomes, QStringList({"Label Print Completed!"}));
    EXPECT_TRUE(fileRequests.empty()); // a queue needs no file name
    // The raw queue passes the program's output on unchanged, so the bytes the socket receives are
    // the job itself.
    const QByteArray job = CupsServer::receive(30000);
    waitForQueue();
    EXPECT_EQ(CupsServer::jobCount(), jobsBefore + 1);
    ASSERT_TRUE(job.startsWith("%PDF")) << "the printer received " << job.size() << " bytes";
    // The text check needs pdftotext; without it the test ends once the bytes are known to be a
    // PDF.
    if (!havePdfToText()) return;
    const QString received = output.filePath(QStringLiteral("received.pdf"));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(job);
    file.close();
    const QString text = pdfText(received);
    // The default layout puts 30 labels on the sheet, and the counter numbers them 1 to 30.
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("No. %1").arg(n))) << n;
}

TEST_F(CupsPrinting, ACancelledJobNeverReachesTheQueue)
{
    const int jobsBefore = CupsServer::jobCount();
    // Answers yes to the one question asked, "Cancel Label Printing?".
    messages->answers = {true};
    onStatus = [&](TLabelPrinter& status) {
        // Cancel once the first label has printed.
        status.Imposer().OnStatus = [&status](const QString&) {
            // Clicks Cancel only while the button still reads "Cancel", so later status updates do
            // not click it again.
            if (status.CancelButton()->text() == "Cancel") status.CancelButton()->click();
        };
        status.FormActivate();
        status.CancelButtonClick();
        return status.result();
    };
    onPrintPrep = [&](TLabelPrintPrep& dialog) {
        dialog.PrintNow()->click();
        dialog.OKButton()->click();
        return dialog.result();
    };
    LabelPrintCommand::Run(design, LabelLayout::defaults(), {}, nullptr);
    EXPECT_EQ(messages->texts(), QStringList({"Cancel Label Printing?"}));
    EXPECT_EQ(outcomes, QStringList({"\nLabel Print Canceled!"}));
    // A short wait is enough: the printer port should see no connection at all.
    EXPECT_TRUE(CupsServer::receive(2000).isEmpty());
    waitForQueue();
    // The count equals the baseline, so the cancelled job was never handed to the queue.
    EXPECT_EQ(CupsServer::jobCount(), jobsBefore);
    // No print file is left behind either.
    EXPECT_TRUE(QDir::temp().entryList({"stickwell-*.prn"}, QDir::Files).isEmpty());
}
