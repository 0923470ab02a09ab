/*
 * Registers the compiled-in glyph resources once per process, however often called.
 */
#include "AppResources.h"

#include <QtGlobal>

void initAppResources()
{
    // A function-local static is initialized only once, even across threads.
    static const bool done = [] {
        Q_INIT_RESOURCE(glyphs);
        return true;
    }();
    (void)done;
}
