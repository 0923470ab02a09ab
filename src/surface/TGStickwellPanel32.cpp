/*
 * Keeps a process-wide registry of object kinds, one optional entry per panel state, and uses it
 * to create, classify and query objects. registerKind fills a slot (never the pointing state),
 * kind looks a slot up, and kindOf walks an object's class chain to its closest registered class.
 * CreateObject builds an object for the current panel state, sets it up through the entry's
 * callbacks and hands it to the panel.
 */
#include "TGStickwellPanel32.h"

#include "TGGraphicControl.h"
#include "platform/ScreenCursor.h"

#include <array>
#include <optional>

namespace {
std::array<std::optional<TGStickwellPanel32::KindEntry>, PanelStateCount>& kinds()
{
    // A function-local static is initialised on first call, so registrations from other static
    // initialisers find the table ready.
    static std::array<std::optional<TGStickwellPanel32::KindEntry>, PanelStateCount> table;
    return table;
}
} // namespace

TGStickwellPanel32::TGStickwellPanel32(QWidget* parent) : TGBasePanel(parent) {}

void TGStickwellPanel32::registerKind(TLPanelState state, KindEntry entry)
{
    // Re-registering a state replaces its entry.
    if (state <= psPointing || state >= PanelStateCount) return;
    if (entry.registerStreamClass) entry.registerStreamClass();
    kinds()[state] = std::move(entry);
}

const TGStickwellPanel32::KindEntry* TGStickwellPanel32::kind(TLPanelState state)
{
    if (state < 0 || state >= PanelStateCount || !kinds()[state]) return nullptr;
    return &*kinds()[state];
}

const TGStickwellPanel32::KindEntry* TGStickwellPanel32::kindOf(const TGGraphicControl& object)
{
    const KindEntry* best = nullptr;
    // The most derived class is tried first: for B derived from A, both registered, B's entry is
    // returned.
    for (const QMetaObject* m = object.metaObject(); m && !best; m = m->superClass())
        for (const auto& entry : kinds())
            if (entry && entry->metaObject == m) {
                best = &*entry;
                break;
            }
    return best;
}

void TGStickwellPanel32::SetPanelState(TLPanelState state)
{
    // Setting the state it already has does nothing, including no cursor change.
    if (state == panelState) return;
    panelState = state;
    setPointing(state == psPointing);
    sw::setScreenCursor(state == psPointing ? sw::crDefault : sw::crDrag);
}

void TGStickwellPanel32::CreateObject(const QRect& r)
{
    QRect box = r;
    // Undersized drags get a default size: a 10x5 rectangle becomes 50x15 at the same corner.
    if (box.width() < 25) box.setWidth(50);
    if (box.height() < 15) box.setHeight(15);
    const KindEntry* entry = kind(panelState);
    if (!entry || !entry->create) return;
    std::unique_ptr<TGGraphicControl> created = entry->create();
    if (!created) return;
    created->Loaded();
    if (entry->setUp) entry->setUp(*this, *created);
    TGGraphicControl* object = created.release(); // the panel owns it from here
    AddObject(object, box);
    if (entry->afterAdd) entry->afterAdd(*this, *object);
}

// True as soon as any object inherits the class of any special-effect kind.
bool TGStickwellPanel32::HasSpecialEffectObjects() const
{
    for (const auto& entry : kinds()) {
        if (!entry || !entry->specialEffect || !entry->metaObject) continue;
        for (const TGGraphicControl* o : Objects())
            if (o->metaObject()->inherits(entry->metaObject)) return true;
    }
    return false;
}
