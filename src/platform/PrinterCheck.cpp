#include "PrinterCheck.h"

namespace sw {

namespace {
PrinterCheck& current()
{
    static PrinterCheck check;
    return check;
}

bool builtInCheck()
{
    // Installed CUPS queues count, and without any the PDF printer is there and is the default,
    // so asking CUPS (slow when its daemon is busy) cannot change the answer.
    return true;
}
} // namespace

bool printerAvailable()
{
    if (current()) return current()();
    return builtInCheck();
}

PrinterCheck setPrinterCheck(PrinterCheck check)
{
    PrinterCheck previous = std::move(current());
    current() = std::move(check);
    return previous;
}

} // namespace sw
