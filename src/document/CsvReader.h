#pragma once
// A delimited data file (comma, semicolon or tab separated) read one record at a time, so a file
// of any number of records costs the memory of one. Quoting as spreadsheets write it: a field in
// double quotes may hold delimiters, line breaks and doubled quotes. Lines end in LF, CR or CRLF;
// empty lines are skipped. The text is UTF-8 (with or without a byte-order mark) when every byte
// of the file is valid UTF-8, else Windows-1252.
//
// A refused file never half-reads: Next() stops with Error() naming the file, the line and the
// column. The device is not owned and must be open, readable and seekable.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

class CsvReader {
public:
    enum class Delimiter { Auto, Comma, Semicolon, Tab };
    struct Options {
        Delimiter delimiter = Delimiter::Auto;
        // Without a header the columns are named 1, 2, 3...
        bool header = true;
        bool operator==(const Options&) const = default;
    };

    // Bounds that keep a damaged or hostile file from taking unbounded memory.
    static constexpr qsizetype MaxRecordBytes = 1 << 20;
    static constexpr int MaxFields = 1000;

    // `name` is what messages call the file.
    CsvReader(QIODevice& device, const QString& name, Options options);

    // Looks at the whole file once (encoding, binary content), picks the delimiter and reads the
    // header. False, with Error() set, for a refused file.
    bool Open();
    // The header's names (blanks around them removed), or "1", "2"... for the first record's
    // fields without a header.
    const QStringList& Columns() const { return columns; }
    char DelimiterUsed() const { return delimiter; }
    bool IsUtf8() const { return utf8; }

    // The next record's fields: false at the end of the file or on an error.
    bool Next(QStringList& fields);
    // Empty while nothing was refused.
    const QString& Error() const { return error; }
    // The line on which the last record read began (1-based).
    qint64 RecordLine() const { return recordLine; }

    static char delimiterChar(Delimiter d);

private:
    bool scanEncoding();
    void detectDelimiter();
    // Reads one record's raw fields; false at the end of the file or on an error.
    bool readRecord(QList<QByteArray>& raw);
    bool fill();
    // The next byte without taking it, or -1 at the end.
    int peek();
    int take();
    void newLine();
    bool fail(qint64 line, qint64 column, const QString& what);
    QString decode(const QByteArray& bytes) const;

    QIODevice& device;
    QString name;
    Options options;
    char delimiter = ',';
    bool utf8 = true;
    QStringList columns;
    QString error;
    bool opened = false;
    // The record that held no header, read by Open() and handed out first.
    bool pendingFirst = false;
    QList<QByteArray> first;

    QByteArray buffer;
    qsizetype position = 0;
    bool atEnd = false;
    qint64 line = 1;
    qint64 recordLine = 0;
};
