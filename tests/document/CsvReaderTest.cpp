// The data-file reader as a table: quoting (delimiters, doubled quotes and line breaks inside
// quotes), the three delimiters found by looking and given by hand, encodings (UTF-8 with and
// without a byte-order mark, Windows-1252 when the bytes are not UTF-8), line endings CR, LF and
// CRLF, short and long records; and each refused file with the line and column it names.
#include "document/CsvReader.h"
#include "document/MergeData.h"
#include "document/MergeMemory.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// delimiter stays 0 when Open fails. records keeps whatever was read before a later error.
struct Read {
    QStringList columns;
    QList<QStringList> records;
    QString error;
    char delimiter = 0;
};

// The QBuffer stands in for a file named "data.csv", which is the name every error message starts
// with. The error is taken whether Open failed or Next stopped partway.
Read readAll(const QByteArray& bytes, CsvReader::Options options = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, QStringLiteral("data.csv"), options);
    Read r;
    if (reader.Open()) {
        r.columns = reader.Columns();
        r.delimiter = reader.DelimiterUsed();
        QStringList fields;
        while (reader.Next(fields))
            r.records << fields;
    }
    r.error = reader.Error();
    return r;
}

struct Case {
    const char* name;
    QByteArray bytes;
    QStringList columns;
    QList<QStringList> records;
};

TEST(CsvReader, ReadsWhatSpreadsheetsWrite)
{
    const QStringList ab{"a", "b"};
    // In "semicolon found" the first line has a semicolon and no comma, so "1,5" stays one field.
    // A short record keeps its one field and is not padded. In the Windows-1252 case the bytes FC
    // and 80 are not valid UTF-8, so the whole file is read as Windows-1252, giving ü and €.
    const Case cases[] = {
        {"comma, LF", "a,b\n1,2\n3,4\n", ab, {{"1", "2"}, {"3", "4"}}},
        {"CRLF", "a,b\r\n1,2\r\n", ab, {{"1", "2"}}},
        {"CR alone", "a,b\r1,2\r3,4", ab, {{"1", "2"}, {"3", "4"}}},
        {"no line end at the end", "a,b\n1,2", ab, {{"1", "2"}}},
        {"semicolon found", "a;b\n1,5;2\n", ab, {{"1,5", "2"}}},
        {"tab found", "a\tb\n1\t2\n", ab, {{"1", "2"}}},
        {"quoted delimiter and quotes", "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n", ab, {{"x, y", "say \"hi\""}}},
        {"line break inside quotes", "a,b\n\"line 1\r\nline 2\",2\n", ab, {{"line 1\nline 2", "2"}}},
        {"empty fields", "a,b\n,\n\"\",x\n", ab, {{"", ""}, {"", "x"}}},
        {"empty lines skipped", "a,b\n\n1,2\r\n\r\n3,4\n\n", ab, {{"1", "2"}, {"3", "4"}}},
        {"short record", "a,b\n1\n", ab, {{"1"}}},
        {"header names trimmed", " a , b\n1,2\n", ab, {{"1", "2"}}},
        {"UTF-8 with BOM",
         "\xEF\xBB\xBF"
         "a,b\nZ\xC3\xBCrich,\xE2\x82\xAC\n",
         ab,
         {{"Z\u00FCrich", "\u20AC"}}},
        {"Windows-1252", "a,b\nZ\xFCrich,\x80\n", ab, {{"Z\u00FCrich", "\u20AC"}}},
        {"text after a closing quote kept", "a,b\n\"x\"y,2\n", ab, {{"xy", "2"}}},
        {"a quote inside an unquoted field kept", "a,b\n5\" disk,2\n", ab, {{"5\" disk", "2"}}},
    };
    for (const Case& c : cases) {
        const Read r = readAll(c.bytes);
        EXPECT_TRUE(r.error.isEmpty()) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(r.columns, c.columns) << c.name;
        EXPECT_EQ(r.records, c.records) << c.name;
    }
}

TEST(CsvReader, DelimiterAndHeaderCanBeGiven)
{
    // Auto would take the semicolon, the most frequent; the user says comma.
    Read r = readAll("a;b;c,d\n1;2;3,4\n", {CsvReader::Delimiter::Comma, true});
    // With a comma forced, "a;b;c" is a single column name.
    EXPECT_EQ(r.columns, QStringList({"a;b;c", "d"}));
    EXPECT_EQ(r.delimiter, ',');
    // Without a header, the first line becomes a record, and the columns are numbered by position.
    r = readAll("x\ty\n1\t2\n", {CsvReader::Delimiter::Tab, false});
    EXPECT_EQ(r.columns, QStringList({"1", "2"}));
    EXPECT_EQ(r.records, QList<QStringList>({{"x", "y"}, {"1", "2"}}));
    // A quoted delimiter on the first line does not count.
    r = readAll("\"a;b;c\",d\n1,2\n");
    EXPECT_EQ(r.delimiter, ',');
}

