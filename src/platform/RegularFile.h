#pragma once
// Reads a whole file that the program opens by name (label file, catalogue, SW.INI, recovery
// copy). Only a regular file is read: a named pipe would block, a device never ends, a directory
// has no content. The size limit counts the bytes actually read, since a device or a file that
// grows while it is read reports a size that means nothing.
#include <QByteArray>
#include <QString>

namespace sw {

class RegularFile {
public:
    enum class Status {
        Ok,
        Missing,    // nothing by that name (a dangling symbolic link is Unreadable, not Missing)
        NotRegular, // a directory, pipe, socket or device
        Unreadable, // it exists but cannot be opened or read
        TooLarge,   // more than the caller's limit
    };

    struct Result {
        Status status = Status::Missing;
        QByteArray bytes;
        bool ok() const { return status == Status::Ok; }
    };

    static Result read(const QString& path, qint64 maxBytes);
    // The user's message for a failed read ("Cannot open file X", "X is not a regular file", ...).
    static QString message(Status status, const QString& path);
};

} // namespace sw
