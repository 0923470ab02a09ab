#include "PdfFormLayer.h"

#include "PdfFileCheck.h"
#include "ReportError.h"
#include "TCanvasReport.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

constexpr double pointsPerInch = 72.0;

std::string localPath(const QString& fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw ReportError(QStringLiteral("Cannot open file ") + fileName);
    return file.readAll();
}

// The operators that draw the form once for every placement, each moved by its offset; the
// page's drawing is in device pixels with y downwards, PDF's user space in points with y upwards.
std::string placementOperators(const std::vector<QPoint>& offsets, const ReportDeviceCaps& caps,
                               const std::string& name)
{
    std::string operators;
    operators.reserve(offsets.size() * (name.size() + 48));
    for (const QPoint& offset : offsets) {
        const double x = offset.x() * pointsPerInch / caps.xdpi;
        const double y = -offset.y() * pointsPerInch / caps.ydpi;
        operators += "q 1 0 0 1 " + QByteArray::number(x, 'f', 4).toStdString() + ' ' +
                     QByteArray::number(y, 'f', 4).toStdString() + " cm " + name + " Do Q\n";
    }
    return operators;
}

// The page's resources, where a name for the form is added; pages that share one dictionary
// share the name too, so it is added once.
class FormNames {
public:
    explicit FormNames(QPDFObjectHandle form) : form(std::move(form)) {}

    std::string nameOn(QPDFPageObjectHelper& page)
    {
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        if (!resources.isDictionary()) {
            resources = QPDFObjectHandle::newDictionary();
            page.getObjectHandle().replaceKey("/Resources", resources);
        }
        const bool shared = resources.isIndirect();
        if (shared) {
            const auto known = names.find(resources.getObjGen());
            if (known != names.end()) return known->second;
        }
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary()) {
            xobjects = QPDFObjectHandle::newDictionary();
            resources.replaceKey("/XObject", xobjects);
        }
        int suffix = 1;
        const std::string name = resources.getUniqueResourceName("/SwLabel", suffix);
        xobjects.replaceKey(name, form);
        if (shared) names.emplace(resources.getObjGen(), name);
        return name;
    }

private:
    QPDFObjectHandle form;
    std::map<QPDFObjGen, std::string> names;
};

} // namespace

PdfFormLayer::PdfFormLayer(QString pageFile) : pageFile(std::move(pageFile)) {}

PdfFormLayer::~PdfFormLayer()
{
    QFile::remove(pageFile);
}

bool PdfFormLayer::Record(const QPrinter& printer, const TBaseReport& job,
                          const std::function<void(TBaseReport&)>& draw)
{
    caps = ReportDeviceCaps::fromPrinter(printer);
    {
        QPdfWriter writer(pageFile);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        TCanvasReport canvas;
        canvas.SetUnits(job.Units());
        canvas.SetUnitsFactor(job.UnitsFactor());
        canvas.SetScaleX(job.ScaleX());
        canvas.SetScaleY(job.ScaleY());
        canvas.SetMargins(job.MarginLeft(), job.MarginTop(), job.MarginRight(), job.MarginBottom());
        canvas.SetOutput(&writer, caps);
        canvas.OnPrint = draw;
        canvas.Execute();
        if (canvas.Aborted()) throw ReportError(QStringLiteral("The labels could not be drawn."));
    }
    // The PDF writer does not report a failed write; a damaged file would be mended by the reader.
    recorded = PdfFileCheck::isComplete(pageFile);
    return recorded;
}

void PdfFormLayer::Place(int sheet, const QPoint& offset)
{
    if (sheet < 0) return;
    if (placements.size() <= size_t(sheet)) placements.resize(size_t(sheet) + 1);
    placements[size_t(sheet)].push_back(offset);
}

void PdfFormLayer::Compose(const QString& in, const QString& out) const
{
    try {
        // Read whole first: the reader seeks about a file in small steps, each a system call.
        const QByteArray drawingBytes = fileBytes(pageFile), sheetBytes = fileBytes(in);
        QPDF drawing;
        drawing.setSuppressWarnings(true);
        drawing.processMemoryFile(localPath(pageFile).c_str(), drawingBytes.constData(),
                                  size_t(drawingBytes.size()));
        std::vector<QPDFPageObjectHelper> drawingPages = QPDFPageDocumentHelper(drawing).getAllPages();
        if (drawingPages.size() != 1) throw ReportError(QStringLiteral("The labels could not be drawn."));
        QPDF sheets;
        sheets.setSuppressWarnings(true);
        sheets.processMemoryFile(localPath(in).c_str(), sheetBytes.constData(), size_t(sheetBytes.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(sheets).getAllPages();
        if (pages.size() < placements.size())
            throw ReportError(QStringLiteral("The labels could not be drawn."));
        QPDFObjectHandle form = sheets.copyForeignObject(drawingPages.front().getFormXObjectForPage());
        // Placed anywhere on the sheet, any part of the drawing may land on it: the form keeps what
        // lies off its own page.
        QPDFObjectHandle formDictionary = form.getDict();
        const QPDFObjectHandle::Rectangle box = formDictionary.getKey("/BBox").getArrayAsRectangle();
        const double width = box.urx - box.llx, height = box.ury - box.lly;
        formDictionary.replaceKey("/BBox",
                                  QPDFObjectHandle::newFromRectangle({box.llx - width, box.lly - height,
                                                                      box.urx + width, box.ury + height}));
        FormNames names(form);
        for (size_t i = 0; i < placements.size(); ++i) {
            if (placements[i].empty()) continue;
            const std::string name = names.nameOn(pages[i]);
            pages[i].addPageContents(sheets.newStream(placementOperators(placements[i], caps, name)), true);
        }
        // Streams Qt compressed are copied as they are; the new ones are compressed.
        QPDFWriter writer(sheets, localPath(out).c_str());
        writer.write();
    } catch (const ReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw ReportError(QStringLiteral("The labels could not be written: ") +
                          QString::fromLocal8Bit(e.what()));
    }
}