TEST(CsvReader, RefusedFilesSayWhereAndWhy)
{
    struct Bad {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    const Bad cases[] = {
        {"empty", "", "data.csv, line 1: the file is empty."},
        {"unterminated quote", "a,b\n1,2\n3,\"open\n\n",
         "data.csv, line 3, column 2: the quote opened here is never closed."},
        {"more fields than the header", "a,b\n1,2\n1,2,3\n",
         "data.csv, line 3, column 3: this record has 3 fields, the header names only 2."},
    };
    for (const Bad& c : cases) {
        const Read r = readAll(c.bytes);
        EXPECT_EQ(r.error, QString::fromUtf8(c.error)) << c.name;
    }
    // A NUL byte: no text file.
    const Read binary = readAll(QByteArray("a,b\n1,2\n\0\1", 10));
    EXPECT_EQ(binary.error,
              QStringLiteral("data.csv, line 3: this is not a text file (it holds binary data)."));
}

TEST(CsvReader, HugeRecordsAreRefusedWithinBounds)
{
    // A line of several MiB without a line break stops at the bound, not at the end of memory.
    QByteArray huge = "a,b\n";
    huge += QByteArray(3 * CsvReader::MaxRecordBytes, 'x');
    Read r = readAll(huge);
    EXPECT_EQ(r.error, QStringLiteral("data.csv, line 2, column 1: a record may be at most 1 MiB long."));
    // The same inside an open quote.
    r = readAll("a,b\n\"" + QByteArray(2 * CsvReader::MaxRecordBytes, '\n'));
    EXPECT_TRUE(r.error.contains(QLatin1String("at most 1 MiB"))) << r.error.toStdString();
    // MaxFields + 5 commas make MaxFields + 6 empty fields. With no header, the field bound is hit
    // rather than the header-count error.
    QByteArray wide = QByteArray(CsvReader::MaxFields + 5, ',') + "\n";
    r = readAll(wide, {CsvReader::Delimiter::Comma, false});
    EXPECT_TRUE(r.error.contains(QLatin1String("at most 1000 fields"))) << r.error.toStdString();
}

TEST(MergeData, ScanCountsRecordsAndNamesTheFile)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    QString error;
    // "Bo" is a short record and still counts, which gives 2 records.
    auto data = MergeData::Scan(write("ok.csv", "Name,City\nAnn,Oslo\nBo\n"), {}, &error);
    ASSERT_TRUE(data) << error.toStdString();
    EXPECT_EQ(data->RecordCount(), 2);
    EXPECT_EQ(data->Columns(), QStringList({"Name", "City"}));
    // Field names match columns regardless of case. <<name>> finds Name, and Zip is reported once,
    // in its first spelling, although <<ZIP>> also appears.
    EXPECT_EQ(data->UnknownFields({"<<name>> <<Zip>>", "<<ZIP>> <<Phone>>"}), QStringList({"Zip", "Phone"}));
    // Without a header every column some record has gets its number.
    data = MergeData::Scan(write("wide.csv", "a\nb,c,d\n"), {CsvReader::Delimiter::Auto, false}, &error);
    ASSERT_TRUE(data);
    // The widest record has 3 fields, so there are three numbered columns even though the first
    // record has one.
    EXPECT_EQ(data->Columns(), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(MergeData::Scan(write("header.csv", "Name,City\n"), {}, &error));
    EXPECT_EQ(error, QStringLiteral("header.csv: the file holds no records."));
    EXPECT_FALSE(MergeData::Scan(dir.path(), {}, &error));
    EXPECT_TRUE(error.contains(QLatin1String("is not a regular file")));
    EXPECT_FALSE(MergeData::Scan(dir.filePath("gone.csv"), {}, &error));
    EXPECT_TRUE(error.contains(QLatin1String("no such file")));
}

TEST(MergeData, RangesAreWithinTheRecords)
{
    using R = std::optional<std::pair<qint64, qint64>>;
    // Ranges are 1-based and inclusive, and both ends must lie within the record count. The bad
    // inputs cover a zero start, a reversed range, an end past 10, non-numbers, open ends and a
    // number too large for qint64.
    EXPECT_EQ(MergeData::ParseRange("2-5", 10), R({2, 5}));
    EXPECT_EQ(MergeData::ParseRange(" 7 ", 10), R({7, 7}));
    EXPECT_EQ(MergeData::ParseRange("1-10", 10), R({1, 10}));
    for (const char* bad : {"0-3", "5-4", "1-11", "x", "", "-3", "3-", "99999999999999-1"})
        EXPECT_FALSE(MergeData::ParseRange(QLatin1String(bad), 10)) << bad;
}

} // namespace

TEST(MergeMemory, KeepsTheChoiceByTheDesignsPathInTheSettings)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("SW.INI");
    const MergeChoice choice{QStringLiteral("/data/with|bar and = sign.csv"),
                             {CsvReader::Delimiter::Tab, false}};
    // Separate MergeMemory objects write and then read, so the choice survives through the INI
    // file and not through the object. The path's '|' and '=' must come back unchanged.
    MergeMemory(ini, dir.filePath("one.SW")).Remember(choice);
    EXPECT_EQ(MergeMemory(ini, dir.filePath("one.SW")).Recall(), choice);
    EXPECT_FALSE(MergeMemory(ini, dir.filePath("two.SW")).Recall());
    // A design without a name, or whose name cannot be a key, has nothing remembered.
    for (const QString& design : {QString(), dir.filePath("a=b.SW")}) {
        const MergeMemory memory(ini, design);
        // A design name that is empty or holds '=' gives no key, so Remember stores nothing and
        // Recall finds nothing.
        EXPECT_FALSE(memory.CanRemember());
        memory.Remember(choice);
        EXPECT_FALSE(memory.Recall());
    }
    // A stored value needs a known delimiter, "yes" or "no", and a non-empty path, each separated
    // by '|'. The damaged strings each break one of these rules.
    for (const char* damaged : {"", "tab|yes", "pipe|yes|x.csv", "tab|maybe|x.csv", "tab|no|"})
        EXPECT_FALSE(MergeMemory::decode(QLatin1String(damaged))) << damaged;
}
