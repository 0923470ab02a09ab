/*
 * Keeps one printer list and current index for the whole program, and makes a QPrinter for an
 * entry: the PDF entry writes a PDF file, any other prints to the queue named by its device.
 */
#include "ReportPrinterList.h"

#include <QPrinter>

namespace {

struct State {
    // Starts with the PDF printer alone, current at index 0.
    std::vector<ReportPrinterList::Entry> list{ReportPrinterList::pdfPrinter()};
    int index = 0;
};

State& state()
{
    // Built on first use and shared by every caller.
    static State s;
    return s;
}

} // namespace

ReportPrinterList::Entry ReportPrinterList::pdfPrinter()
{
    return Entry{QStringLiteral("PDF File"), QStringLiteral("PDF"), QStringLiteral("FILE:"), true};
}

std::vector<ReportPrinterList::Entry> ReportPrinterList::entries()
{
    return state().list;
}

std::vector<ReportPrinterList::Entry> ReportPrinterList::setEntries(std::vector<Entry> list)
{
    std::vector<Entry> previous = std::move(state().list);
    state().list = std::move(list);
    // An empty list makes the index -1, so current() then returns nothing.
    state().index = state().list.empty() ? -1 : 0;
    return previous;
}

QStringList ReportPrinterList::names()
{
    QStringList out;
    // The device names in list order, e.g. "PDF File" for the PDF printer.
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
    // Nothing when the index lies outside the list, as after an empty list was installed.
    if (i < 0 || i >= int(state().list.size())) return std::nullopt;
    return state().list[size_t(i)];
}

std::unique_ptr<QPrinter> ReportPrinterList::createPrinter(const Entry& entry)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (entry.pdf)
        printer->setOutputFormat(QPrinter::PdfFormat);
    else
        printer->setPrinterName(entry.device);
    printer->setResolution(600);
    printer->setFullPage(true);
    return printer;
}
