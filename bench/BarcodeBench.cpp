// Printing 30-up sheets of QR codes whose data carries the label's counter, against the same sheet
// with the counter shown as text, through the command line's path (read, impose, print to PDF).
// Every QR code is encoded afresh for each label, since its data changes with the counter.
//
//   bench_barcode                          the benchmarks (10 and 100 sheets of each)
//   bench_barcode --write-design qr F.SW   writes one design only (for barcode_export.sh);
//   bench_barcode --write-design text F.SW
#include "app/CommandLine.h"
#include "app/ObjectKinds.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGBarcode.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGPLabel.h"
#include "platform/StickwellApplication.h"
#include "surface/TGBasePanel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// A 30-up Letter sheet: a caption and a counter on each label, and with `qr` a QR code of an
// address holding the counter's number.
void writeDesign(const QString& fileName, bool qr)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout;
    StoredFont font;
    font.Name = QStringLiteral("Arial");
    font.setPointSize(10);
    auto* text = new TGPLabel;
    text->Loaded();
    text->SetCaption(QStringLiteral("Asset tag"));
    text->SetFont(font);
    panel.AddObject(text, {100, 8, 140, 24});
    auto* counter = new TGCounterLabel;
    counter->Loaded();
    counter->SetTextBefore(QStringLiteral("No. "));
    counter->SetLeadingZeros(6);
    counter->SetFont(font);
    panel.AddObject(counter, {100, 40, 140, 24});
    if (qr) {
        auto* code = new TGBarcode;
        code->Loaded();
        code->SetSymbology(QStringLiteral("QR"));
        code->SetData(QStringLiteral("https://example.org/asset/{counter}"));
        panel.AddObject(code, {6, 4, 88, 88});
    }
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void ExportSheets(benchmark::State& state, bool qr)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("sheet.SW"));
    writeDesign(design, qr);
    const QStringList args{QStringLiteral("--export-pdf"), design, dir.filePath(QStringLiteral("sheet.pdf")),
                           QStringLiteral("--pages"), QString::number(state.range(0))};
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        if (CommandLine::run(args, o, e) != 0) state.SkipWithError(err.toUtf8().constData());
    }
    state.counters["peak_MiB"] = double(peakKilobytes()) / 1024.0;
    state.counters["sheets/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsRate);
}

void ExportTextSheets(benchmark::State& state)
{
    ExportSheets(state, false);
}

void ExportQrSheets(benchmark::State& state)
{
    ExportSheets(state, true);
}

} // namespace

BENCHMARK(ExportTextSheets)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ExportQrSheets)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("STICKWELL_HOME")) qputenv("STICKWELL_HOME", home.path().toUtf8());
    sw::StickwellApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--write-design") {
        writeDesign(QString::fromLocal8Bit(argv[3]), QByteArray(argv[2]) == "qr");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
