#include "RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

namespace {

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }

private:
    int fd;
};

RegularFile::Status openFailure(const QByteArray& name, int error)
{
    if (error != ENOENT && error != ENOTDIR) return RegularFile::Status::Unreadable;
    // A symbolic link whose target is gone names something the user made: not "absent".
    struct stat link {};
    return ::lstat(name.constData(), &link) == 0 ? RegularFile::Status::Unreadable
                                                 : RegularFile::Status::Missing;
}

// Reads until the end, or until one byte more than the limit shows the file is too large.
RegularFile::Result readAll(int fd, qint64 sizeHint, qint64 maxBytes)
{
    RegularFile::Result result;
    constexpr qint64 chunk = 64 * 1024;
    result.bytes.reserve(qsizetype(std::min(std::max<qint64>(sizeHint, 0), maxBytes) + 1));
    for (;;) {
        const qint64 room = maxBytes + 1 - result.bytes.size();
        if (room <= 0) {
            result.bytes.clear();
            result.status = RegularFile::Status::TooLarge;
            return result;
        }
        const qsizetype at = result.bytes.size();
        result.bytes.resize(at + qsizetype(std::min(chunk, room)));
        const ssize_t got = ::read(fd, result.bytes.data() + at, size_t(result.bytes.size() - at));
        if (got < 0 && errno == EINTR) {
            result.bytes.resize(at);
            continue;
        }
        if (got < 0) {
            result.bytes.clear();
            result.status = RegularFile::Status::Unreadable;
            return result;
        }
        result.bytes.resize(at + got);
        if (got == 0) break;
    }
    result.status = RegularFile::Status::Ok;
    return result;
}

} // namespace

// A resource built into the program (":/..."): always a regular file of known size.
static RegularFile::Result readResource(const QString& path, qint64 maxBytes)
{
    using Status = RegularFile::Status;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {file.exists() ? Status::Unreadable : Status::Missing, {}};
    if (file.size() > maxBytes) return {Status::TooLarge, {}};
    return {Status::Ok, file.readAll()};
}

RegularFile::Result RegularFile::read(const QString& path, qint64 maxBytes)
{
    if (path.startsWith(QLatin1Char(':'))) return readResource(path, maxBytes);
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return {};
    // Non-blocking, so that opening a named pipe with no writer returns at once.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return {openFailure(name, errno), {}};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {Status::Unreadable, {}};
    if (!S_ISREG(info.st_mode)) return {Status::NotRegular, {}};
    // A regular file's size is a fair first answer; what is read is still counted.
    if (qint64(info.st_size) > maxBytes) return {Status::TooLarge, {}};
    return readAll(fd.get(), qint64(info.st_size), maxBytes);
}

QString RegularFile::message(Status status, const QString& path)
{
    switch (status) {
    case Status::Ok:
        return {};
    case Status::Missing:
        return QStringLiteral("File %1 not found").arg(path);
    case Status::NotRegular:
        return QStringLiteral("Cannot open file %1: it is not a regular file").arg(path);
    case Status::Unreadable:
        return QStringLiteral("Cannot open file %1").arg(path);
    case Status::TooLarge:
        return QStringLiteral("Cannot open file %1: it is too large").arg(path);
    }
    return {};
}

} // namespace sw
