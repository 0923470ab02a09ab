/*
 * Finds, reads and writes the template catalogue, and turns it into JSON lines. activePath() picks
 * the program-directory copy or the built-in one, and load() reads at most MaxFileSize bytes
 * before handing them to decode(). decode() builds the records in a local list and moves them into
 * the table only once the end tag is reached, so a failure leaves the table empty. On failure,
 * error, errorRecord and errorOffset feed errorLocation(). toJson() walks the same LayoutFields
 * table that the record code uses, so the field names and their order come from there.
 */
#include "TemplateCatalogue.h"

#include "LayoutFields.h"
#include "LayoutRecord.h"
#include "StreamError.h"
#include "StreamReader.h"
#include "StreamWriter.h"
#include "platform/ProgramDirectory.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QLocale>
#include <cmath>

namespace {

void appendJsonString(QByteArray& out, const QString& text)
{
    out.append('"');
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            // The cast matters because char may be signed. Without it, UTF-8 bytes of 0x80 and
            // above would count as negative and be escaped one by one.
            if (uchar(c) < 0x20)
                out.append("\\u00").append(QByteArray::number(uchar(c), 16).rightJustified(2, '0'));
            else
                out.append(c);
        }
    }
    out.append('"');
}

void appendJsonNumber(QByteArray& out, double value)
{
    // Writes the shortest form that reads back to the same double, so 2.5 gives "2.5".
    if (std::isfinite(value))
        out.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
    else
        out.append("null");
}

} // namespace

QString TemplateCatalogue::programDirectoryPath()
{
    return sw::programDirectory() + fileName();
}

QString TemplateCatalogue::activePath()
{
    const QString own = programDirectoryPath();
    // The own copy is also returned when neither file exists, so load() sees a missing file and
    // gives an empty catalogue.
    if (QFile::exists(own) || !QFile::exists(builtInPath())) return own;
    return builtInPath();
}

bool TemplateCatalogue::load(const QString& path)
{
    // Set before reading, so path() names the file even when reading fails.
    source = path;
    errorRecord = errorOffset = 0;
    using Status = sw::RegularFile::Status;
    const auto file = sw::RegularFile::read(path, MaxFileSize);
    if (file.status == Status::Missing) {
        table.clear();
        error.clear();
        return true;
    }
    if (!file.ok()) {
        table.clear();
        // Only the size refusal has its own wording; other failures take RegularFile's message for
        // the path.
        error = file.status == Status::TooLarge ? QStringLiteral("Catalogue file is too large")
                                                : sw::RegularFile::message(file.status, path);
        return false;
    }
    return decode(file.bytes);
}

bool TemplateCatalogue::decode(const QByteArray& bytes)
{
    // Cleared at once, because the table is filled only at the end; any exception therefore leaves
    // no records.
    table.clear();
    error.clear();
    errorRecord = errorOffset = 0;
    StreamReader in(bytes);
    QList<LabelLayout> read;
    try {
        in.expectListBegin();
        while (!in.endOfList()) {
            // Set before each record is read, so an exception names the record in progress: 1
            // while reading the first record. A failure at the list tag leaves it at 0.
            errorRecord = read.size() + 1;
            read.append(LayoutRecord::read(in));
        }
    } catch (const StreamError& e) {
        error = e.message();
        errorOffset = in.position();
        return false;
    }
    // After a success, no record is named.
    errorRecord = 0;
    table = std::move(read);
    return true;
}

QByteArray TemplateCatalogue::encode(const QList<LabelLayout>& records)
{
    StreamWriter out;
    out.writeListBegin();
    for (const LabelLayout& record : records)
        LayoutRecord::write(out, record);
    out.writeListEnd();
    return out.bytes();
}

QString TemplateCatalogue::errorLocation() const
{
    if (error.isEmpty()) return {};
    // For example, errorRecord 3 and errorOffset 210 give "record 3 at byte 210".
    if (errorRecord == 0) return QStringLiteral("byte %1").arg(errorOffset);
    return QStringLiteral("record %1 at byte %2").arg(errorRecord).arg(errorOffset);
}

QByteArray TemplateCatalogue::toJson(const LabelLayout& r)
{
    QByteArray out;
    out.reserve(400);
    // The first key opens the object with "{" and every later key starts with a comma. This works
    // only because out is empty at the start.
    const auto key = [&out](const char* name) {
        out.append(out.isEmpty() ? "{\"" : ",\"").append(name).append("\":");
    };
    // Each field's kind says which member pointer of the record holds its value.
    for (const auto& field : LayoutFields::all()) {
        key(field.name);
        switch (field.kind) {
        case LayoutFields::Kind::Text:
            appendJsonString(out, r.*field.text);
            break;
        case LayoutFields::Kind::Float:
            appendJsonNumber(out, r.*field.number);
            break;
        case LayoutFields::Kind::Integer:
            out.append(QByteArray::number(r.*field.integer));
            break;
        }
    }
    out.append('}');
    return out;
}

QByteArray TemplateCatalogue::toJsonLines() const
{
    QByteArray out;
    for (const LabelLayout& record : table)
        out.append(toJson(record)).append('\n');
    return out;
}
