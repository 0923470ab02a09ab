/*
 * Converts stored colour integers to and from identifier names and QColor. Plain values are
 * 0x00BBGGRR. Values with the top bit set are system colours, whose low byte indexes both a name
 * table and a palette lookup. clNone maps to transparent. Both name functions search the same two
 * tables, so a name read back gives the value it came from.
 */
#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace sw {

namespace {

struct NamedColor {
    TColor value;
    const char* name;
};

constexpr std::array<NamedColor, 17> plainColors{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
}};

// Position in this list is the system index: systemColor(i) is named systemNames[i], so index 15
// is "clBtnFace".
constexpr std::array<const char*, 25> systemNames{
    "clScrollBar",    "clBackground",     "clActiveCaption", "clInactiveCaption", "clMenu",
    "clWindow",       "clWindowFrame",    "clMenuText",      "clWindowText",      "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace",  "clHighlight",       "clHighlightText",
    "clBtnFace",      "clBtnShadow",      "clGrayText",      "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",     "cl3DLight",       "clInfoText",        "clInfoBk",
};

bool isSystem(TColor color)
{
    return uint32_t(color) & 0x80000000u;
}
int systemIndex(TColor color)
{
    return int(uint32_t(color) & 0xFFu);
}

QColor fromRGB(TColor rgb)
{
    const auto v = uint32_t(rgb);
    // Red sits in the lowest byte, so 0x0000FF gives QColor(255, 0, 0); the top byte is ignored.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor systemQColor(int index)
{
    // Without an application object, the default QPalette is used.
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
    switch (index) {
    case 1:
    case 12:
        return palette.color(QPalette::Dark);
    case 2:
    case 13:
        return palette.color(QPalette::Highlight);
    case 3:
    case 10:
    case 11:
        return palette.color(QPalette::Mid);
    case 5:
        return QColor(Qt::white);
    case 6:
    case 21:
        return palette.color(QPalette::Shadow);
    case 7:
    case 8:
    case 18:
        return palette.color(QPalette::WindowText);
    case 9:
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 16:
        return QColor(128, 128, 128);
    case 17:
    case 19:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 20:
        return QColor(Qt::white);
    case 22:
        return palette.color(QPalette::Light);
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    // Indices with no case (0, 4, 15 and anything above 24) get this fixed grey.
    default:
        return QColor(0xF0, 0xF0, 0xF0); // button face, menu, scroll bar
    }
}

} // namespace

std::optional<QString> colorToIdent(TColor color)
{
    for (const auto& c : plainColors)
        if (c.value == color) return QString::fromLatin1(c.name);
    // A system colour is named only when bits 8 to 30 are clear and the index is below 25, so
    // 0x80000019 and 0x80000105 get no name.
    if (isSystem(color) && (uint32_t(color) & 0x7FFFFF00u) == 0 &&
        systemIndex(color) < int(systemNames.size()))
        return QString::fromLatin1(systemNames[size_t(systemIndex(color))]);
    return std::nullopt;
}

std::optional<TColor> identToColor(const QString& ident)
{
    for (const auto& c : plainColors)
        if (ident.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c.value;
    for (size_t i = 0; i < systemNames.size(); ++i)
        if (ident.compare(QLatin1String(systemNames[i]), Qt::CaseInsensitive) == 0)
            return systemColor(int(i));
    return std::nullopt;
}

QColor toQColor(TColor color)
{
    // This test comes first because clNone has the top bit clear and would otherwise read as the
    // RGB value 0xFFFFFF.
    if (color == clNone) return QColor(Qt::transparent);
    return isSystem(color) ? systemQColor(systemIndex(color)) : fromRGB(color);
}

TColor fromQColor(const QColor& color)
{
    return TColor(uint32_t(color.red()) | (uint32_t(color.green()) << 8) | (uint32_t(color.blue()) << 16));
}

TColor colorToRGB(TColor color)
{
    // System colours resolve through the current palette. Plain values lose their top byte, so
    // clNone gives 0xFFFFFF.
    return isSystem(color) ? fromQColor(toQColor(color)) : TColor(uint32_t(color) & 0xFFFFFFu);
}

} // namespace sw
