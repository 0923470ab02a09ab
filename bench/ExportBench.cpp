// Printing sheets to PDF through the command line's path (read the label file, impose, print):
// a 30-up Letter sheet (3 x 10) whose label holds a text, a counter and a filled rectangle, for
// 10, 100 and 1000 sheets. Reports the PDF's size and the process's peak memory so far (the runs
// go from small to large, so a peak that grows with the sheets shows here). export_pdf.sh runs
// each size in a process of its own. A second sheet holds a 1000 x 1000 photo on each label: the
// PDF must hold the photo once, not once per label, and memory must not grow with the sheets.
// ImposePdf prints the sheet in the process with the label's fixed part reused and drawn whole.
//
//   bench_export                              the benchmarks
//   bench_export --write-design F.SW          writes the design only (for export_pdf.sh)
//   bench_export --write-static-design F.SW   the same with a line in place of the counter
//   bench_export --write-words plain|effect F.SW   writes the 48-point word design only
#include "app/CommandLine.h"
#include "app/ObjectKinds.h"
#include "document/ClassRegistry.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/TDevezIvozi.h"
#include "effects/TGZerizEror.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGImage.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGLineShape.h"
#include "objects/TGMultiLineLabel.h"
#include "objects/TGPLabel.h"
#include "platform/ProgramDirectory.h"
#include "platform/StickwellApplication.h"
#include "printing/SheetImposer.h"
#include "report/ReportPrinterList.h"
#include "report/TReportPrinter.h"
#include "surface/TGBasePanel.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The label of the sheet benchmarks: a silver box and a text, then a counter ("No. 00001") or,
// for the static design, a line.
void buildDesign(TGBasePanel& panel, bool withCounter)
{
    auto* box = new TGLabelShapes;
    box->SetBrush({sw::clSilver, bsSolid});
    panel.AddObject(box, {4, 4, 60, 88});
    auto* text = new TGPLabel;
    text->Loaded();
    text->SetCaption(QStringLiteral("Stickwell Labels"));
    StoredFont font = text->Font();
    font.Name = QStringLiteral("Arial");
    font.setPointSize(12);
    text->SetFont(font);
    panel.AddObject(text, {70, 8, 170, 30});
    if (!withCounter) {
        auto* line = new TGLineShape;
        line->Loaded();
        panel.AddObject(line, {70, 50, 170, 6});
        return;
    }
    auto* counter = new TGCounterLabel;
    counter->Loaded();
    counter->SetTextBefore(QStringLiteral("No. "));
    counter->SetStartingnumber(1);
    counter->SetLeadingZeros(5);
    counter->SetFont(font);
    panel.AddObject(counter, {70, 50, 170, 30});
}

void writeDesign(const QString& fileName, bool withCounter = true)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout; // 30-up Letter address labels: 3 across, 10 down
    buildDesign(panel, withCounter);
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

// A photo-like picture: smooth shading with fine detail, so it does not shrink to nothing.
QImage photo(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(x * 255 / size, y * 255 / size, ((x * 7) ^ (y * 13)) & 0xFF));
    return image;
}

void writePhotoDesign(const QString& fileName)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout;
    auto* image = new TGImage;
    image->Loaded();
    panel.AddObject(image, {4, 4, 88, 88});
    image->SetPicture(StoredPicture::fromImage(photo(1000)));
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

// A gradient star on each label, over a textured rounded box with a shadow: the gradient's bands
// are filled at the printer's resolution, so nothing per label is kept between sheets.
void writeStarDesign(const QString& fileName)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout;
    auto* box = new TDevezIvozi;
    box->Loaded();
    panel.AddObject(box, {4, 4, 150, 88});
    box->SetShape(TDevezIvozi::gstRoundRect);
    box->SetSurfaceType(TDevezIvozi::stBrushImage);
    box->SetImage(SurfaceTexture::fromImage(photo(32)));
    box->SetShadowOrient(TDevezIvozi::soLowerRight);
    auto* star = new TDevezIvozi;
    star->Loaded();
    panel.AddObject(star, {160, 4, 88, 88});
    star->SetGradientToColor(sw::clYellow);
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

