#pragma once
// Registers the effect object kinds (shapes with surfaces, special-effect text, text on a circle)
// with the design panel: the drawing tool's entry and the stream class of each. Safe to call again.
void registerEffectObjectKinds();
