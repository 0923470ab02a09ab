#include "CommandLine.h"

#include "document/DesignDump.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "surface/TGBasePanel.h"
#include "surface/TGGraphicControl.h"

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
    const QByteArray bytes = TGLabelObjectFiler::readFile(fileName);
    TGLabelObjectFiler::decodeDesign(bytes, panel, layout);
    return bytes;
}

int dump(const QString& fileName, QTextStream& out)
{
    TGBasePanel panel;
    LabelLayout layout;
    const QByteArray bytes = readChecked(fileName, panel, layout);
    out << DesignDump::toJson(bytes);
    return 0;
}

int convert(const QString& in, const QString& outName)
{
    TGBasePanel panel;
    LabelLayout layout;
    readChecked(in, panel, layout);
    // Keep the names the file held, so a file this program wrote converts to the same bytes.
    for (TGGraphicControl* o : panel.Objects()) o->setObjectName(o->storedName());
    TGLabelObjectFiler::SaveDesign(panel, outName, layout);
    return 0;
}

std::optional<int> dispatch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString mode = args.value(0);
    if (mode == QLatin1String("--version")) {
        out << "Stickwell " << STICKWELL_VERSION << "\n";
        return 0;
    }
    if (mode == QLatin1String("--dump")) return args.size() == 2 ? dump(args[1], out) : usage(err, "--dump FILE.SW");
    if (mode == QLatin1String("--convert"))
        return args.size() == 3 ? convert(args[1], args[2]) : usage(err, "--convert IN.SW OUT.SW");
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
    } catch (const StreamError& e) {
        err << e.message() << "\n";
        return 1;
    }
}

} // namespace CommandLine
