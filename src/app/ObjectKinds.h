#pragma once
// Registers every label object kind (stream class and drawing tool) with the design surface.
// Called once at start-up by the program, the tests and the fuzzer.
void registerAllObjectKinds();
