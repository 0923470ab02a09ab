#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <unistd.h>

namespace sw {

namespace {
// One line: "OPEN" and the file name (UTF-8), ended by a line feed; the answer is "OK\n".
constexpr char requestPrefix[] = "OPEN ";
} // namespace

QString SingleInstance::keyFor(const QString& programDirectory)
{
    const QByteArray dirHash =
        QCryptographicHash::hash(QDir::cleanPath(programDirectory).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    return QStringLiteral("stickwell-%1-%2").arg(getuid()).arg(QString::fromLatin1(dirHash));
}

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), key(key), lock(QDir::temp().filePath(key + QStringLiteral(".lock")))
{
    // A lock left by a copy that died is taken over (its process no longer exists).
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimary()
{
    if (!lock.tryLock(0)) return false;
    // Holding the lock, any socket of that name is a leftover of a copy that crashed.
    QLocalServer::removeServer(key);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(key)) {
        // Still the only copy; later copies simply cannot hand over.
        qWarning("Stickwell: cannot listen for later copies: %s", qPrintable(server->errorString()));
        return true;
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

bool SingleInstance::sendToPrimary(const QString& fileName, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    // The first copy may hold the lock a moment before it listens.
    for (;;) {
        socket.connectToServer(key);
        if (socket.waitForConnected(std::max<qint64>(1, timeoutMs - timer.elapsed()))) break;
        if (timer.elapsed() >= timeoutMs) return false;
        QThread::msleep(50);
    }
    QByteArray request = requestPrefix + fileName.toUtf8();
    request.replace('\n', ' ');
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(std::max<qint64>(1, timeoutMs - timer.elapsed()))) return false;
    while (!socket.canReadLine()) {
        if (timer.elapsed() >= timeoutMs ||
            !socket.waitForReadyRead(std::max<qint64>(1, timeoutMs - timer.elapsed())))
            return false;
    }
    return socket.readLine().trimmed() == "OK";
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        if (socket->bytesAvailable() > 0) readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxRequestSize) socket->abort();
        return;
    }
    QByteArray line = socket->readLine(MaxRequestSize);
    if (!line.endsWith('\n')) {
        socket->abort();
        return;
    }
    line.chop(1);
    socket->write("OK\n");
    socket->flush();
    socket->disconnectFromServer();
    if (!line.startsWith(requestPrefix)) return;
    emit activationRequested(QString::fromUtf8(line.mid(int(sizeof(requestPrefix)) - 1)));
}

} // namespace sw