// A 48-point word on each label: 0 as a plain text, 1 as special-effect text filled with a
// gradient and outlined (its letters clip the gradient's bands on every label).
void writeWordDesign(const QString& fileName, bool effect)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout;
    StoredFont font;
    font.Name = QStringLiteral("Arial");
    font.Style = fsBold;
    font.setPointSize(48);
    if (effect) {
        auto* word = new TGZerizEror;
        word->Loaded();
        panel.AddObject(word, {8, 4, 200, 88});
        word->SetCaption(QStringLiteral("Sale"));
        word->SetWidth(5); // as wide as its text, as a newly drawn one
        word->LayoutText();
    } else {
        auto* word = new TGPLabel;
        word->Loaded();
        word->SetCaption(QStringLiteral("Sale"));
        word->SetFont(font);
        panel.AddObject(word, {8, 4, 200, 88});
    }
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

// The address of each label: six lines, as one word-wrapped block or as six one-line texts.
const QStringList AddressLines{QStringLiteral("Ms. Alexandra Featherstonehaugh"),
                               QStringLiteral("Customer Relations Department"),
                               QStringLiteral("Northern Distribution Centre"),
                               QStringLiteral("Unit 14 Riverside Estate"),
                               QStringLiteral("Long Buckby Wharf"),
                               QStringLiteral("Northampton NN6 7PP")};

void writeAddressDesign(const QString& fileName, bool asBlock)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout;
    StoredFont font;
    font.Name = QStringLiteral("Arial");
    font.setPointSize(8);
    if (asBlock) {
        auto* block = new TGMultiLineLabel;
        block->Loaded();
        block->SetFont(font);
        // Narrow enough that the two longest lines wrap, as an address block does on a small label.
        block->SetItems({AddressLines.mid(0, 2).join(' '), AddressLines[2], AddressLines[3],
                         AddressLines.mid(4).join(' ')});
        block->SetWordWrap(true);
        panel.AddObject(block, {8, 4, 170, 88});
    } else {
        for (int i = 0; i < AddressLines.size(); ++i) {
            auto* line = new TGPLabel;
            line->Loaded();
            line->SetCaption(AddressLines[i]);
            line->SetFont(font);
            panel.AddObject(line, {8, 4 + 14 * i, 220, 14});
        }
    }
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The design's sheets to PDF through the command line, once per iteration; records the PDF's size.
void exportSheets(benchmark::State& state, const QString& design, const QString& pdf, int sheets)
{
    const QStringList args{QStringLiteral("--export-pdf"), design, pdf, QStringLiteral("--pages"),
                           QString::number(sheets)};
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        if (CommandLine::run(args, o, e) != 0) state.SkipWithError(err.toUtf8().constData());
    }
    state.counters["pdf_KiB"] = double(QFileInfo(pdf).size()) / 1024.0;
}

void ExportPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("sheet.SW"));
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    writeDesign(design);
    exportSheets(state, design, pdf, int(state.range(0)));
    state.counters["peak_MiB"] = double(peakKilobytes()) / 1024.0;
    state.counters["sheets/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsRate);
}

// 1, 10 and 100 sheets of the photo design; photo_KiB is the photo's own size in the label file.
void ExportPhotos(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("photos.SW"));
    const QString pdf = dir.filePath(QStringLiteral("photos.pdf"));
    writePhotoDesign(design);
    exportSheets(state, design, pdf, int(state.range(0)));
    state.counters["photo_KiB"] = double(QFileInfo(design).size()) / 1024.0;
    state.counters["peak_MiB"] = double(peakKilobytes()) / 1024.0;
}

