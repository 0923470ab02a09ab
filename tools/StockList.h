#pragma once
// The label stock list (data/stocks.csv): a header row naming the 18 layout fields in their
// order, then one stock per row, lengths in inches. The catalogue generator turns it into the
// built-in SWTPL.dat, and the tests compare that catalogue with it.
#include "document/LabelLayout.h"
#include "document/LayoutFields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class StockList {
public:
    // Nothing, with a message naming the line, when a row is malformed: a wrong number of fields,
    // a number that does not parse, or a text longer than its field holds.
    static std::optional<QList<LabelLayout>> parse(const QByteArray& csv, QString* error);
    static QStringList fieldNames();

private:
    static QStringList splitRow(const QString& line, bool* ok);
    static QString parseField(const LayoutFields::Field& field, const QString& value, LabelLayout& into);
};
