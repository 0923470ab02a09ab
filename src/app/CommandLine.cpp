#include "CommandLine.h"

#include "ObjectKinds.h"
#include "Preferences.h"
#include "ProgramInfo.h"
#include "StartUp.h"
#include "document/DesignDump.h"
#include "document/MergeRecords.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "document/TemplateCatalogue.h"
#include "platform/IniFile.h"
#include "platform/PrinterNudges.h"
#include "printing/DesignFields.h"
#include "printing/SheetImposer.h"
#include "report/ReportPrinterList.h"
#include "report/TFilePreview.h"
#include "report/TReportFiler.h"
#include "report/TReportPrinter.h"
#include "surface/TGBasePanel.h"
#include "surface/TGGraphicControl.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace CommandLine {

namespace {

int usage(QTextStream& err, const QString& what)
{
    err << "Usage: stickwell " << what << "\n";
    return 2;
}

// Reads a label file through the real reader, so a damaged file fails exactly as in the window.
QByteArray readChecked(const QString& fileName, TGBasePanel& panel, LabelLayout& layout)
{
    registerAllObjectKinds();
    const QByteArray bytes = TGLabelObjectFiler::readFile(fileName);
    TGLabelObjectFiler::decodeDesign(bytes, panel, layout);
    return bytes;
}

// Keep the names the file held, so a file this program wrote converts to the same bytes.
void keepStoredNames(TGBasePanel& panel)
{
    for (TGGraphicControl* o : panel.Objects())
        o->setObjectName(o->storedName());
}

// What the program understood of the file: the design as it holds it after reading (texts cut to
// their limits, values a setter refused left at what the object kept), written out and described.
int dump(const QString& fileName, QTextStream& out)
{
    QByteArray held;
    {
        // The objects go before the text is made, so a file of many objects does not hold both at once.
        TGBasePanel panel;
        LabelLayout layout;
        readChecked(fileName, panel, layout);
        keepStoredNames(panel);
        held = TGLabelObjectFiler::encodeDesign(panel.storedComponents(), layout);
    }
    out << DesignDump::toJson(held);
    return 0;
}

int convert(const QString& in, const QString& outName)
{
    TGBasePanel panel;
    LabelLayout layout;
    readChecked(in, panel, layout);
    keepStoredNames(panel);
    TGLabelObjectFiler::SaveDesign(panel, outName, layout);
    return 0;
}

// --- Export to PDF and PNG

const char* const exportPdfUsage =
    "--export-pdf FILE.SW OUT.pdf [--pages N] [--positions LIST] [--merge DATA.csv "
    "[--records FROM-TO] [--delimiter auto|comma|semicolon|tab] [--header yes|no]]";
const char* const exportPngUsage = "--export-png FILE.SW OUT.png [--zoom PERCENT]";
// The report numbers pages up to this; later ones would be skipped.
constexpr int maxPages = 9999;
// The preview's zoom range.
constexpr double minZoom = 10.0, maxZoom = 200.0;

// A refused argument: the message, then exit code 2.
struct BadArgument {
    QString message;
};

// A file that cannot be exported: the message, then exit code 1.
struct ExportFailure {
    QString message;
};

// The two file names and the options that follow them, each option at most once.
struct ExportArgs {
    QString input, output;
    QMap<QString, QString> options;
};

ExportArgs splitExportArgs(const QStringList& args, const QStringList& allowed, const char* usage)
{
    ExportArgs parsed;
    QStringList files;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            files << a;
            continue;
        }
        if (!allowed.contains(a)) throw BadArgument{QStringLiteral("Unknown option ") + a};
        if (i + 1 >= args.size()) throw BadArgument{a + QStringLiteral(" needs a value")};
        if (parsed.options.contains(a)) throw BadArgument{a + QStringLiteral(" is given twice")};
        parsed.options.insert(a, args[++i]);
    }
    if (files.size() != 2) throw BadArgument{QStringLiteral("Usage: stickwell ") + QLatin1String(usage)};
    parsed.input = files[0];
    parsed.output = files[1];
    // Writing over the label file would destroy the design being exported.
    if (QFileInfo(parsed.input).absoluteFilePath() == QFileInfo(parsed.output).absoluteFilePath() ||
        (QFileInfo::exists(parsed.output) &&
         QFileInfo(parsed.input).canonicalFilePath() == QFileInfo(parsed.output).canonicalFilePath()))
        throw BadArgument{QStringLiteral("The output file must not be the label file")};
    return parsed;
}

