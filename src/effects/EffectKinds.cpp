#include "EffectKinds.h"

#include "TDevezIvozi.h"
#include "surface/TGStickwellPanel32.h"

namespace {

// A new shape returns to the pointer and opens its properties dialog at once; cancelling leaves
// the default star with its red-to-blue gradient.
TGStickwellPanel32::KindEntry devezIvoziKind()
{
    auto entry = TGStickwellPanel32::KindEntry::of<TDevezIvozi>();
    entry.specialEffect = true;
    entry.propertiesDialog = [](TGGraphicControl& object) {
        return static_cast<TDevezIvozi&>(object).ShowPropertiesDialog();
    };
    entry.afterAdd = [](TGStickwellPanel32& panel, TGGraphicControl& object) {
        panel.SetPanelState(psPointing);
        static_cast<TDevezIvozi&>(object).ShowPropertiesDialog();
    };
    return entry;
}

} // namespace

void registerEffectObjectKinds()
{
    TGStickwellPanel32::registerKind(psDevezIvozi, devezIvoziKind());
}
