#include "EffectKinds.h"

#include "TDevezIvozi.h"
#include "TGPCircleText.h"
#include "TGZerizEror.h"
#include "document/ClassRegistry.h"
#include "surface/TGStickwellPanel32.h"

namespace {

// A new circle text returns to the pointer and opens its dialog at once; cancelling it keeps the
// object as drawn, with the default text.
TGStickwellPanel32::KindEntry circleTextKind()
{
    auto entry = TGStickwellPanel32::KindEntry::of<TGPCircleText>();
    entry.registerStreamClass = [] {
        ClassRegistry::instance().add(TGPCircleText::staticMetaObject.className(),
                                      &TGPCircleText::staticMetaObject, &TGPCircleText::ForReading);
    };
    entry.afterAdd = [](TGStickwellPanel32& panel, TGGraphicControl& object) {
        panel.SetPanelState(psPointing);
        static_cast<TGPCircleText&>(object).ShowPropertiesDialog();
    };
    entry.propertiesDialog = [](TGGraphicControl& object) {
        return static_cast<TGPCircleText&>(object).ShowPropertiesDialog();
    };
    return entry;
}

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

// A new special-effect text returns to the pointer and opens its dialog at once; cancelling it
// keeps the object as drawn, with the default gradient-filled "Text".
TGStickwellPanel32::KindEntry zerizErorKind()
{
    auto entry = TGStickwellPanel32::KindEntry::of<TGZerizEror>();
    entry.specialEffect = true;
    entry.registerStreamClass = [] {
        ClassRegistry::instance().add(TGZerizEror::staticMetaObject.className(),
                                      &TGZerizEror::staticMetaObject, &TGZerizEror::ForReading);
    };
    entry.afterAdd = [](TGStickwellPanel32& panel, TGGraphicControl& object) {
        panel.SetPanelState(psPointing);
        static_cast<TGZerizEror&>(object).ShowPropertiesDialog();
    };
    entry.propertiesDialog = [](TGGraphicControl& object) {
        return static_cast<TGZerizEror&>(object).ShowPropertiesDialog();
    };
    return entry;
}

} // namespace

void registerEffectObjectKinds()
{
    TGStickwellPanel32::registerKind(psDevezIvozi, devezIvoziKind());
    TGStickwellPanel32::registerKind(psCircleText, circleTextKind());
    TGStickwellPanel32::registerKind(psZerizEror, zerizErorKind());
}
