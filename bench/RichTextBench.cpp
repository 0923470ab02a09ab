// Printing a 30-up Letter sheet whose label holds a five-line rich-text address (two fonts, bold,
// a colour) to PDF through the command line: 10, 100 and 1000 sheets, smallest first, so a peak
// memory that grows with the sheets shows in peak_MiB. layouts counts how often the address was
// read and laid out per job: once, not once per label.
#include "app/CommandLine.h"
#include "app/ObjectKinds.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGPRichBaseLabel.h"
#include "objects/rtf/RichTextEngine.h"
#include "platform/StickwellApplication.h"
#include "surface/TGBasePanel.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const QByteArray Address =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 "
    "Times New Roman;}}\r\n{\\colortbl ;\\red0\\green0\\blue160;}\r\n"
    "\\pard\\fs18\\b Ms. Alexandra Featherstonehaugh\\b0\\par\r\n"
    "\\i Customer Relations Department\\i0\\par\r\n"
    "\\f1 Northern Distribution Centre\\par\r\n"
    "Unit 14 Riverside Estate, Long Buckby Wharf\\par\r\n"
    "\\cf1\\b\\f0 Northampton NN6 7PP\\par\r\n}\r\n";

void writeDesign(const QString& fileName)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout; // 30-up Letter address labels
    auto* label = new TGPRichBaseLabel;
    label->Loaded();
    panel.AddObject(label, {6, 4, 240, 88});
    label->SetRTFText(Address);
    label->SetBorderStyle(TGPRichBaseLabel::bsNone);
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void ExportRichText(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("rich.SW"));
    const QString pdf = dir.filePath(QStringLiteral("rich.pdf"));
    writeDesign(design);
    const QStringList args{QStringLiteral("--export-pdf"), design, pdf, QStringLiteral("--pages"),
                           QString::number(state.range(0))};
    const int before = RichTextEngine::totalLayouts();
    int jobs = 0;
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        if (CommandLine::run(args, o, e) != 0) state.SkipWithError(err.toUtf8().constData());
        ++jobs;
    }
    state.counters["layouts_per_job"] = double(RichTextEngine::totalLayouts() - before) / std::max(jobs, 1);
    state.counters["pdf_KiB"] = double(QFileInfo(pdf).size()) / 1024.0;
    state.counters["peak_MiB"] = double(peakKilobytes()) / 1024.0;
    state.counters["sheets/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(ExportRichText)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The nudges of a user's SW.INI must not move the benchmark's labels.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("STICKWELL_HOME")) qputenv("STICKWELL_HOME", home.path().toUtf8());
    sw::StickwellApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
