#include "EffectKinds.h"

#include "surface/TGStickwellPanel32.h"

void registerEffectObjectKinds() {}
