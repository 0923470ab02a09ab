// Feeds arbitrary bytes to the label-file reader the way the program uses it: as a whole design,
// as an object list for pasting, and to the dump of the command line. A design that reads is then
// laid out and painted on the panel and printed to an in-memory PDF, so values that reach the
// drawing arithmetic are exercised too. Any crash, hang, leak or oversized allocation is a fault;
// a StreamError (or a refused layout or job) is the expected answer to damaged input.
#include "FuzzSupport.h"
#include "app/ObjectKinds.h"
#include "document/DesignDump.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "printing/SheetImposer.h"
#include "report/ReportError.h"
#include "report/TCanvasReport.h"
#include "surface/TGBasePanel.h"
#include "surface/TGGraphicControl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPdfWriter>
#include <cstdint>

namespace {
TGBasePanel* panel = nullptr;

void paintPanel(const LabelLayout& layout)
{
    panel->SetLabelSizeFromInches(layout.ShapeCode, layout.LabelHeight, layout.LabelWidth);
    for (TGGraphicControl* o : panel->Objects())
        o->CheckBounds();
    QImage screen(320, 200, QImage::Format_RGB32);
    panel->render(&screen);
}

// One label position of one sheet, as the PDF printer would print it.
void printToPdf(const LabelLayout& layout)
{
    if (layout.printabilityMessage()) return; // refused before printing, as the program does
    SheetImposer imposer(*panel, layout, {});
    const qsizetype positions = imposer.Grid().PositionCount();
    if (positions < 1 || positions > LabelLayout::MaxPositions) return;
    std::vector<bool> first(size_t(positions), false);
    first[0] = true;
    imposer.SetSelection(first);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(600);
    ReportDeviceCaps caps;
    caps.xdpi = caps.ydpi = 600;
    caps.pageWidth = layout.PageWidth;
    caps.pageHeight = layout.PageHeight;
    TCanvasReport report;
    report.SetOutput(&writer, caps);
    try {
        imposer.Run(report);
    } catch (const ReportError&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_label_file");
    registerAllObjectKinds();
    panel = new TGBasePanel;
    panel->resize(300, 100);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    LabelLayout layout;
    try {
        TGLabelObjectFiler::decodeDesign(bytes, *panel, layout);
        paintPanel(layout);
        printToPdf(layout);
    } catch (const StreamError&) {
    }
    panel->ClearObjects();
    try {
        TGLabelObjectFiler::decodeObjects(bytes, *panel, true);
    } catch (const StreamError&) {
    }
    panel->ClearObjects();
    try {
        DesignDump::toJson(bytes);
    } catch (const StreamError&) {
    }
    QCoreApplication::processEvents();
    return 0;
}
