#pragma once
// The records of a scanned data file from one record number to another (1-based, inclusive), read
// one at a time while a job prints. The file is read afresh; should it have changed since it was
// scanned so that it no longer reads, Next() stops and Error() says why.
#include "CsvReader.h"
#include "MergeData.h"

#include <QFile>
#include <memory>

class MergeRecords {
public:
    MergeRecords(const MergeData& data, qint64 from, qint64 to);

    // The next record of the range; false after the last one or on an error.
    bool Next(MergeRecord& record);
    const QString& Error() const { return error; }
    // How many records the range holds.
    qint64 Count() const { return to - from + 1; }
    qint64 Remaining() const { return Count() - taken; }
    qint64 From() const { return from; }
    qint64 To() const { return to; }

private:
    bool start();

    std::shared_ptr<const MergeRecord::Columns> columns;
    QFile file;
    QString name;
    CsvReader::Options options;
    std::unique_ptr<CsvReader> reader;
    qint64 from, to;
    qint64 taken = 0;
    QString error;
    QStringList fields;
};
