/*
 * Reads a range of records lazily. The first Next opens the file and skips ahead, and each call
 * takes one record. The first error sticks, so every later call returns false.
 */
#include "MergeRecords.h"

#include <QFileInfo>

MergeRecords::MergeRecords(const MergeData& data, qint64 from, qint64 to)
    : columns(data.ColumnIndex()), file(data.Path()), name(QFileInfo(data.Path()).fileName()),
      options(data.Options()), from(std::max<qint64>(1, from)), to(to)
{
}

bool MergeRecords::start()
{
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open file %1").arg(file.fileName());
        return false;
    }
    reader = std::make_unique<CsvReader>(file, name, options);
    if (!reader->Open()) {
        error = reader->Error();
        return false;
    }
    // Records before the range are read past, not kept.
    for (qint64 skipped = 1; skipped < from; ++skipped)
        if (!reader->Next(fields)) break;
    return true;
}

bool MergeRecords::Next(MergeRecord& record)
{
    if (!error.isEmpty() || taken >= Count()) return false;
    if (!reader && !start()) return false;
    if (!reader->Next(fields)) {
        // An end with no reader error means the file is now shorter than when it was scanned; the
        // number named is that of the record being sought.
        error = reader->Error().isEmpty()
                    ? QStringLiteral("%1 has changed: it ends before record %2.").arg(name).arg(from + taken)
                    : reader->Error();
        return false;
    }
    ++taken;
    record = MergeRecord(columns, fields);
    return true;
}
