/*
 * Keeps one process-wide printer list, built from the system the first time any static member
 * reaches it, together with the current and default positions and each device's set-up choices.
 * Every static member reads or changes that single State. The positions are either -1 for an empty
 * list or an index into the list, because setEntries, reload and setIndex each check them against
 * its size. createPrinter reads the stored set-up for a device, and takeOver or setDeviceMode
 * store it.
 */
#include "ReportPrinterList.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <map>

namespace {

struct State {
    State()
    {
        // The first call to state() therefore asks the print system for its queues.
        list = ReportPrinterList::systemEntries(&defaultIndex);
        index = defaultIndex;
    }
    std::vector<ReportPrinterList::Entry> list;
    int index = -1;
    int defaultIndex = -1;
    // Set-up choices by device name.
    std::map<QString, ReportPrinterList::DeviceMode> modes;
};

State& state()
{
    // A function-local static is built once, on first use, and C++ makes that construction
    // thread-safe.
    static State s;
    return s;
}

// Linear search by device name: the first match, or -1.
int find(const std::vector<ReportPrinterList::Entry>& list, const QString& device)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].device == device) return int(i);
    return -1;
}

} // namespace

ReportPrinterList::Entry ReportPrinterList::pdfPrinter()
{
    return Entry{QStringLiteral("PDF File"), QStringLiteral("PDF"), QStringLiteral("FILE:"), true};
}

std::vector<ReportPrinterList::Entry> ReportPrinterList::systemEntries(int* defaultIndex)
{
    std::vector<Entry> list;
    // Without a CUPS daemon this is an empty list at once, never a wait.
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        const QString model = info.makeAndModel();
        list.push_back({info.printerName(), model.isEmpty() ? QStringLiteral("CUPS") : model,
                        QStringLiteral("CUPS"), false});
    }
    // The PDF entry is always last, so size() − 1 points at it when no system default is found.
    list.push_back(pdfPrinter());
    if (defaultIndex) {
        // An empty default name skips the search and falls back to the PDF entry.
        const int found = systemDefault.isEmpty() ? -1 : find(list, systemDefault);
        *defaultIndex = found >= 0 ? found : int(list.size()) - 1;
    }
    return list;
}

std::vector<ReportPrinterList::Entry> ReportPrinterList::entries()
{
    return state().list;
}

std::vector<ReportPrinterList::Entry> ReportPrinterList::setEntries(std::vector<Entry> list, int defaultIndex)
{
    State& s = state();
    std::vector<Entry> previous = std::move(s.list);
    s.list = std::move(list);
    // Out of range means index 0; for an empty list both positions become -1 below.
    if (defaultIndex < 0 || defaultIndex >= int(s.list.size())) defaultIndex = 0;
    s.defaultIndex = s.index = s.list.empty() ? -1 : defaultIndex;
    s.modes.clear();
    return previous;
}

void ReportPrinterList::reload()
{
    State& s = state();
    // The current entry is copied before the list is replaced, so its device name can be looked up
    // in the new list; if that queue is gone, the default becomes current.
    const auto was = current();
    s.list = systemEntries(&s.defaultIndex);
    const int kept = was ? find(s.list, was->device) : -1;
    s.index = kept >= 0 ? kept : s.defaultIndex;
}

QStringList ReportPrinterList::names()
{
    QStringList out;
    for (const Entry& e : state().list)
        out << e.device;
    return out;
}

int ReportPrinterList::index()
{
    return state().index;
}

void ReportPrinterList::setIndex(int value)
{
    if (value >= 0 && value < int(state().list.size())) state().index = value;
}

std::optional<ReportPrinterList::Entry> ReportPrinterList::current()
{
    const int i = state().index;
    if (i < 0 || i >= int(state().list.size())) return std::nullopt;
    return state().list[size_t(i)];
}

int ReportPrinterList::defaultIndex()
{
    return state().defaultIndex;
}

bool ReportPrinterList::printerAvailable()
{
    const State& s = state();
    return !s.list.empty() && s.defaultIndex >= 0 && s.defaultIndex < int(s.list.size());
}

ReportPrinterList::DeviceMode ReportPrinterList::deviceMode(const Entry& entry)
{
    const auto& modes = state().modes;
    const auto it = modes.find(entry.device);
    // A device never set up gets an empty DeviceMode, and createPrinter then leaves the printer's
    // own paper and orientation.
    return it == modes.end() ? DeviceMode{} : it->second;
}

void ReportPrinterList::setDeviceMode(const Entry& entry, const DeviceMode& mode)
{
    state().modes[entry.device] = mode;
}

void ReportPrinterList::takeOver(const Entry& entry, const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    // Both fields are filled, so from now on every job on this device overrides its defaults.
    setDeviceMode(entry, {layout.pageSize(), layout.orientation()});
}

std::unique_ptr<QPrinter> ReportPrinterList::createPrinter(const Entry& entry)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (entry.pdf)
        printer->setOutputFormat(QPrinter::PdfFormat);
    else
        printer->setPrinterName(entry.device);
    // Comes after construction in HighResolution mode and fixes the resolution at 600 dpi.
    printer->setResolution(600);
    printer->setFullPage(true);
    const DeviceMode mode = deviceMode(entry);
    // A stored size that is not valid is skipped, and the printer keeps its own.
    if (mode.pageSize && mode.pageSize->isValid()) printer->setPageSize(*mode.pageSize);
    if (mode.orientation) printer->setPageOrientation(*mode.orientation);
    return printer;
}
