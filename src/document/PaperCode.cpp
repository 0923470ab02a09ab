/*
 * Holds the fixed table of paper sizes in inches and finds a code by exact, case-sensitive
 * comparison, returning a copy of the entry or nothing.
 */
#include "PaperCode.h"

#include <array>

namespace {
// Landscape entries swap the width and height of their portrait entries.
constexpr std::array<PaperInfo, 5> papers{{
    {"LTR", "Paper Size: Letter", 8.5, 11.0, false},
    {"LTRL", "Paper Size: Letter Landscape", 11.0, 8.5, true},
    {"A4", "Paper Size: A4", 8.27, 11.69, false},
    {"A4L", "Paper Size: A4 Landscape", 11.69, 8.27, true},
    {"A5", "Paper Size: A5", 5.82, 8.27, false},
}};
} // namespace

std::optional<PaperInfo> findPaper(const QString& code)
{
    for (const auto& p : papers)
        if (code == QLatin1String(p.code)) return p;
    return std::nullopt;
}
