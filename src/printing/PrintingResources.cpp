/*
 * Registers the preview resources once, on the first call only.
 */
#include "PrintingResources.h"

#include <QtGlobal>

void registerPrintingResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(preview);
        return true;
    }();
    (void)done;
}
