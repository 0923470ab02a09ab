#pragma once
// The design panel of the program: the base panel plus the current tool (`PanelState`) and the
// creation of the tool's object from the rectangle the user dragged out. The panel knows no
// object kind: each kind registers an entry for its tool (which also registers its stream class,
// so label files can name it) from its own folder, once at start-up.
#include "PanelState.h"
#include "TGBasePanel.h"
#include "document/ClassRegistry.h"

#include <functional>
#include <memory>

class TGStickwellPanel32 : public TGBasePanel {
    Q_OBJECT
public:
    // What a drawing tool creates and what happens around the creation.
    struct KindEntry {
        // The class created; objects of it or of a class derived from it count as this kind.
        const QMetaObject* metaObject = nullptr;
        // Constructs the object, with anything its menu depends on already set.
        std::function<std::unique_ptr<TGGraphicControl>()> create;
        // After the object's Loaded, before it is placed (e.g. a text takes the panel's font).
        std::function<void(TGStickwellPanel32&, TGGraphicControl&)> setUp;
        // After it is placed (e.g. back to pointing and open the kind's dialog).
        std::function<void(TGStickwellPanel32&, TGGraphicControl&)> afterAdd;
        // Gradient, texture and shadow shapes and special-effect text (HasSpecialEffectObjects).
        bool specialEffect = false;
        // The kind's own dialogs, where it has them (its properties; the 3-D text effects); each
        // returns true when it changed the object. The dialogs live with the kinds, above this folder.
        std::function<bool(TGGraphicControl&)> propertiesDialog;
        std::function<bool(TGGraphicControl&)> effectsDialog;

        // Registers the class with the stream classes; runs when the entry is registered.
        void (*registerStreamClass)() = nullptr;

        // An entry for class T that creates a plain T.
        template <class T> static KindEntry of()
        {
            KindEntry e;
            e.metaObject = &T::staticMetaObject;
            e.create = [] { return std::make_unique<T>(); };
            e.registerStreamClass = [] { ClassRegistry::instance().registerClass<T>(); };
            return e;
        }
    };

    explicit TGStickwellPanel32(QWidget* parent = nullptr);

    // Replaces the tool's entry (and registers the class for label files).
    static void registerKind(TLPanelState state, KindEntry entry);
    // The entry of the kind the object is (its own class, else the nearest registered base).
    static const KindEntry* kindOf(const TGGraphicControl& object);
    // The tool's entry; nothing for a tool whose kind does not exist yet.
    static const KindEntry* kind(TLPanelState state);

    TLPanelState PanelState() const { return panelState; }
    void SetPanelState(TLPanelState state);

    // Creates the object of the current tool in R (at least 50 x 15 when R is smaller than 25 x 15).
    void CreateObject(const QRect& r) override;
    // True if any object is a special-effect shape or special-effect text.
    bool HasSpecialEffectObjects() const override;

private:
    TLPanelState panelState = psPointing;
};
