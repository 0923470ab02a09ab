// Build step: turns the label stock list (CSV) into the program's built-in template catalogue.
// Usage: make_catalogue STOCKS.csv OUT/SWTPL.dat
#include "StockList.h"
#include "document/TemplateCatalogue.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

// Returns 2 for wrong usage and 1 when the input cannot be read, fails to parse, or the output
// cannot be written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_catalogue STOCKS.csv OUT/SWTPL.dat\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString outName = QString::fromLocal8Bit(argv[2]);
    QFile csv(in);
    if (!csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_catalogue: cannot read %s\n", argv[1]);
        return 1;
    }
    QString error;
    const auto stocks = StockList::parse(csv.readAll(), &error);
    if (!stocks) {
        // The parse error already contains its line number, so it is printed after the input path.
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    // QSaveFile writes to a temporary file, and only commit replaces the target, so a failed write
    // leaves any existing catalogue untouched.
    QSaveFile out(outName);
    const QByteArray bytes = TemplateCatalogue::encode(*stocks);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "make_catalogue: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