int parsePages(const QString& text)
{
    bool ok = false;
    const int pages = text.trimmed().toInt(&ok);
    if (!ok || pages < 1 || pages > maxPages)
        throw BadArgument{QStringLiteral("--pages needs a number of sheets from 1 to %1").arg(maxPages)};
    return pages;
}

double parseZoom(const QString& text)
{
    bool ok = false;
    const double zoom = text.trimmed().toDouble(&ok);
    if (!ok || !(zoom >= minZoom && zoom <= maxZoom))
        throw BadArgument{
            QStringLiteral("--zoom needs a percentage from %1 to %2").arg(minZoom).arg(maxZoom)};
    return zoom;
}

// "1,3,5-9": 1-based label numbers and ranges, each within the sheet's positions.
std::vector<bool> parsePositions(const QString& list, int positions)
{
    std::vector<bool> flags(size_t(positions), false);
    // A bad number is named as written; an empty one ("-3", "5-", "1,,2") by what holds it.
    const auto number = [&](const QString& text, const QString& item) {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        const QString shown = !text.trimmed().isEmpty()   ? text.trimmed()
                              : !item.trimmed().isEmpty() ? item.trimmed()
                                                          : list;
        if (!ok || n < 1 || n > positions)
            throw BadArgument{
                QStringLiteral("Bad label position \"%1\" in --positions: labels are numbered 1 to %2")
                    .arg(shown)
                    .arg(positions)};
        return n;
    };
    for (const QString& item : list.split(QLatin1Char(','))) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        const int first = number(dash < 0 ? item : item.left(dash), item);
        const int last = dash < 0 ? first : number(item.mid(dash + 1), item);
        if (last < first)
            throw BadArgument{
                QStringLiteral("Bad range \"%1\" in --positions: it runs backwards").arg(item.trimmed())};
        for (int n = first; n <= last; ++n)
            flags[size_t(n - 1)] = true;
    }
    return flags;
}

// The printer nudges of SW.INI in the program directory, as the window would print with them.
sw::PrinterNudges nudgesFromSettings(QTextStream& err)
{
    const sw::IniFile ini(Preferences::iniFileName());
    if (ini.couldNotRead())
        err << "The settings file " << ini.fileName()
            << " could not be read; printing without printer nudges.\n";
    Preferences settings;
    settings.load(ini);
    return settings.Nudges;
}

// A design read for printing: the objects on a panel at zoom 1 and its layout.
struct LoadedDesign {
    TGBasePanel panel;
    LabelLayout layout;
};

void loadForPrinting(const QString& fileName, LoadedDesign& design)
{
    // Designs from Windows name its symbol fonts; the window has them too.
    static const int wineFonts = StartUp::registerWineFonts();
    Q_UNUSED(wineFonts);
    readChecked(fileName, design.panel, design.layout);
    if (const auto refused = design.layout.printabilityMessage())
        throw ExportFailure{QStringLiteral("The layout of %1 cannot be printed: %2").arg(fileName, *refused)};
    const SheetGrid grid(design.layout, {});
    if (grid.PositionCount() < 1)
        throw ExportFailure{QStringLiteral("The layout of %1 has no label positions").arg(fileName)};
    if (grid.PositionCount() > LabelLayout::MaxPositions)
        throw ExportFailure{QStringLiteral("The layout of %1 has more than %2 label positions")
                                .arg(fileName)
                                .arg(LabelLayout::MaxPositions)};
}

