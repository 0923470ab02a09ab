/*
 * Scan checks the path and opens it through CsvReader. It then reads every record once to count
 * them and find the widest, and builds the shared column index that the records use. Refusals are
 * reported through the optional error pointer. ReadColumns opens a reader only for its column
 * names, UnknownFields checks marker names against the index, and ParseRange checks a typed record
 * range.
 */
#include "MergeData.h"

#include "MergeFields.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<MergeData> MergeData::Scan(const QString& path, CsvReader::Options options, QString* error)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // error may be null, and the message is then dropped; the returned std::nullopt becomes the
    // empty result.
    const auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return std::nullopt;
    };
    if (!info.exists()) return refuse(QStringLiteral("%1: no such file.").arg(path));
    // A pipe would block and a device never end.
    if (!info.isFile()) return refuse(QStringLiteral("%1 is not a regular file.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(QStringLiteral("Cannot open file %1").arg(path));
    CsvReader reader(file, name, options);
    if (!reader.Open()) return refuse(reader.Error());
    MergeData data;
    data.path = path;
    data.options = options;
    data.delimiter = reader.DelimiterUsed();
    // Starting from the header's width means a record shorter than the header never shrinks the
    // column list.
    qsizetype widest = reader.Columns().size();
    QStringList fields;
    while (reader.Next(fields)) {
        ++data.recordCount;
        widest = std::max(widest, fields.size());
    }
    // Next returns false both at the end of the file and on a failure; an error text tells the two
    // apart.
    if (!reader.Error().isEmpty()) return refuse(reader.Error());
    if (data.recordCount == 0) return refuse(QStringLiteral("%1: the file holds no records.").arg(name));
    QStringList names = reader.Columns();
    // Without a header every column that some record has gets its number.
    for (qsizetype i = names.size(); i < widest; ++i)
        names << QString::number(i + 1);
    data.columns = std::make_shared<const MergeRecord::Columns>(names);
    return data;
}

QStringList MergeData::ReadColumns(const QString& path, CsvReader::Options options)
{
    // Anything but a regular file gives an empty list, just as Scan refuses it.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    CsvReader reader(file, QFileInfo(path).fileName(), options);
    return reader.Open() ? reader.Columns() : QStringList();
}

QStringList MergeData::UnknownFields(const QStringList& texts) const
{
    QStringList unknown, keys;
    for (const QString& text : texts)
        for (const QString& field : mergefields::Names(text)) {
            const QString key = MergeRecord::Columns::key(field);
            // A name that is a column, or that is already listed under another case or spacing, is
            // skipped, so each unknown name appears once in its first spelling.
            if (columns->IndexOf(field) >= 0 || keys.contains(key)) continue;
            keys << key;
            unknown << field;
        }
    return unknown;
}

std::optional<std::pair<qint64, qint64>> MergeData::ParseRange(const QString& text, qint64 count)
{
    // At most twelve digits per number keeps toLongLong well within qint64; blanks are allowed
    // around the numbers and the dash.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,12})\\s*(?:-\\s*(\\d{1,12})\\s*)?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const qint64 from = match.captured(1).toLongLong();
    const qint64 to = match.captured(2).isEmpty() ? from : match.captured(2).toLongLong();
    // Example with a count of 10: "3-7" gives (3, 7), while "0", "7-3" and "5-11" give nothing.
    if (from < 1 || to < from || to > count) return std::nullopt;
    return std::pair{from, to};
}
