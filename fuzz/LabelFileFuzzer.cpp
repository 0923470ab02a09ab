// Feeds arbitrary bytes to the label-file reader the way the program uses it: as a whole design,
// as an object list for pasting, and to the dump of the command line. Any crash, hang, leak or
// oversized allocation is a fault; a StreamError is the expected answer to damaged input.
#include "app/ObjectKinds.h"
#include "document/DesignDump.h"
#include "document/StreamError.h"
#include "document/TGLabelObjectFiler.h"
#include "surface/TGBasePanel.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

namespace {
TGBasePanel* panel = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_label_file";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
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
