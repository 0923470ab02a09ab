#pragma once
// Colour values as stored in label files: 0x00BBGGRR, or a system colour (0x80000000 + index).
// Named values stream as identifiers ("clBlack", "clBtnFace"); others as plain integers.
#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

using TColor = int32_t;

namespace sw {

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor systemColor(int index)
{
    return TColor(uint32_t(0x80000000u) + uint32_t(index));
}
constexpr TColor clWindow = systemColor(5);
constexpr TColor clWindowText = systemColor(8);
constexpr TColor clBtnFace = systemColor(15);
constexpr TColor clBtnShadow = systemColor(16);
constexpr TColor clBtnHighlight = systemColor(20);

// "clBlack" for 0, nothing for a value without a name.
std::optional<QString> colorToIdent(TColor color);
// Matched without regard to case.
std::optional<TColor> identToColor(const QString& ident);
// System colours resolve through the application palette.
QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);
// The RGB value behind a colour (system colours resolved), as 0x00BBGGRR.
TColor colorToRGB(TColor color);

} // namespace sw
