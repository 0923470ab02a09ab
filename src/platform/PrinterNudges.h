#pragma once
// The four printer nudges, program-wide: corrections in 1/32 inch (-8..8 from the fine-tuning
// dialog; a hand-edited SW.INI may hold others) that printing adds to the layout's top margin,
// left margin, vertical pitch and horizontal pitch. The preferences hold them; whoever prints is
// given them.
#include <cstdint>

namespace sw {

struct PrinterNudges {
    static constexpr int32_t Minimum = -8, Maximum = 8;
    static constexpr double InchesPerStep = 1.0 / 32.0;

    int32_t TopMargin = 0;
    int32_t LeftMargin = 0;
    int32_t VerticalSpacing = 0;
    int32_t HorizontalSpacing = 0;

    bool operator==(const PrinterNudges&) const = default;
};

} // namespace sw
