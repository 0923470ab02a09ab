#pragma once
// Puts one drawing (a one-page PDF) into a job's PDF as a form XObject drawn at given places on
// given pages. Plain standard C++ on purpose: qpdf's headers need a language mode of their own with
// some compilers, so this file is built apart from the rest (see CMakeLists.txt).
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pdfform {

// The drawing's file holds no single page, or the job's file fewer pages than placed on.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Offsets in PDF points (x right, y up) of each placement, per page from the first.
using Placements = std::vector<std::vector<std::pair<double, double>>>;

// Reads both files from memory (names only label messages) and writes the composed file to
// `outPath`. Throws Unusable, or std::exception with qpdf's reason.
void compose(const std::string& drawing, const std::string& drawingName, const std::string& sheets,
             const std::string& sheetsName, const Placements& placements, const std::string& outPath);

} // namespace pdfform