// The PDF printer is current for the life of the object; the program's choice comes back after.
class UsingPdfPrinter {
public:
    UsingPdfPrinter() : previous(ReportPrinterList::index())
    {
        const auto list = ReportPrinterList::entries();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].pdf) {
                ReportPrinterList::setIndex(int(i));
                return;
            }
        throw ReportError(QStringLiteral("No printers are defined, aborting print job."));
    }
    ~UsingPdfPrinter() { ReportPrinterList::setIndex(previous); }
    UsingPdfPrinter(const UsingPdfPrinter&) = delete;
    UsingPdfPrinter& operator=(const UsingPdfPrinter&) = delete;

private:
    int previous;
};

CsvReader::Options parseMergeOptions(const QMap<QString, QString>& options)
{
    CsvReader::Options parsed;
    const QString delimiter = options.value("--delimiter", QStringLiteral("auto"));
    const QStringList delimiters{"auto", "comma", "semicolon", "tab"};
    if (!delimiters.contains(delimiter))
        throw BadArgument{QStringLiteral("--delimiter needs auto, comma, semicolon or tab")};
    parsed.delimiter = CsvReader::Delimiter(delimiters.indexOf(delimiter));
    const QString header = options.value("--header", QStringLiteral("yes"));
    if (header != QLatin1String("yes") && header != QLatin1String("no"))
        throw BadArgument{QStringLiteral("--header needs yes or no")};
    parsed.header = header == QLatin1String("yes");
    return parsed;
}

// The records to merge, as the print dialog's Data row takes them; unknown fields are listed once.
std::optional<MergeRecords> mergeRecords(const ExportArgs& a, const LoadedDesign& design, QTextStream& err)
{
    for (const char* option : {"--records", "--delimiter", "--header"})
        if (a.options.contains(option) && !a.options.contains("--merge"))
            throw BadArgument{QLatin1String(option) + QStringLiteral(" needs --merge")};
    if (!a.options.contains("--merge")) return std::nullopt;
    if (a.options.contains("--pages"))
        throw BadArgument{
            QStringLiteral("--pages and --merge exclude each other: the records give the sheets")};
    QString error;
    const auto data = MergeData::Scan(a.options["--merge"], parseMergeOptions(a.options), &error);
    if (!data) throw ExportFailure{error};
    qint64 from = 1, to = data->RecordCount();
    if (a.options.contains("--records")) {
        const auto range = MergeData::ParseRange(a.options["--records"], data->RecordCount());
        if (!range)
            throw BadArgument{QStringLiteral("--records needs FROM-TO within the %1 records of %2")
                                  .arg(data->RecordCount())
                                  .arg(a.options["--merge"])};
        std::tie(from, to) = *range;
    }
    const QStringList unknown = designfields::Unknown(design.panel.storedComponents(), *data);
    if (!unknown.isEmpty()) err << designfields::UnknownMessage(unknown, data->Path()) << "\n";
    return std::optional<MergeRecords>(std::in_place, *data, from, to);
}

int exportPdf(const QStringList& args, QTextStream& err)
{
    const ExportArgs a = splitExportArgs(
        args, {"--pages", "--positions", "--merge", "--records", "--delimiter", "--header"}, exportPdfUsage);
    const int pages = a.options.contains("--pages") ? parsePages(a.options["--pages"]) : 1;
    LoadedDesign design;
    loadForPrinting(a.input, design);
    // The window prints such a design only when the user agrees; a script is not asked.
    if (const QStringList problems = design.panel.PrintProblems(); !problems.isEmpty())
        throw ExportFailure{
            QStringLiteral("%1 is not printed: %2").arg(a.input, problems.join(QStringLiteral("; ")))};
    SheetImposer imposer(design.panel, design.layout, nudgesFromSettings(err));
    if (a.options.contains("--positions"))
        imposer.SetSelection(parsePositions(a.options["--positions"], int(imposer.Grid().PositionCount())));
    imposer.SetPageCount(pages);
    auto records = mergeRecords(a, design, err);
    if (records) imposer.SetRecords(&*records);
    UsingPdfPrinter pdf;
    TReportPrinter printer;
    printer.SetOutputFileName(QFileInfo(a.output).absoluteFilePath());
    if (imposer.Run(printer) != SheetImposer::Outcome::Completed) {
        if (!imposer.RecordError().isEmpty()) err << imposer.RecordError() << "\n";
        err << "The labels could not be printed to " << a.output << "\n";
        return 1;
    }
    return 0;
}

