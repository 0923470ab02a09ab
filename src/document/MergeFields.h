#pragma once
// Merge fields in the text of any object: <<Name>> stands for the value of the data file's column
// Name (case and surrounding blanks do not matter). A marker's name holds no '<', '>' or line
// break and is not empty; further '<' before a marker and '>' after it stay as typed, so
// "<<<Name>>>" shows the value in angle brackets, and "<<>>" or an unclosed "<<Name" is plain text.
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

class MergeRecord;

namespace mergefields {

// The names of the markers in `text`, in order, each once (compared as the columns are).
QStringList Names(const QString& text);

// `text` with every marker replaced by the record's value; a column the record's file lacks gives
// an empty value. A line (of several) that is empty after merging but was not before is left out, so an
// address block with an empty optional line closes up.
QString Merged(const QString& text, const MergeRecord& record);
// The same for text held as a list of lines; at most `maxLines` lines are made.
QStringList MergedLines(const QStringList& lines, const MergeRecord& record,
                        qsizetype maxLines = std::numeric_limits<qsizetype>::max());

// For text inside a markup such as RTF: every marker replaced by the record's value as `escape`
// writes it in that markup; no line is left out, as the markup's lines are not the text's.
QString MergedMarkup(const QString& text, const MergeRecord& record,
                     const std::function<QString(const QString&)>& escape);

} // namespace mergefields
