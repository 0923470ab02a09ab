#include "ObjectKinds.h"

void registerAllObjectKinds()
{
    static bool done = false;
    if (done) return;
    done = true;
}
