#pragma once
// The printers a job can go to and the one in use, for the whole program. For now the list holds
// the PDF printer only (CUPS queues join it later); tests replace the list, an empty one meaning
// that no printer is installed.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

class ReportPrinterList {
  public:
    struct Entry {
        QString device;
        QString driver;
        QString port;
        bool pdf = true; // writes a PDF file instead of going to a queue
    };

    static std::vector<Entry> entries();
    // Installs another list and returns the previous one; the first printer becomes current.
    static std::vector<Entry> setEntries(std::vector<Entry> list);
    static QStringList names();
    // -1 when there is no printer.
    static int index();
    // Out of range is ignored.
    static void setIndex(int value);
    static std::optional<Entry> current();
    // A printer for the entry, high resolution at 600 dpi over the full sheet, so that a position
    // is measured from the paper's corner. The PDF printer still needs its output file.
    static std::unique_ptr<QPrinter> createPrinter(const Entry& entry);

    static Entry pdfPrinter();
};
