#pragma once
// One running copy per user and program directory. The first copy holds a lock file and listens
// on a local socket; a later copy finds the lock held, sends its request (bring the window to the
// front, and maybe open a file) to the first one and ends.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace sw {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A key for this user and this program directory (different installations run side by side).
    static QString keyFor(const QString& programDirectory);

    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the first copy: it now holds the lock and listens for later copies.
    bool becomePrimary();
    // A later copy: hands the file (may be empty) to the first copy and waits for its answer.
    // False when no running copy answered within the time.
    bool sendToPrimary(const QString& fileName, int timeoutMs = 5000);

    // Longest request accepted from a later copy.
    static constexpr qint64 MaxRequestSize = 64 * 1024;

signals:
    // A later copy was started; fileName is what it was asked to open (empty for none).
    void activationRequested(const QString& fileName);

private:
    void acceptConnection();
    void readRequest(QLocalSocket* socket);

    QString key;
    QLockFile lock;
    std::unique_ptr<QLocalServer> server;
};

} // namespace sw
