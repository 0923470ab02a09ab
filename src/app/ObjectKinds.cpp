/*
 * Registers the label and effect object kinds, once; a static flag makes repeated calls do
 * nothing.
 */
#include "ObjectKinds.h"

#include "effects/EffectKinds.h"
#include "objects/ObjectKinds.h"

void registerAllObjectKinds()
{
    static bool done = false;
    if (done) return;
    done = true;
    registerLabelObjectKinds();
    registerEffectObjectKinds();
}
