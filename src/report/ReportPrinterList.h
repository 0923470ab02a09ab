#pragma once
// The printers a job can go to and the one in use, for the whole program: the installed CUPS
// queues (as Qt's print support sees them) followed by the PDF printer, which writes a file and is
// always there. The system's default queue starts as current, else the PDF printer. Each printer
// keeps the paper and orientation its set-up dialog chose, for every later job on it. Tests
// replace the list; an empty one means that no printer is installed.
#include <QPageLayout>
#include <QPageSize>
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

    // What the printer set-up dialog changes: nothing chosen means the printer's own default.
    struct DeviceMode {
        std::optional<QPageSize> pageSize;
        std::optional<QPageLayout::Orientation> orientation;
    };

    static std::vector<Entry> entries();
    // Installs another list and returns the previous one; the entry at defaultIndex becomes the
    // default and current printer (the first when out of range). Set-up choices are forgotten.
    static std::vector<Entry> setEntries(std::vector<Entry> list, int defaultIndex = 0);
    // Reads the installed queues again, keeping the current printer (by name) and set-up choices.
    static void reload();
    // The installed queues and the PDF printer, with the position of the system's default.
    static std::vector<Entry> systemEntries(int* defaultIndex = nullptr);

    static QStringList names();
    // -1 when there is no printer.
    static int index();
    // Out of range is ignored.
    static void setIndex(int value);
    static std::optional<Entry> current();
    // -1 when there is no printer.
    static int defaultIndex();
    // The start-up check: at least one printer and a default one.
    static bool printerAvailable();

    static DeviceMode deviceMode(const Entry& entry);
    static void setDeviceMode(const Entry& entry, const DeviceMode& mode);
    // Keeps the paper and orientation a set-up dialog left on the printer.
    static void takeOver(const Entry& entry, const QPrinter& printer);

    // A printer for the entry with its set-up choices, high resolution at 600 dpi over the full
    // sheet, so that a position is measured from the paper's corner. The PDF printer still needs
    // its output file.
    static std::unique_ptr<QPrinter> createPrinter(const Entry& entry);

    static Entry pdfPrinter();
};
