/*
 * Finds <<Name>> markers with a single scanner, walk, which passes plain runs and marker names to
 * callbacks in order. Names collects the names, and the merge functions rebuild the text with each
 * marker replaced by the record's value. MergedLines also drops lines that merging emptied and
 * splits values that hold line breaks; Merged picks the single-line or the many-line path.
 */
#include "MergeFields.h"

#include "MergeRecord.h"

#include <functional>

namespace mergefields {
namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Calls `literal` for each run of plain text and `marker` for each marker's name, in order.
void walk(const QString& text, const std::function<void(QStringView)>& literal,
          const std::function<void(const QString&)>& marker)
{
    const qsizetype n = text.size();
    qsizetype plain = 0, i = 0;
    // The loop stops one character short, because opening a marker takes two characters.
    while (i + 1 < n) {
        if (text[i] != QLatin1Char('<') || text[i + 1] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        // The last two of a run of '<' open the marker.
        qsizetype open = i;
        // Example: in "<<<Name>>>" the opening pair moves from 0 to 1, so the first '<' stays
        // plain text and the name starts at 3.
        while (open + 2 < n && text[open + 2] == QLatin1Char('<'))
            ++open;
        qsizetype close = open + 2;
        // The name ends at '>', at another '<' or at a line break, since a name may hold none of
        // them.
        while (close < n && text[close] != QLatin1Char('>') && text[close] != QLatin1Char('<') &&
               !isLineBreak(text[close]))
            ++close;
        const bool closed =
            close + 1 < n && text[close] == QLatin1Char('>') && text[close + 1] == QLatin1Char('>');
        const QString name = text.mid(open + 2, close - open - 2).trimmed();
        if (!closed || name.isEmpty()) {
            // A rejected candidate resumes one past its opening, so its second '<' can start a new
            // marker; in "<<a<<b>>" the marker b is found and "<<a" stays plain.
            i = open + 1;
            continue;
        }
        // The plain run spans from the end of the last marker to the opening pair, including the
        // leading '<' of a longer run.
        literal(QStringView(text).mid(plain, open - plain));
        marker(name);
        plain = i = close + 2;
    }
    // The rest after the last marker is always passed on, even when it is empty.
    literal(QStringView(text).mid(plain));
}

} // namespace

QStringList Names(const QString& text)
{
    QStringList names, keys;
    walk(
        text, [](QStringView) {},
        [&](const QString& name) {
            // The name is case-folded without trimming, because walk has already trimmed it.
            const QString key = name.toCaseFolded();
            if (keys.contains(key)) return;
            keys << key;
            names << name;
        });
    return names;
}

namespace {

QString mergedLine(const QString& line, const MergeRecord& record)
{
    QString out;
    out.reserve(line.size());
    walk(
        line, [&](QStringView plain) { out += plain; },
        [&](const QString& name) { out += record.Value(name).value_or(QString()); });
    return out;
}

} // namespace

QStringList MergedLines(const QStringList& lines, const MergeRecord& record, qsizetype maxLines)
{
    QStringList kept;
    for (const QString& line : lines) {
        // Merging stops once the limit is reached; a split below can overshoot, and the resize at
        // the end cuts it back.
        if (kept.size() >= maxLines) break;
        // A line without "<<" is kept as it is, even when it is empty.
        if (!line.contains(QLatin1String("<<"))) {
            kept << line;
            continue;
        }
        const QString out = mergedLine(line, record);
        // A line that held only markers with empty values is dropped; a line that was already
        // blank stays.
        if (out.trimmed().isEmpty() && !line.trimmed().isEmpty()) continue;
        // A value with line breaks (quoted in the data file) makes lines of its own.
        kept << out.split(QLatin1Char('\n'));
    }
    if (kept.size() > maxLines) kept.resize(maxLines);
    return kept;
}

QString MergedMarkup(const QString& text, const MergeRecord& record,
                     const std::function<QString(const QString&)>& escape)
{
    if (!text.contains(QLatin1String("<<"))) return text;
    QString out;
    out.reserve(text.size());
    walk(
        text, [&](QStringView plain) { out += plain; },
        [&](const QString& name) { out += escape(record.Value(name).value_or(QString())); });
    return out;
}

QString Merged(const QString& text, const MergeRecord& record)
{
    if (!text.contains(QLatin1String("<<"))) return text;
    // A single line never goes through MergedLines, so it is kept even when merging empties it.
    if (!text.contains(QLatin1Char('\n'))) return mergedLine(text, record);
    return MergedLines(text.split(QLatin1Char('\n')), record).join(QLatin1Char('\n'));
}

} // namespace mergefields
