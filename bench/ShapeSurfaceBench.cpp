// Dragging a gradient star across the design panel: each step moves the star and repaints the
// damaged area. The gradient is rendered once and only copied afterwards (gradient_builds stays 1).
#include "effects/EffectKinds.h"
#include "effects/TDevezIvozi.h"
#include "surface/TGStickwellPanel32.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void DragGradientStar(benchmark::State& state)
{
    registerEffectObjectKinds();
    TGStickwellPanel32 panel;
    panel.resize(576, 384);
    auto* star = new TDevezIvozi;
    star->Loaded();
    const int side = int(state.range(0));
    panel.AddObject(star, {0, 0, side, side});
    star->SetShadowOrient(TDevezIvozi::soLowerRight);
    QImage screen(panel.size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        star->SetBounds(step % (576 - side), (step / 3) % (384 - side), side, side);
        ++step;
        QPainter p(&screen);
        panel.render(&p);
    }
    state.counters["gradient_builds"] = star->GradientBuilds();
}

} // namespace

BENCHMARK(DragGradientStar)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
