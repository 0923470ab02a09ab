/*
 * Parses a CSV byte array into a list of LabelLayout stocks. parse cuts the text into lines,
 * splitRow breaks each line into fields, and the first non-blank row must equal fieldNames
 * exactly. Every later row is converted one field at a time by parseField, which stores the value
 * through the member pointers in each LayoutFields descriptor. The first problem stops the run,
 * and parse reports it together with the line number where it happened.
 */
#include "StockList.h"

#include <QStringList>

// The header is built from LayoutFields::all, so the names and their order match the order
// parseField is applied in.
QStringList StockList::fieldNames()
{
    QStringList names;
    for (const auto& field : LayoutFields::all())
        names.append(QLatin1String(field.name));
    return names;
}

// Comma-separated, with optional double quotes around a field ("" inside quotes is one quote).
QStringList StockList::splitRow(const QString& line, bool* ok)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    *ok = true;
    // Quotes may open anywhere in a field, not only at its start; for a,"b,""c""" the result is a
    // and b,"c".
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == u'"')
                field += line[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always appended, so an empty line gives one empty field and a trailing
    // comma gives a trailing empty field.
    fields.append(field);
    if (quoted) *ok = false;
    return fields;
}

// Stores one field's text into the stock; a message when it does not fit the field.
QString StockList::parseField(const LayoutFields::Field& field, const QString& value, LabelLayout& into)
{
    const QString name = QLatin1String(field.name);
    bool good = false;
    switch (field.kind) {
    case LayoutFields::Kind::Text:
        // The text is stored even when it is too long, so the caller must rely on the returned
        // message and not on the stored value.
        into.*field.text = value;
        if (value.size() <= field.maxLength) return {};
        return QStringLiteral("%1 is longer than %2 characters").arg(name).arg(field.maxLength);
    case LayoutFields::Kind::Float:
        into.*field.number = value.trimmed().toDouble(&good);
        return good ? QString() : QStringLiteral("%1 is not a number: \"%2\"").arg(name, value);
    case LayoutFields::Kind::Integer:
        into.*field.integer = value.trimmed().toInt(&good);
        return good ? QString() : QStringLiteral("%1 is not a whole number: \"%2\"").arg(name, value);
    }
    // Only reached for a kind value outside the three cases handled above.
    return {};
}

std::optional<QList<LabelLayout>> StockList::parse(const QByteArray& csv, QString* error)
{
    QString problem;
    int lineNumber = 0;
    // Keeps only the first message, so a later fail call cannot overwrite it.
    const auto fail = [&](const QString& what) {
        if (problem.isEmpty()) problem = what;
        return false;
    };
    const QStringList names = fieldNames();
    QList<LabelLayout> stocks;
    bool headerSeen = false;
    // A trailing newline leaves an empty last piece, which the blank-line check skips.
    for (QString line : QString::fromUtf8(csv).split(u'\n')) {
        // Each failure breaks out of the loop, so lineNumber still points at the bad line when the
        // error is built.
        ++lineNumber;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        bool ok = false;
        const QStringList f = splitRow(line, &ok);
        if (!ok) {
            fail(QStringLiteral("unterminated quotes"));
            break;
        }
        if (!headerSeen) {
            if (f != names) {
                fail(QStringLiteral("the header must name the 18 layout fields in order"));
                break;
            }
            headerSeen = true;
            continue;
        }
        if (f.size() != names.size()) {
            fail(QStringLiteral("%1 fields instead of %2").arg(f.size()).arg(names.size()));
            break;
        }
        LabelLayout s;
        QString problemHere;
        for (qsizetype i = 0; i < f.size() && problemHere.isEmpty(); ++i)
            problemHere = parseField(LayoutFields::all()[size_t(i)], f[i], s);
        if (!problemHere.isEmpty()) {
            fail(problemHere);
            break;
        }
        stocks.append(s);
    }
    // For empty or all-blank input, the line number reported is the count of lines read; a file
    // with only a header succeeds with no stocks.
    if (problem.isEmpty() && !headerSeen) fail(QStringLiteral("no header row"));
    if (!problem.isEmpty()) {
        if (error) *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(problem);
        return std::nullopt;
    }
    return stocks;
}
