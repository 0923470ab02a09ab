#pragma once
// Whether printing can go anywhere at all: at least one printer and a default one. There is always
// the PDF printer, so the real check answers yes; tests (and the printing engine, once it keeps the
// printer list) install their own.
#include <functional>

namespace sw {

using PrinterCheck = std::function<bool()>;

bool printerAvailable();
// Installs a check and returns the previous one; an empty check restores the built-in one.
PrinterCheck setPrinterCheck(PrinterCheck check);

} // namespace sw