int exportPng(const QStringList& args, QTextStream& err)
{
    const ExportArgs a = splitExportArgs(args, {"--zoom"}, exportPngUsage);
    const double zoom = a.options.contains("--zoom") ? parseZoom(a.options["--zoom"]) : 100.0;
    LoadedDesign design;
    loadForPrinting(a.input, design);
    // The preview's job: one sheet into the page stream, every counter from its start.
    SheetImposer imposer(design.panel, design.layout, nudgesFromSettings(err));
    imposer.SetPreview(true);
    TReportFiler filer;
    filer.SetStreamMode(smMemory);
    if (imposer.Run(filer) != SheetImposer::Outcome::Completed) {
        err << "The preview of " << a.input << " could not be prepared\n";
        return 1;
    }
    TFilePreview preview;
    preview.SetStream(filer.Stream());
    preview.Start();
    const QImage page = preview.RenderPage(preview.FirstPage(), zoom);
    preview.Finish();
    QSaveFile file(a.output);
    QImageWriter writer(&file, "png");
    if (page.isNull() || !file.open(QIODevice::WriteOnly) || !writer.write(page) || !file.commit()) {
        err << "Cannot create file " << a.output << "\n";
        return 1;
    }
    return 0;
}

// The catalogue the template dialog would read: the program directory's SWTPL.dat, else the built-in one.
int listTemplates(QTextStream& out, QTextStream& err)
{
    TemplateCatalogue catalogue;
    if (!catalogue.loadActive()) {
        err << catalogue.path() << ": " << catalogue.errorString();
        if (!catalogue.errorLocation().isEmpty()) err << " (" << catalogue.errorLocation() << ")";
        err << "\n";
        return 1;
    }
    out << QString::fromUtf8(catalogue.toJsonLines());
    return 0;
}

std::optional<int> dispatch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString mode = args.value(0);
    if (mode == QLatin1String("--version")) {
        out << "Stickwell " << ProgramInfo::versionText() << "\n";
        return 0;
    }
    if (mode == QLatin1String("--dump"))
        return args.size() == 2 ? dump(args[1], out) : usage(err, "--dump FILE.SW");
    if (mode == QLatin1String("--convert"))
        return args.size() == 3 ? convert(args[1], args[2]) : usage(err, "--convert IN.SW OUT.SW");
    if (mode == QLatin1String("--export-pdf")) return exportPdf(args, err);
    if (mode == QLatin1String("--export-png")) return exportPng(args, err);
    if (mode == QLatin1String("--list-templates"))
        return args.size() == 1 ? listTemplates(out, err) : usage(err, "--list-templates");
    if (mode.startsWith(QLatin1String("--"))) {
        err << "Unknown option " << mode << "\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace

bool isBatchMode(const QStringList& args)
{
    return !args.isEmpty() && args[0].startsWith(QLatin1String("--"));
}

std::optional<int> run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    try {
        return dispatch(args, out, err);
    } catch (const BadArgument& e) {
        err << e.message << "\n";
        return 2;
    } catch (const ExportFailure& e) {
        err << e.message << "\n";
        return 1;
    } catch (const StreamError& e) {
        err << e.message() << "\n";
        return 1;
    } catch (const ReportError& e) {
        err << e.message() << "\n";
        return 1;
    }
}

} // namespace CommandLine
