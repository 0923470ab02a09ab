#include "ObjectKinds.h"

#include "document/ClassRegistry.h"
#include "objects/ObjectKinds.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGPLabel.h"

void registerAllObjectKinds()
{
    static bool done = false;
    if (done) return;
    done = true;
    registerLabelObjectKinds();
    // Files holding texts and counters must read (and print from the command line) even before
    // the drawing tools of these kinds are registered; registering a class twice is harmless.
    ClassRegistry::instance().registerClass<TGPLabel>();
    ClassRegistry::instance().registerClass<TGCounterLabel>();
}
