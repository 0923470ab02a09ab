#pragma once
// A font as label objects store it: colour, height in pixels at the screen's resolution (negative
// = character height), face name, pitch and style. The point size is derived, never stored.
#include "platform/TColor.h"

#include <QFont>
#include <QString>

enum TFontPitch : int { fpDefault = 0, fpVariable = 1, fpFixed = 2 };
enum TFontStyle : uint32_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct StoredFont {
    // Heights beyond these are kept as stored but drawn at the limit: no face is drawn larger.
    static constexpr int MaxPixelHeight = 1 << 20, MaxDrawnPixels = 4000;
    // No face has a longer name; a longer one is kept as stored and looked up cut to this.
    static constexpr int MaxDrawnNameLength = 255;

    TColor Color = sw::clWindowText;
    int32_t Height = -11; // 8 points at 96 pixels per inch
    QString Name = QStringLiteral("MS Sans Serif");
    TFontPitch Pitch = fpDefault;
    uint32_t Style = 0; // TFontStyle bits

    // -Height x 72 / pixels per inch, to the nearest integer.
    int pointSize() const;
    void setPointSize(int points);
    // The face at the given zoom, sized in screen pixels so painters on any device agree with the
    // screen. Away from zoom 1 the point size is scaled and truncated, as the label objects draw.
    QFont toQFont(float zoom = 1.0f) const;
    bool operator==(const StoredFont&) const = default;
};
