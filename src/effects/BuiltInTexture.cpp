#include "BuiltInTexture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int Width = 120, Height = 84;

// 0..1 brightness of the weave at (x, y): threads across and down in whole periods of the tile,
// each passing over and under the other in turn.
double weave(int x, int y)
{
    const double pi = std::numbers::pi;
    const double across = 0.5 + 0.5 * std::sin(2 * pi * y / 12.0);
    const double down = 0.5 + 0.5 * std::sin(2 * pi * x / 12.0);
    const bool acrossOnTop = ((x / 12) + (y / 12)) % 2 == 0;
    const double grain = 0.08 * std::sin(2 * pi * (3 * x / double(Width) + 2 * y / double(Height)));
    return std::clamp((acrossOnTop ? across : down) * 0.85 + grain + 0.1, 0.0, 1.0);
}
} // namespace

QImage builtInTexture()
{
    QImage image(Width, Height, QImage::Format_Indexed8);
    // A warm brown to gold ramp.
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb(60 + i * 180 / 255, 30 + i * 150 / 255, 10 + i * 60 / 255);
    image.setColorTable(table);
    for (int y = 0; y < Height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < Width; ++x)
            line[x] = uchar(std::lround(weave(x, y) * 255));
    }
    return image;
}
