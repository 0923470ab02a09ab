#pragma once
// The paper codes of a layout: sheet size and the orientation printing uses. Codes compare exactly.
#include <QString>
#include <optional>

struct PaperInfo {
    const char* code;
    const char* description; // shown in the catalogue
    double widthInches;
    double heightInches;
    bool landscape;
};

std::optional<PaperInfo> findPaper(const QString& code);
