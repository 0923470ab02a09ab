/*
 * Reads in two passes over the device. Open() runs scanEncoding() over every byte to choose UTF-8
 * or Windows-1252, rewinds, and then reads forward through a one-chunk buffer with peek(), take()
 * and newLine(). detectDelimiter() judges the first buffered line, and readRecord() splits raw
 * byte fields that decode() converts only when Next() hands them out. Next() calls Open() itself
 * when needed. The first error is kept and stops every later read.
 */
#include "CsvReader.h"

#include "platform/Win1252.h"

#include <QIODevice>
#include <QStringDecoder>
#include <array>

namespace {

// Both the encoding scan and the parser read in pieces of this size.
constexpr qsizetype ChunkSize = 64 * 1024;
const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

} // namespace

CsvReader::CsvReader(QIODevice& device, const QString& name, Options options)
    : device(device), name(name), options(options)
{
}

char CsvReader::delimiterChar(Delimiter d)
{
    switch (d) {
    case Delimiter::Semicolon:
        return ';';
    case Delimiter::Tab:
        return '\t';
    default:
        return ',';
    }
}

// Only the first message is kept, so a later failure cannot hide the cause. It always returns
// false, so callers can write return fail(...). A column of 0 leaves the column out of the
// message.
bool CsvReader::fail(qint64 atLine, qint64 column, const QString& what)
{
    if (error.isEmpty()) {
        error = column > 0
                    ? QStringLiteral("%1, line %2, column %3: %4").arg(name).arg(atLine).arg(column).arg(what)
                    : QStringLiteral("%1, line %2: %3").arg(name).arg(atLine).arg(what);
    }
    return false;
}

bool CsvReader::scanEncoding()
{
    // One pass over the file decides the encoding for all of it, so no record is read one way and
    // the next another; a NUL byte means no text file at all.
    QStringDecoder decoder(QStringDecoder::Utf8);
    qint64 atLine = 1;
    bool any = false;
    while (true) {
        const QByteArray chunk = device.read(ChunkSize);
        if (chunk.isEmpty()) break;
        any = true;
        const qsizetype nul = chunk.indexOf('\0');
        if (nul >= 0) {
            atLine += chunk.left(nul).count('\n');
            return fail(atLine, 0, QStringLiteral("this is not a text file (it holds binary data)."));
        }
        atLine += chunk.count('\n');
        // The decoder keeps state between chunks, so a character split across two chunks still
        // decodes. After the first error utf8 stays false and decoding stops.
        if (utf8) {
            // The decoding happens when the result is taken.
            const QString decoded = decoder.decode(chunk);
            if (decoder.hasError()) utf8 = false;
        }
    }
    // A sequence cut off by the end of the file is no UTF-8 either.
    // (a plain byte after it shows one pending).
    if (utf8) {
        const QString tail = decoder.decode(QByteArray("\n"));
        if (decoder.hasError()) utf8 = false;
    }
    if (!any) return fail(1, 0, QStringLiteral("the file is empty."));
    // Parsing starts again from the first byte; the buffer is still empty here.
    if (!device.seek(0)) return fail(1, 0, QStringLiteral("the file cannot be read again."));
    return true;
}

bool CsvReader::fill()
{
    if (atEnd) return false;
    // fill() runs only from peek() once everything buffered is taken, so this empties the buffer
    // and memory stays near one chunk. atEnd stays set once a read returns nothing.
    if (position > 0) {
        buffer.remove(0, position);
        position = 0;
    }
    const QByteArray more = device.read(ChunkSize);
    if (more.isEmpty()) {
        atEnd = true;
        return false;
    }
    buffer.append(more);
    return true;
}

int CsvReader::peek()
{
    if (position >= buffer.size() && !fill()) return -1;
    // The cast keeps bytes 0x80 to 0xFF positive, so they are not taken for -1, the end of the
    // file.
    return static_cast<unsigned char>(buffer[position]);
}

int CsvReader::take()
{
    const int c = peek();
    if (c >= 0) ++position;
    return c;
}

void CsvReader::newLine()
{
    // CR, LF and CRLF each end one line.
    const int c = take();
    // The caller has seen CR or LF next; a CR followed by LF counts as one line.
    if (c == '\r' && peek() == '\n') take();
    ++line;
}

