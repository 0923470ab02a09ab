// Data files for printing from a list, on untrusted bytes: the reader must refuse with a message
// or read, never crash, hang or hold more than its bounds; a record never has more fields than
// the header names. The same bytes, as text with merge fields, are merged with the records read.
#include "FuzzSupport.h"
#include "document/CsvReader.h"
#include "document/MergeFields.h"
#include "document/MergeRecord.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition) abort();
}

void readAll(const QByteArray& bytes, CsvReader::Options options)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, QStringLiteral("fuzz.csv"), options);
    if (!reader.Open()) {
        require(!reader.Error().isEmpty());
        return;
    }
    const auto columns = std::make_shared<const MergeRecord::Columns>(reader.Columns());
    const QString text = QString::fromUtf8(bytes.left(512));
    QStringList fields;
    int merged = 0;
    while (reader.Next(fields)) {
        require(fields.size() <= CsvReader::MaxFields);
        if (options.header) require(fields.size() <= reader.Columns().size());
        qsizetype bytesRead = 0;
        for (const QString& f : fields)
            bytesRead += f.size();
        require(bytesRead <= CsvReader::MaxRecordBytes);
        // Merging a few records is enough to walk the marker rules on this input.
        if (merged++ < 4) {
            const MergeRecord record(columns, fields);
            mergefields::Merged(text, record);
            mergefields::MergedLines(text.split(QLatin1Char('\n')), record, 50);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_csv");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readAll(bytes, {CsvReader::Delimiter::Auto, true});
    readAll(bytes, {CsvReader::Delimiter::Semicolon, false});
    mergefields::Names(QString::fromUtf8(bytes));
    return 0;
}
