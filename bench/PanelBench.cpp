// Painting a design panel that holds 200 objects, and moving a selection across it the way a drag
// or the arrow keys do: the objects move, the damaged area is repainted, the handle refits.
#include "objects/ObjectKinds.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Counts paint passes, so a benchmark can tell that the screen really was redrawn.
class CountingPanel : public TGStickwellPanel32 {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TGStickwellPanel32::paintEvent(event);
    }
};

// A 6 x 4 inch label at zoom 1 with the grid shown and 200 shapes and lines on it.
std::unique_ptr<CountingPanel> makePanel()
{
    auto panel = std::make_unique<CountingPanel>();
    panel->resize(576, 384);
    panel->SetShowGrid(true);
    for (int i = 0; i < 200; ++i) {
        const QRect r(8 + (i % 20) * 28, 8 + (i / 20) * 37, 40, 30);
        TGGraphicControl* object = nullptr;
        if (i % 4 == 3) {
            auto* line = new TGLineShape;
            line->SetLineStyle(TGLineShape::TLineStyle(i % 8 / 2));
            line->SetPen({sw::clNavy, pmCopy, psSolid, 1 + i % 5});
            object = line;
        } else {
            auto* shape = new TGLabelShapes;
            shape->SetShape(TGLabelShapes::TShapeType(i % 6));
            shape->SetPen({sw::clBlack, pmCopy, psSolid, 1 + i % 4});
            shape->SetBrush({TColor(0x102030 * (i % 7)), i % 3 == 0 ? bsDiagCross : bsSolid});
            shape->SetTransparent(i % 5 == 0);
            object = shape;
        }
        object->Loaded();
        panel->AddObject(object, r);
    }
    return panel;
}

void PaintWholePanel(benchmark::State& state)
{
    auto panel = makePanel();
    QImage image(panel->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        panel->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("200 objects, 576 x 384, grid on");
}
BENCHMARK(PaintWholePanel)->Unit(benchmark::kMillisecond);

// Twelve selected objects move one pixel per step across the label; each step is what the end of
// a drag or an arrow key does, followed by the screen update.
void MoveSelection(benchmark::State& state)
{
    auto panel = makePanel();
    panel->show();
    QCoreApplication::processEvents();
    TGHandle* handle = panel->SelectionHandle();
    for (int i = 40; i < 52; ++i)
        handle->AddToSelection(panel->Objects()[i * 3]);
    QCoreApplication::processEvents();
    const int paintsBefore = panel->paints;
    int step = 0;
    for (auto _ : state) {
        const QRect g = handle->geometry();
        const int dx = (step++ / 200) % 2 == 0 ? 1 : -1;
        handle->SetBounds(g.left() + dx, g.top(), g.width(), g.height());
        QCoreApplication::processEvents();
    }
    state.counters["paints"] =
        benchmark::Counter(panel->paints - paintsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MoveSelection)->Unit(benchmark::kMillisecond);

// The dotted feedback of a drag following the mouse over the full label.
void DragFeedback(benchmark::State& state)
{
    auto panel = makePanel();
    panel->show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        const int x = step++ % 400;
        panel->ShowOutline(TGBasePanel::DragOutline, QRect(x, 40, 160, 120));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(DragFeedback)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerLabelObjectKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
