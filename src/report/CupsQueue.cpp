/*
 * Loads the CUPS library at run time and hands it a finished print file with options taken from a
 * QPrinter. optionsFor turns the printer's page layout, copy count and duplex setting into CUPS
 * option name/value pairs. submit copies those pairs into the library's option records, drops any
 * instance part of the queue name, and calls cupsPrintFile. A refusal becomes ReportError carrying
 * cupsLastErrorString's text. The library handle is resolved once per process and shared by every
 * function lookup.
 */
#include "CupsQueue.h"

#include "ReportError.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QStringView>
#include <dlfcn.h>
#include <vector>

namespace {

// The CUPS library's option record and the two functions used, as its interface has defined them
// since its first version.
struct cups_option_t {
    char* name;
    char* value;
};
using PrintFileFn = int (*)(const char* name, const char* filename, const char* title, int numOptions,
                            cups_option_t* options);
using LastErrorFn = const char* (*)();

void* cupsLibrary()
{
    static void* handle = [] {
        // RTLD_NOLOAD yields a handle only when the library is already in the process, as after
        // Qt's print support loaded it; otherwise the second call loads it. If both fail the
        // handle stays null for the whole run.
        void* h = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
        return h ? h : dlopen("libcups.so.2", RTLD_NOW);
    }();
    return handle;
}

template <class Fn> Fn cupsFunction(const char* name)
{
    void* library = cupsLibrary();
    // Null when the library or the symbol is missing, so each caller must test the result before
    // calling it.
    return library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
}

} // namespace

CupsQueue::Options CupsQueue::optionsFor(const QPrinter& printer)
{
    Options options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) {
        options.append({name, value});
    };
    const QPageLayout layout = printer.pageLayout();
    // The paper is sent as Qt's key for the page size.
    add("media", layout.pageSize().key().toLocal8Bit());
    // One copy is the default, so the option is sent only for two or more.
    if (printer.copyCount() > 1) add("copies", QByteArray::number(printer.copyCount()));
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    // Automatic duplex picks the binding edge from the orientation: portrait binds on the long
    // edge, landscape on the short edge.
    case QPrinter::DuplexAuto:
        add("sides",
            layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    // CUPS takes landscape as an option with an empty value.
    if (layout.orientation() == QPageLayout::Landscape) add("landscape", "");
    return options;
}

int CupsQueue::submit(const QString& queue, const QString& fileName, const QString& title,
                      const Options& options)
{
    const auto printFile = cupsFunction<PrintFileFn>("cupsPrintFile");
    if (!printFile)
        throw ReportError(QStringLiteral("The printer ") + queue + QStringLiteral(" cannot be reached."));
    // The records hold raw pointers into these byte arrays, so this copy must stay alive until
    // cupsPrintFile returns.
    Options kept = options; // the library takes non-const text
    std::vector<cups_option_t> records;
    for (auto& option : kept)
        records.push_back({option.first.data(), option.second.data()});
    // A queue instance ("queue/instance") is sent to the queue itself.
    const QByteArray name = QStringView(queue).split(u'/').value(0).toLocal8Bit();
    const int job =
        printFile(name.constData(), QFile::encodeName(fileName).constData(), title.toLocal8Bit().constData(),
                  int(records.size()), records.empty() ? nullptr : records.data());
    // A positive number is the accepted job's id; zero means the spooler refused the file.
    if (job > 0) return job;
    const auto lastError = cupsFunction<LastErrorFn>("cupsLastErrorString");
    // The reason stays empty when the error function is missing or returns null; the message then
    // ends with a full stop instead of ": reason".
    const QString reason = lastError && lastError() ? QString::fromLocal8Bit(lastError()) : QString();
    throw ReportError(QStringLiteral("The printer ") + queue + QStringLiteral(" did not take the job") +
                      (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason));
}
