// The RTF reader on untrusted bytes (a label file's rich text, or pasted RTF): it must read any
// input in one pass without crashing, and whatever it reads, the writer's RTF of it must read back
// to a document that writes the very same bytes. (Laying out and painting the text as a label
// shows it is fuzzed with the label files, whose target draws every object.)
#include "FuzzSupport.h"
#include "objects/rtf/RichTextEngine.h"
#include "objects/rtf/RtfReader.h"
#include "objects/rtf/RtfWriter.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_rtf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    RichTextEngine::prepare(document);
    RtfReader::read(bytes, document);
    const QByteArray written = RtfWriter::write(document);

    QTextDocument again;
    RichTextEngine::prepare(again);
    if (!RtfReader::read(written, again).complete) abort();
    if (again.toPlainText() != document.toPlainText() || RtfWriter::write(again) != written) {
        fprintf(stderr, "written RTF did not read back the same:\n%s\n", written.constData());
        abort();
    }
    return 0;
}
