#pragma once
// Registers the ordinary label object kinds with the design panel: the drawing tool's entry and
// the stream class of each. Kinds added later extend this one function. Safe to call again.
void registerLabelObjectKinds();