void CsvReader::detectDelimiter()
{
    if (options.delimiter != Delimiter::Auto) {
        delimiter = delimiterChar(options.delimiter);
        return;
    }
    // The delimiter that the first line uses most, outside quotes; a line with none is one column.
    peek(); // the first chunk is enough to judge by
    std::array<qint64, 3> counts{};
    const char candidates[] = {',', ';', '\t'};
    bool quoted = false;
    for (qsizetype i = position; i < buffer.size(); ++i) {
        const char c = buffer[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        for (size_t k = 0; k < counts.size(); ++k)
            if (c == candidates[k]) ++counts[k];
    }
    // Ties go to the earlier candidate, so a line with no delimiter gives a comma. For example,
    // a;b,c;d counts one comma and two semicolons and gives a semicolon.
    size_t best = 0;
    for (size_t k = 1; k < counts.size(); ++k)
        if (counts[k] > counts[best]) best = k;
    delimiter = candidates[best];
}

QString CsvReader::decode(const QByteArray& bytes) const
{
    return utf8 ? QString::fromUtf8(bytes) : sw::decodeWin1252(bytes);
}

bool CsvReader::Open()
{
    // A second call returns the first call's outcome without reading again.
    if (opened) return error.isEmpty();
    opened = true;
    if (!scanEncoding()) return false;
    // The mark is skipped before the header is read so it does not join the first column's name.
    if (peek() >= 0 && buffer.startsWith(utf8Bom)) position += utf8Bom.size();
    detectDelimiter();
    QList<QByteArray> raw;
    if (!readRecord(raw))
        return error.isEmpty() ? fail(1, 0, QStringLiteral("the file holds no data.")) : false;
    if (options.header) {
        for (const QByteArray& field : raw)
            columns << decode(field).trimmed();
    } else {
        for (qsizetype i = 0; i < raw.size(); ++i)
            columns << QString::number(i + 1);
        // Without a header the first record is data, kept for Next() to return first.
        first = raw;
        pendingFirst = true;
    }
    return true;
}

bool CsvReader::readRecord(QList<QByteArray>& raw)
{
    raw.clear();
    // Empty lines are no records.
    while (peek() == '\n' || peek() == '\r')
        newLine();
    if (peek() < 0) return false;
    // Set after the empty lines are skipped, so it is the line where the record's text begins.
    recordLine = line;
    qsizetype bytes = 0;
    QByteArray field;
    while (true) {
        const qint64 column = raw.size() + 1;
        // Checked before each field, so 1000 fields pass and the 1001st fails.
        if (column > MaxFields)
            return fail(line, column, QStringLiteral("a record may have at most %1 fields.").arg(MaxFields));
        field.clear();
        // Inside quotes a doubled quote gives one quote, and a line break of any kind is stored as
        // a single LF while the line count advances.
        if (peek() == '"') {
            take();
            const qint64 openedOn = line;
            while (true) {
                const int c = peek();
                if (c < 0)
                    return fail(openedOn, column, QStringLiteral("the quote opened here is never closed."));
                if (c == '"') {
                    take();
                    if (peek() != '"') break;
                    take();
                    field.append('"');
                } else if (c == '\n' || c == '\r') {
                    newLine();
                    field.append('\n');
                } else {
                    take();
                    field.append(char(c));
                }
                // bytes holds the finished fields and field the current one, so the bound covers
                // the whole record so far.
                if (bytes + field.size() > MaxRecordBytes)
                    return fail(recordLine, column, QStringLiteral("a record may be at most 1 MiB long."));
            }
        }
        // Unquoted text, or what follows a closing quote, runs to the delimiter or the line's end.
        while (true) {
            const int c = peek();
            if (c < 0 || c == delimiter || c == '\n' || c == '\r') break;
            take();
            field.append(char(c));
            if (bytes + field.size() > MaxRecordBytes)
                return fail(recordLine, column, QStringLiteral("a record may be at most 1 MiB long."));
        }
        bytes += field.size();
        raw << field;
        const int c = peek();
        if (c == delimiter) {
            take();
            continue;
        }
        // Any other byte here is CR or LF; at the end of the file there is no line break to
        // consume.
        if (c >= 0) newLine();
        return true;
    }
}

bool CsvReader::Next(QStringList& fields)
{
    fields.clear();
    if (!opened && !Open()) return false;
    if (!error.isEmpty()) return false;
    QList<QByteArray> raw;
    if (pendingFirst) {
        pendingFirst = false;
        raw = std::move(first);
        recordLine = 1;
    } else if (!readRecord(raw)) {
        return false;
    }
    // Records shorter than the header pass; a longer one fails at its first extra field. With
    // three names and five fields, that is column 4.
    if (options.header && raw.size() > columns.size())
        return fail(recordLine, columns.size() + 1,
                    QStringLiteral("this record has %1 fields, the header names only %2.")
                        .arg(raw.size())
                        .arg(columns.size()));
    fields.reserve(raw.size());
    for (const QByteArray& field : raw)
        fields << decode(field);
    return true;
}
