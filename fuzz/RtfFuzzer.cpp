// The RTF reader on untrusted bytes (a label file's rich text, or pasted RTF): it must read any
// input in one pass without crashing, and whatever it reads, the writer's RTF of it must read back
// to a document that writes the very same bytes. The text is also laid out and painted, as a
// label would show it.
#include "FuzzSupport.h"
#include "objects/rtf/RichTextEngine.h"
#include "objects/rtf/RtfReader.h"
#include "objects/rtf/RtfWriter.h"

#include <QImage>
#include <QPainter>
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

    RichTextEngine engine;
    QImage image(190, 33, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    engine.paint(painter, bytes, QSize(2850, 495), 1.0, QRectF(0, 0, 190, 33));
    return 0;
}
