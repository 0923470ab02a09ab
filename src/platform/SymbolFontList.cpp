/*
 * Lists the family names of installed outline symbol fonts by asking fontconfig, unless tests have
 * set an override list. The result is then deduplicated and sorted without regard to case. Once an
 * override list is set, it replaces fontconfig's answer until it is set back to nothing.
 */
#include "SymbolFontList.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace sw {

namespace {

std::optional<QStringList> overrideList;

QStringList askFontconfig()
{
    QStringList families;
    // Each fontconfig object is owned by a unique_ptr with its destroy function, so the early
    // returns free whatever was created; a failed creation gives an empty list.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern) return families;
    // A font must match both properties: flagged as symbol and as outline.
    FcPatternAddBool(pattern.get(), FC_SYMBOL, FcTrue);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                       FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    if (!fonts) return families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // Only the first family name of each font is taken; any repeats across fonts are removed
        // by installedSymbolFonts.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
            families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    return families;
}

} // namespace

QStringList installedSymbolFonts()
{
    QStringList families = overrideList ? *overrideList : askFontconfig();
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

void setSymbolFontsForTests(std::optional<QStringList> families)
{
    overrideList = std::move(families);
}

} // namespace sw
