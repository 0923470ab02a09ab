// How the template dialog scales with the size of the catalogue: first activation (read, sort,
// fill) and refiltering on a radio click, for catalogues of hundreds to tens of thousands.
#include "document/TSelectTemplate.h"
#include "document/TemplateCatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Writes count records to SWTPL.dat inside dir and returns its path; the file lasts only as long
// as dir does.
QString writeCatalogue(const QTemporaryDir& dir, int count)
{
    const char* const categories[] = {"ADDRESS/SHIPPING LABELS", "CARD PRODUCTS", "DISKETTE LABELS",
                                      "FILE FOLDER LABELS",      "INDEX CARDS",   "MISC LABELS"};
    QList<LabelLayout> records;
    for (int i = 0; i < count; ++i) {
        LabelLayout l;
        // The multiply-and-wrap puts neighbouring records out of name order, so the sort has real
        // work: i = 12 gives "Avery 95028 Stock", i = 13 gives 102947 % 100000 = "Avery 02947
        // Stock".
        l.TemplateName = QStringLiteral("Avery %1 Stock").arg((i * 7919) % 100000, 5, 10, QLatin1Char('0'));
        // The category cycles through all six, printer type is IJ when i % 3 == 0, and paper is A4
        // when i % 4 == 0.
        l.Category = categories[i % 6];
        l.PrinterType = i % 3 ? "LJ" : "IJ";
        l.PaperCode = i % 4 ? "LTR" : "A4";
        records.append(l);
    }
    const QString path = dir.filePath(QStringLiteral("SWTPL.dat"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(TemplateCatalogue::encode(records));
    return path;
}

// A new dialog per iteration, so each one times the file read, the sort and the fill.
void FirstActivation(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeCatalogue(dir, int(state.range(0)));
    for (auto _ : state) {
        TSelectTemplate dialog;
        dialog.setCatalogueFile(path);
        dialog.setCurrentLayout(LabelLayout::defaults(), false);
        dialog.FormActivate();
        benchmark::DoNotOptimize(dialog.selectedLine());
    }
}

// The dialog is built and activated once, outside the loop, so only the radio click and the
// type-ahead are timed.
void RefilterAndTypeAhead(benchmark::State& state)
{
    QTemporaryDir dir;
    TSelectTemplate dialog;
    dialog.setCatalogueFile(writeCatalogue(dir, int(state.range(0))));
    dialog.setCurrentLayout(LabelLayout::defaults(), true);
    dialog.FormActivate();
    int product = 0;
    for (auto _ : state) {
        // button(product) expects buttons with ids 0 to 6 in the group; product cycles 0, 1, …, 6,
        // 0.
        dialog.productTypeGroup()->button(product)->click();
        product = (product + 1) % 7;
        dialog.typeAhead()->setText(QStringLiteral("9"));
        benchmark::DoNotOptimize(dialog.selectedLine());
    }
}

} // namespace

BENCHMARK(FirstActivation)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefilterAndTypeAhead)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Runs without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
