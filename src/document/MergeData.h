#pragma once
// A data file chosen for merging: where it is, how it is read, and what one full read of it found
// (its columns and number of records). Scanning reads the file once, a record at a time, so a file
// of a million records is counted in the memory of one; a refused file gives a message naming the
// file, the line and the column, and no MergeData.
#include "CsvReader.h"
#include "MergeRecord.h"

#include <memory>
#include <optional>

class MergeData {
public:
    static std::optional<MergeData> Scan(const QString& path, CsvReader::Options options, QString* error);

    // The column names only (the header, or 1, 2... for the first record): for offering fields.
    // Empty for a file that does not read.
    static QStringList ReadColumns(const QString& path, CsvReader::Options options);

    const QString& Path() const { return path; }
    CsvReader::Options Options() const { return options; }
    const QStringList& Columns() const { return columns->Names(); }
    std::shared_ptr<const MergeRecord::Columns> ColumnIndex() const { return columns; }
    qint64 RecordCount() const { return recordCount; }
    char DelimiterUsed() const { return delimiter; }

    // The names used in `texts` that no column of this file has, each once.
    QStringList UnknownFields(const QStringList& texts) const;

    // Parses "FROM-TO" (1-based, inclusive; "N" alone is one record) against `count` records.
    static std::optional<std::pair<qint64, qint64>> ParseRange(const QString& text, qint64 count);

private:
    MergeData() = default;
    QString path;
    CsvReader::Options options;
    std::shared_ptr<const MergeRecord::Columns> columns;
    qint64 recordCount = 0;
    char delimiter = ',';
};
