/*
 * Expands a status pattern by scanning left to right: each "%" that has a following character is
 * replaced, together with that character, by a value from ReportStatusValues; everything else is
 * copied unchanged.
 */
#include "ReportStatusFormat.h"

namespace {

QString expandOne(QChar code, const ReportStatusValues& v)
{
    if (code == QLatin1Char('%')) return QStringLiteral("%");
    if (code >= QLatin1Char('0') && code <= QLatin1Char('9')) {
        // A digit picks a line: "%3" is lines[3], and an empty string when there are fewer lines.
        const int line = code.unicode() - '0';
        return line < v.lines.size() ? v.lines.at(line) : QString();
    }
    switch (code.toUpper().unicode()) {
    case 'P':
        return QString::number(v.page);
    case 'F':
        return QString::number(v.firstPage);
    case 'L':
        return QString::number(v.lastPage);
    case 'D':
        return v.device;
    case 'R':
        return v.driver;
    case 'T':
        return v.port;
    default:
        // An unknown code shows itself in upper case: "%q" gives "<ERROR-%Q>".
        return QStringLiteral("<ERROR-%") + code.toUpper() + QLatin1Char('>');
    }
}

} // namespace

QString expandStatusFormat(const QString& format, const ReportStatusValues& values)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size()) {
            out += expandOne(format.at(i + 1), values);
            // Skips the code character, so "%%P" gives "%" and then a literal "P", that is "%P".
            ++i;
        } else {
            out += format.at(i);
        }
    }
    return out;
}
