#include "PdfFormComposer.h"

#include <cstdio>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace pdfform {

namespace {

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// The operators that draw the form once for every placement, each moved by its offset.
std::string placementOperators(const std::vector<std::pair<double, double>>& offsets, const std::string& name)
{
    std::string operators;
    operators.reserve(offsets.size() * (name.size() + 48));
    for (const auto& [x, y] : offsets)
        operators += "q 1 0 0 1 " + number(x) + ' ' + number(y) + " cm " + name + " Do Q\n";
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

void compose(const std::string& drawingBytes, const std::string& drawingName, const std::string& sheetBytes,
             const std::string& sheetsName, const Placements& placements, const std::string& outPath)
{
    QPDF drawing;
    drawing.setSuppressWarnings(true);
    drawing.processMemoryFile(drawingName.c_str(), drawingBytes.data(), drawingBytes.size());
    std::vector<QPDFPageObjectHelper> drawingPages = QPDFPageDocumentHelper(drawing).getAllPages();
    if (drawingPages.size() != 1) throw Unusable("the drawing has no single page");
    QPDF sheets;
    sheets.setSuppressWarnings(true);
    sheets.processMemoryFile(sheetsName.c_str(), sheetBytes.data(), sheetBytes.size());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(sheets).getAllPages();
    if (pages.size() < placements.size()) throw Unusable("the job has fewer pages than placed on");
    QPDFObjectHandle form = sheets.copyForeignObject(drawingPages.front().getFormXObjectForPage());
    // Placed anywhere on the sheet, any part of the drawing may land on it: the form keeps what lies
    // off its own page.
    QPDFObjectHandle formDictionary = form.getDict();
    const QPDFObjectHandle::Rectangle box = formDictionary.getKey("/BBox").getArrayAsRectangle();
    const double width = box.urx - box.llx, height = box.ury - box.lly;
    formDictionary.replaceKey("/BBox",
                              QPDFObjectHandle::newFromRectangle(
                                  {box.llx - width, box.lly - height, box.urx + width, box.ury + height}));
    FormNames names(form);
    for (size_t i = 0; i < placements.size(); ++i) {
        if (placements[i].empty()) continue;
        const std::string name = names.nameOn(pages[i]);
        pages[i].addPageContents(sheets.newStream(placementOperators(placements[i], name)), true);
    }
    // Streams Qt compressed are copied as they are; the new ones are compressed.
    QPDFWriter writer(sheets, outPath.c_str());
    writer.write();
}

} // namespace pdfform
