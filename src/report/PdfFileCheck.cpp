/*
 * Reads a written PDF back to check that it is whole. The file must start with "%PDF-". The last
 * kilobyte must end in "%%EOF" and give a startxref offset, and a table starting "xref" must lie
 * at that offset. Every in-use entry in that table must point at "N 0 obj" for its own object
 * number. Any mismatch makes isComplete false. flushToDisk is a separate fsync of the file.
 */
#include "PdfFileCheck.h"

#include <QFile>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int xrefEntrySize = 20; // "0000000123 00000 n \n"

// The offset after "startxref" in the file's last kilobyte, which must end with "%%EOF".
qint64 startXref(QFile& file)
{
    // A file shorter than 1024 bytes is read whole.
    const qint64 tailSize = std::min<qint64>(file.size(), 1024);
    if (!file.seek(file.size() - tailSize)) return -1;
    const QByteArray tail = file.read(tailSize);
    if (!tail.trimmed().endsWith("%%EOF")) return -1;
    // The last "startxref" is used, the one nearest the end of the file.
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0) return -1;
    // 9 is the length of "startxref"; the number is the text between it and "%%EOF".
    QByteArray number = tail.mid(at + 9);
    number = number.left(number.indexOf("%%EOF")).trimmed();
    bool ok = false;
    const qint64 offset = number.toLongLong(&ok);
    // -1 marks failure, and tableMatches refuses any offset of zero or below.
    return ok ? offset : -1;
}

bool objectStartsAt(QFile& file, qint64 offset, qsizetype object)
{
    const QByteArray expected = QByteArray::number(object) + " 0 obj";
    // Offset zero is refused, because the header lies there.
    return offset > 0 && offset < file.size() && file.seek(offset) && file.read(expected.size()) == expected;
}

// "xref", "0 N", then N entries of 20 bytes; every object in use must start where its entry says.
bool tableMatches(QFile& file, qint64 xref)
{
    if (xref <= 0 || xref >= file.size() || !file.seek(xref) || file.readLine(64).trimmed() != "xref")
        return false;
    const QList<QByteArray> range = file.readLine(64).trimmed().split(' ');
    // Only a single subsection starting at object 0 is accepted.
    bool ok = range.size() == 2 && range[0] == "0";
    const qint64 count = ok ? range[1].toLongLong(&ok) : 0;
    // The count may not exceed the bytes left after the range line divided by 20. For example,
    // 2,000 remaining bytes allow at most 100 entries.
    if (!ok || count < 1 || count > (file.size() - file.pos()) / xrefEntrySize) return false;
    const QByteArray entries = file.read(count * xrefEntrySize);
    if (entries.size() != count * xrefEntrySize) return false;
    // Entry 0 heads the free list and names no object, so checking starts at 1.
    for (qsizetype i = 1; i < count; ++i) {
        const QByteArray entry = entries.mid(i * xrefEntrySize, xrefEntrySize);
        // Byte 17 is the entry's type, 'n' for in use and 'f' for free. Free entries are skipped.
        if (entry.at(17) != 'n') continue;
        const qint64 offset = entry.left(10).toLongLong(&ok);
        if (!ok || !objectStartsAt(file, offset, i)) return false;
    }
    return true;
}

} // namespace

bool PdfFileCheck::isComplete(const QString& path)
{
    QFile file(path);
    // Unbuffered, so each read goes to the file itself.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    if (file.read(5) != "%PDF-") return false;
    return tableMatches(file, startXref(file));
}

bool PdfFileCheck::flushToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The fsync result is kept while the descriptor is still closed; both must succeed for true.
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}
