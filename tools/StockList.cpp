#include "StockList.h"

#include <QStringList>

QStringList StockList::fieldNames()
{
    return {"TemplateName", "LabelHeight",     "LabelWidth",      "LabelsAcross",  "LabelsDown",
            "TopMargin",    "LeftMargin",      "HorizontalPitch", "VerticalPitch", "PageWidth",
            "PageHeight",   "RightHalfOffset", "LowerHalfOffset", "PrinterType",   "PaperCode",
            "ShapeCode",    "Category",        "ArtName"};
}

// Comma-separated, with optional double quotes around a field ("" inside quotes is one quote).
QStringList StockList::splitRow(const QString& line, bool* ok)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    *ok = true;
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
    fields.append(field);
    if (quoted) *ok = false;
    return fields;
}

std::optional<QList<LabelLayout>> StockList::parse(const QByteArray& csv, QString* error)
{
    QString problem;
    int lineNumber = 0;
    const auto fail = [&](const QString& what) {
        if (problem.isEmpty()) problem = what;
        return false;
    };
    const QStringList names = fieldNames();
    QList<LabelLayout> stocks;
    bool headerSeen = false;
    for (QString line : QString::fromUtf8(csv).split(u'\n')) {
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
        const auto text = [&](int i, QString& into, int max) {
            into = f[i];
            return into.size() <= max ||
                   fail(QStringLiteral("%1 is longer than %2 characters").arg(names[i]).arg(max));
        };
        const auto number = [&](int i, double& into) {
            bool good = false;
            into = f[i].trimmed().toDouble(&good);
            return good || fail(QStringLiteral("%1 is not a number: \"%2\"").arg(names[i], f[i]));
        };
        const auto integer = [&](int i, int32_t& into) {
            bool good = false;
            into = f[i].trimmed().toInt(&good);
            return good || fail(QStringLiteral("%1 is not a whole number: \"%2\"").arg(names[i], f[i]));
        };
        LabelLayout s;
        const bool good = text(0, s.TemplateName, LabelLayout::TemplateNameMax) && number(1, s.LabelHeight) &&
                          number(2, s.LabelWidth) && integer(3, s.LabelsAcross) && integer(4, s.LabelsDown) &&
                          number(5, s.TopMargin) && number(6, s.LeftMargin) && number(7, s.HorizontalPitch) &&
                          number(8, s.VerticalPitch) && number(9, s.PageWidth) && number(10, s.PageHeight) &&
                          number(11, s.RightHalfOffset) && number(12, s.LowerHalfOffset) &&
                          text(13, s.PrinterType, LabelLayout::PrinterTypeMax) &&
                          text(14, s.PaperCode, LabelLayout::PaperCodeMax) &&
                          text(15, s.ShapeCode, LabelLayout::ShapeCodeMax) &&
                          text(16, s.Category, LabelLayout::CategoryMax) &&
                          text(17, s.ArtName, LabelLayout::ArtNameMax);
        if (!good) break;
        stocks.append(s);
    }
    if (problem.isEmpty() && !headerSeen) fail(QStringLiteral("no header row"));
    if (!problem.isEmpty()) {
        if (error) *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(problem);
        return std::nullopt;
    }
    return stocks;
}
