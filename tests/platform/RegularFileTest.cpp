// Whole-file reads by name: only regular files, limited by what was actually read.
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using sw::RegularFile;
using Status = RegularFile::Status;

namespace {

// Writes the bytes to a new file in the folder and returns that file's full path.
QString make(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// With a limit of 10 bytes, 10 bytes read whole and 11 are TooLarge; a missing file or a missing
// folder on the path is Missing, a dangling link Unreadable, and a folder, a FIFO or a device
// NotRegular. Every refusal comes back with no bytes.
TEST(RegularFile, ReadsRegularFilesAndRefusesEverythingElseAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    // Mode 0600 lets only the owner read and write the FIFO; the test stops here if it cannot be
    // made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dir.path()).mkdir("folder");
    // The link points at a name that is never created, so it dangles.
    QFile::link(dir.filePath("gone"), dir.filePath("dangling"));
    struct Case {
        QString path;
        qint64 limit;
        Status status;
        QByteArray bytes;
    };
    const Case cases[] = {
        {make(dir, "ten", "0123456789"), 10, Status::Ok, "0123456789"},
        {make(dir, "eleven", "0123456789A"), 10, Status::TooLarge, {}},
        {make(dir, "empty", {}), 10, Status::Ok, {}},
        {dir.filePath("missing"), 10, Status::Missing, {}},
        {dir.filePath("missing/below"), 10, Status::Missing, {}},
        {dir.filePath("dangling"), 10, Status::Unreadable, {}},
        {dir.filePath("folder"), 10, Status::NotRegular, {}},
        {fifo, 10, Status::NotRegular, {}},        // would block for a writer
        {"/dev/zero", 10, Status::NotRegular, {}}, // its size is 0, its content endless
    };
    for (const Case& c : cases) {
        const auto r = RegularFile::read(c.path, c.limit);
        EXPECT_EQ(r.status, c.status) << c.path.toStdString();
        EXPECT_EQ(r.bytes, c.bytes) << c.path.toStdString();
    }
}

// Only NotRegular and TooLarge add a reason after the file name; Unreadable gives the name alone.
TEST(RegularFile, MessagesNameTheFile)
{
    EXPECT_EQ(RegularFile::message(Status::NotRegular, "/dev/zero"),
              "Cannot open file /dev/zero: it is not a regular file");
    EXPECT_EQ(RegularFile::message(Status::Unreadable, "x.SW"), "Cannot open file x.SW");
    EXPECT_EQ(RegularFile::message(Status::TooLarge, "x.SW"), "Cannot open file x.SW: it is too large");
}

} // namespace
