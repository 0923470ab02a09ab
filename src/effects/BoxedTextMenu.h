#pragma once
// The menu entries the text effects share after their base's: "Font", "Transparent", "Background
// Color", "Border" and "Properties". T offers ChooseFont, ShowPropertiesDialog, the background's
// ControlTransparent and BGColor and the BorderStyle of its own bsNone and bsSingle, each with its
// setter; the ticks follow the object each time the menu opens.
#include "surface/CommonDialogs.h"
#include "surface/TGGraphicControl.h"

#include <QMenu>

template <class T> void addBoxedTextEntries(T& object, QMenu& m)
{
    m.addAction(QStringLiteral("Font"), &object, [&object] { object.ChooseFont(); });
    // The transparency is part of the design: its change is saved and undone like the others.
    object.addTicked(
        m, QStringLiteral("Transparent"),
        [&object] {
            object.SetControlTransparent(!object.ControlTransparent());
            object.NotifyChanged();
        },
        [&object] { return object.ControlTransparent(); });
    m.addAction(QStringLiteral("Background Color"), &object, [&object] {
        if (const auto color = sw::chooseColor(object.BGColor())) {
            object.SetBGColor(*color);
            object.NotifyChanged();
            object.SetControlTransparent(false);
            object.Invalidate();
        }
    });
    object.addTicked(
        m, QStringLiteral("Border"),
        [&object] { object.SetBorderStyle(object.BorderStyle() == T::bsSingle ? T::bsNone : T::bsSingle); },
        [&object] { return object.BorderStyle() == T::bsSingle; });
    m.addAction(QStringLiteral("Properties"), &object, [&object] { object.ShowPropertiesDialog(); });
}
