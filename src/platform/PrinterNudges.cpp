/*
 * One program-wide set of nudges, created on first call and shared by every caller.
 */
#include "PrinterNudges.h"

namespace sw {

PrinterNudges& printerNudges()
{
    static PrinterNudges values;
    return values;
}

} // namespace sw
