// The preview's page-stream reader: the header, then every page played back at a small zoom.
// A ReportError ("The preview pages are damaged.") is the expected answer to damaged input.
// With STICKWELL_FUZZ_SEEDS set to a folder, it first writes seeds there, recorded by the real
// writer, so the seeds always have the current format.
#include "FuzzSupport.h"
#include "report/ReportError.h"
#include "report/TFilePreview.h"
#include "report/TReportFiler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <cstdint>

namespace {

// Every kind of operation once, on two pages.
void drawEverything(TBaseReport& r)
{
    QImage bitmap(4, 3, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    QPicture picture;
    {
        QPainter p(&picture);
        p.drawLine(0, 0, 30, 20);
    }
    picture.setBoundingRect(QRect(0, 0, 30, 20));
    for (int page = 0; page < 2; ++page) {
        if (page) r.NewPage();
        r.SetFont(QStringLiteral("Arial"), 12);
        r.SetPen(0x0000FF, psDash, -2, pmCopy);
        r.SetBrush(0x00FF00, bsDiagCross, bitmap);
        r.GotoXY(1, 1);
        r.Print(QStringLiteral("page\t%1").arg(page + 1));
        r.Rectangle(1, 2, 3, 4);
        r.Ellipse(1, 2, 3, 4);
        r.RoundRect(1, 2, 3, 4, 0.2, 0.3);
        r.MoveTo(0.5, 0.5);
        r.LineTo(7, 10);
        r.Polygon(QPolygon({QPoint(10, 10), QPoint(300, 40), QPoint(80, 200)}));
        r.PrintBitmapRect(4, 4, 5, 5, bitmap);
        r.StretchDraw(r.CreateRect(5, 5, 6, 6), picture);
        r.CreateEllipticRegion(1, 6, 3, 8);
        r.SelectRegion();
        r.FillRect(r.CreateRect(1, 6, 3, 8));
        r.ClearClip();
        r.DeleteRegion();
        r.BeginPath();
        r.GotoXY(1, 9);
        r.Print(QStringLiteral("outline"));
        r.EndPath();
        r.StrokeAndFillPath();
    }
}

// Special-effect text: letters whose outline path clips a fill, then strokes the outline.
void drawTextPaths(TBaseReport& r)
{
    r.SetFont(QStringLiteral("Arial"), 48);
    r.BeginPath();
    r.GotoXY(1, 2);
    r.Print(QStringLiteral("Fill"));
    r.EndPath();
    r.ClipPath();
    r.SetBrush(0x00FFFF, bsSolid);
    r.FillRect(r.CreateRect(0.97, 1.2, 3, 2.2));
    r.ClearClip();
    r.SetPen(0x0000FF, psDash, -2, pmCopy);
    r.BeginPath();
    r.GotoXY(1, 2);
    r.Print(QStringLiteral("Fill"));
    r.EndPath();
    r.StrokePath();
    // A path used twice and one left open at the page's end.
    r.StrokePath();
    r.BeginPath();
}

void writeSeed(const QString& folder, const char* name, const TBaseReport::ReportEvent& draw)
{
    TReportFiler filer;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    filer.SetStream(&stream);
    filer.OnPrint = draw;
    filer.Execute();
    QFile seed(QDir(folder).filePath(QLatin1String(name)));
    if (seed.open(QIODevice::WriteOnly)) seed.write(stream.data());
}

void writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    writeSeed(folder, "two-pages.bin", drawEverything);
    writeSeed(folder, "text-paths.bin", drawTextPaths);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_page_stream");
    if (const QByteArray seeds = qgetenv("STICKWELL_FUZZ_SEEDS"); !seeds.isEmpty())
        writeSeeds(QFile::decodeName(seeds));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer stream(&bytes);
    TFilePreview preview;
    preview.SetStream(&stream);
    try {
        preview.Start();
        // Two pages at 10 % (the second through the page links): the reader's checks, not the
        // size of the bitmap, are the point.
        for (int page = preview.FirstPage(), shown = 0; page <= preview.LastPage() && shown < 2;
             ++page, ++shown)
            preview.RenderPage(page, 10);
        preview.Finish();
    } catch (const ReportError&) {
    }
    return 0;
}