// 1, 10 and 100 sheets of gradient stars and textured boxes.
void ExportStars(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("stars.SW"));
    const QString pdf = dir.filePath(QStringLiteral("stars.pdf"));
    writeStarDesign(design);
    exportSheets(state, design, pdf, int(state.range(0)));
    state.counters["peak_MiB"] = double(peakKilobytes()) / 1024.0;
}

// The preview's page of the star sheet as a picture (the PNG export's path).
void PreviewStars(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("stars.SW"));
    writeStarDesign(design);
    const QStringList args{QStringLiteral("--export-png"), design, dir.filePath(QStringLiteral("stars.png"))};
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        if (CommandLine::run(args, o, e) != 0) state.SkipWithError(err.toUtf8().constData());
    }
}

// 1, 10 and 100 sheets of the 48-point word: 0 plain text, 1 gradient-filled special-effect text.
void ExportWords(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("words.SW"));
    const QString pdf = dir.filePath(QStringLiteral("words.pdf"));
    writeWordDesign(design, state.range(0) == 1);
    exportSheets(state, design, pdf, int(state.range(1)));
    state.counters["peak_MiB"] = double(peakKilobytes()) / 1024.0;
}

// 1000 sheets of six-line addresses: 0 as six one-line texts, 1 as one word-wrapped block.
void ExportAddresses(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("addresses.SW"));
    const QString pdf = dir.filePath(QStringLiteral("addresses.pdf"));
    writeAddressDesign(design, state.range(0) == 1);
    exportSheets(state, design, pdf, int(state.range(1)));
}

// The 30-up sheet printed to PDF in the process, with the fixed part of the label drawn once and
// reused (reuse 1) or every label drawn whole (reuse 0): static 1 is box, text and line, static 0
// has a counter in place of the line.
void ImposePdf(benchmark::State& state)
{
    registerAllObjectKinds();
    QTemporaryDir dir;
    const auto previous = ReportPrinterList::setEntries({ReportPrinterList::pdfPrinter()}, 0);
    TGBasePanel panel;
    buildDesign(panel, state.range(0) == 0);
    const LabelLayout layout;
    SheetImposer imposer(panel, layout, {});
    imposer.SetPageCount(int(state.range(1)));
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    for (auto _ : state) {
        TReportPrinter printer;
        printer.SetReuseDrawings(state.range(2) == 1);
        printer.SetOutputFileName(pdf);
        if (imposer.Run(printer) != SheetImposer::Outcome::Completed) state.SkipWithError("not printed");
    }
    ReportPrinterList::setEntries(previous);
    state.counters["pdf_KiB"] = double(QFileInfo(pdf).size()) / 1024.0;
    state.counters["labels"] = double(state.range(1) * 30);
}

} // namespace

BENCHMARK(ImposePdf)
    ->ArgNames({"static", "sheets", "reuse"})
    ->Args({1, 1000, 0})
    ->Args({1, 1000, 1})
    ->Args({0, 1000, 0})
    ->Args({0, 1000, 1})
    ->Args({0, 100, 0})
    ->Args({0, 100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(ExportAddresses)
    ->ArgNames({"block", "sheets"})
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(ExportPhotos)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(ExportStars)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(ExportWords)
    ->ArgNames({"effect", "sheets"})
    ->Args({0, 1})
    ->Args({0, 10})
    ->Args({0, 100})
    ->Args({1, 1})
    ->Args({1, 10})
    ->Args({1, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(PreviewStars)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(ExportPdf)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The nudges of a user's SW.INI must not move the benchmark's labels.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("STICKWELL_HOME")) qputenv("STICKWELL_HOME", home.path().toUtf8());
    sw::StickwellApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-design") {
        writeDesign(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--write-words") {
        writeWordDesign(QString::fromLocal8Bit(argv[3]), QByteArray(argv[2]) == "effect");
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--write-static-design") {
        writeDesign(QString::fromLocal8Bit(argv[2]), false);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
