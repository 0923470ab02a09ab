// TReportFiler and TFilePreview together: a recorded page replays exactly as it draws directly,
// the stream's pages and links, the filer's stream modes, and damaged streams.
#include "ReportTestSupport.h"
#include "report/PageStreamFormat.h"
#include "report/TCanvasReport.h"
#include "report/TFilePreview.h"
#include "report/TReportFiler.h"

#include <QBuffer>
#include <QPainter>
#include <QPicture>
#include <QtEndian>
#include <gtest/gtest.h>
#include <limits>

using namespace reporttest;

namespace {

// Converts a position in report units to device pixels, as objects do for Polygon's point
// arguments.
QPoint dot(TBaseReport& r, double x, double y)
{
    return QPoint(r.unitsToDeviceX(x), r.unitsToDeviceY(y));
}

// A 4 x 4 checkerboard in two colours, so any shift or wrong scaling of the bitmap changes many
// pixels.
QImage checker()
{
    QImage image(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 200) : qRgb(255, 200, 0));
    return image;
}

// A picture with a filled ellipse and text. Its bounding rect is set to 48 x 24 so StretchDraw
// scales from a known frame.
QPicture metafile()
{
    QPicture picture;
    {
        QPainter p(&picture);
        p.setBrush(Qt::darkGreen);
        p.drawEllipse(QRect(0, 0, 48, 24));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        p.setFont(font);
        p.drawText(QPointF(8, 18), QStringLiteral("pic"));
    }
    picture.setBoundingRect(QRect(0, 0, 48, 24));
    return picture;
}

// Every kind of call a label makes, on a 2 x 2 inch sheet; pixel arguments are computed from the
// report, as objects compute them. Positions are multiples of 1/48 inch, so pixels stay whole at
// the zooms used below.
void drawSample(TBaseReport& r)
{
    // Static, so every call draws the very same image and picture objects.
    static const QImage bitmap = checker();
    static const QPicture picture = metafile();
    r.SetPen(sw::clBlue, psSolid, -2, pmCopy);
    r.SetBrush(sw::clYellow, bsSolid);
    r.Rectangle(0.25, 0.25, 1.0, 0.75);
    r.SetBrush(sw::clGreen, bsDiagCross);
    r.Ellipse(1.25, 0.25, 1.75, 0.75);
    r.SetPen(sw::clRed, psDash, 1, pmCopy);
    r.RoundRect(0.25, 1.0, 1.0, 1.5, 0.25, 0.125);
    r.MoveTo(0.125, 1.75);
    r.LineTo(1.875, 1.875);
    r.SetBrush(sw::clFuchsia, bsSolid);
    // Polygon takes device pixels, so its points go through dot first.
    r.Polygon(QPolygon({dot(r, 1.25, 1.0), dot(r, 1.75, 1.0), dot(r, 1.5, 1.5)}));

    // The aqua fill is clipped to this ellipse; afterwards the clip is cleared and the region
    // deleted.
    r.CreateEllipticRegion(0.25, 0.25, 1.0, 0.75);
    r.SelectRegion();
    r.SetBrush(sw::clAqua, bsSolid);
    r.FillRect(r.CreateRect(0.5, 0, 2, 2));
    r.ClearClip();
    r.DeleteRegion();

    r.SetFont(QStringLiteral("Arial"), 14);
    r.SetBold(true);
    r.SetFontColor(sw::clMaroon);
    r.GotoXY(0.25, 0.9375);
    r.Print(QStringLiteral("Label\tText"));
    r.SetFont(QStringLiteral("Times New Roman"), 30);
    // The text printed between BeginPath and EndPath forms the path that ClipPath then uses for
    // the red fill.
    r.BeginPath();
    r.GotoXY(1.0, 1.4375);
    r.Print(QStringLiteral("Clip"));
    r.EndPath();
    r.ClipPath();
    r.SetBrush(sw::clRed, bsSolid);
    r.FillRect(r.CreateRect(0, 0, 2, 2));
    r.ClearClip();

    r.PrintBitmapRect(1.5, 1.5, 1.875, 1.875, bitmap);
    r.StretchDraw(r.CreateRect(1.0, 1.5, 1.375, 1.875), bitmap);
    r.StretchDraw(r.CreateRect(0.25, 1.5, 0.75, 1.75), picture);
}

// Records a job on a 2 x 2 inch sheet into a memory buffer, after the optional setUp, and returns
// the bytes. The job must not abort.
QByteArray record(const std::function<void(TReportFiler&)>& setUp, const TBaseReport::ReportEvent& print)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    TReportFiler filer;
    filer.SetStream(&stream);
    filer.SetPaperSize(0, 2, 2);
    if (setUp) setUp(filer);
    filer.OnPrint = print;
    filer.Execute();
    EXPECT_FALSE(filer.Aborted());
    return stream.data();
}

// Starts a preview on the bytes and plays the page into a white sheet made for 96 dpi at the given
// zoom. PlayPage must succeed.
QImage replay(QByteArray bytes, int page, double zoom, double sheetInches = 2)
{
    QBuffer stream(&bytes);
    TFilePreview preview;
    preview.SetStream(&stream);
    preview.Start();
    QImage image = whiteSheet(capsAt(96, sheetInches, sheetInches), zoom);
    EXPECT_TRUE(preview.PlayPage(page, &image, zoom));
    return image;
}

// Plays the stream's first page back; the preview's message when it refuses it, else nothing.
QString previewRefusal(QByteArray bytes)
{
    QBuffer stream(&bytes);
    TFilePreview preview;
    preview.SetStream(&stream);
    try {
        preview.Start();
        preview.RenderPage(preview.FirstPage(), 100);
    } catch (const ReportError& e) {
        return e.message();
    }
    return {};
}

} // namespace

// The sample drawn straight onto an image and the same sample recorded and replayed must match
// pixel for pixel. With a printer present the filer records at 600 dpi. The direct 600 dpi drawing
// of a 2 inch sheet is 1200 pixels wide, and replaying onto the 96 dpi sheet at 625% gives 2 x 96
// x 6.25 = 1200 as well.
TEST(RecordReplay, AReplayedPageEqualsTheDirectDrawing)
{
    struct Case {
        const char* name;
        bool printer;
        int directDpi;
        double directZoom;
        double replayZoom;
    };
    const Case cases[] = {
        {"screen size", false, 96, 100, 100},
        {"preview at half size", false, 96, 50, 50},
        {"preview at double size", false, 96, 200, 200},
        {"recorded at 600 dpi, replayed at 600 dpi", true, 600, 100, 625},
    };
    for (const Case& c : cases) {
        ScopedPrinters printers(c.printer ? std::vector{ReportPrinterList::pdfPrinter()}
                                          : std::vector<ReportPrinterList::Entry>{});
        const ReportDeviceCaps caps = capsAt(c.directDpi, 2, 2);
        QImage direct = whiteSheet(caps, c.directZoom);
        {
            TCanvasReport canvas;
            canvas.SetOutput(&direct, caps, c.directZoom);
            canvas.OnPrint = drawSample;
            canvas.Execute();
        }
        int recordedDpi = 0;
        const QByteArray bytes = record({}, [&](TBaseReport& r) {
            recordedDpi = r.XDPI();
            drawSample(r);
        });
        EXPECT_EQ(recordedDpi, c.printer ? 600 : 96) << c.name;
        const QImage replayed = replay(bytes, 1, c.replayZoom);
        ASSERT_EQ(replayed.size(), direct.size()) << c.name;
        EXPECT_TRUE(replayed == direct) << c.name;
        // This guards against both images being blank, since two blank images would also compare
        // equal.
        EXPECT_FALSE(boundsOf(direct, isRed).isEmpty()) << c.name << ": the sample drew";
    }
}

TEST(RecordReplay, OnlyPagesInRangeAreRecordedAndEachCarriesItsState)
{
    ScopedPrinters none({});
    {
        // A job whose only page is out of range records a header and no page.
        QByteArray empty = record([](TReportFiler& f) { f.SetFirstPage(2); }, {});
        QBuffer stream(&empty);
        TFilePreview preview;
        preview.SetStream(&stream);
        preview.Start();
        EXPECT_EQ(preview.PageCount(), 0);
        EXPECT_TRUE(preview.Picture().isNull());
    }

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    TReportFiler filer;
    filer.SetStream(&stream);
    filer.SetPaperSize(0, 2, 2);
    filer.SetFirstPage(2);
    filer.OnPrintPage = [](TBaseReport& r) {
        // The pen is set only on page 2, yet page 3 must replay red and 3 pixels wide, so each
        // recorded page carries the state it starts with.
        if (r.CurrentPage() == 2) r.SetPen(sw::clRed, psSolid, 3, pmCopy);
        r.MoveTo(0.25 * r.CurrentPage(), 0.25);
        r.LineTo(0.25 * r.CurrentPage(), 1.75);
        return r.CurrentPage() < 3;
    };
    filer.Execute();
    const QByteArray data = stream.data();
    // The header is one tag byte followed by three little-endian 16-bit numbers: the pages
    // recorded, the first page and the last page, 7 bytes in all.
    ASSERT_GE(data.size(), 7);
    EXPECT_EQ(data.at(0), 'Y');
    EXPECT_EQ(qFromLittleEndian<quint16>(data.constData() + 1), 2); // pages recorded
    EXPECT_EQ(qFromLittleEndian<quint16>(data.constData() + 3), 2); // first
    EXPECT_EQ(qFromLittleEndian<quint16>(data.constData() + 5), 3); // last

    TFilePreview preview;
    preview.SetStream(&stream);
    preview.Start();
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_EQ(preview.FirstPage(), 2);
    EXPECT_EQ(preview.LastPage(), 3);
    EXPECT_EQ(preview.CurrentPage(), 2);
    // Page 1 was outside the range and has no recording, so rendering it gives a null image.
    EXPECT_TRUE(preview.RenderPage(1, 100).isNull());

    const QImage page3 = preview.RenderPage(3, 100);
    const QRect line = boundsOf(page3, isRed); // red without being set on page 3
    // At 96 pixels per inch, page 3's line at 0.75 inch is at 72 pixels, and page 2's line at 0.5
    // inch is at 48.
    EXPECT_NEAR(line.center().x(), 72, 1);
    EXPECT_EQ(line.width(), 3);
    const QImage page2 = preview.RenderPage(2, 100);
    EXPECT_NEAR(boundsOf(page2, isRed).center().x(), 48, 1);
}

// The filer measures as the printer would: 600 dpi with the PDF printer and 96 without. Landscape
// A4 is 11.69 x 8.27 inches with no left waste, and the status format expands to the string shown.
TEST(RecordReplay, TheFilerMeasuresLikeThePrinter)
{
    struct Case {
        bool printer;
        int dpi;
        double width;
        double height;
    };
    for (const Case c : {Case{true, 600, 11.69, 8.27}, Case{false, 96, 11.69, 8.27}}) {
        ScopedPrinters printers(c.printer ? std::vector{ReportPrinterList::pdfPrinter()}
                                          : std::vector<ReportPrinterList::Entry>{});
        TReportFiler filer;
        // In smMemory the filer makes its own stream, which Stream() returns after the job.
        filer.SetStreamMode(smMemory);
        filer.SetPaperSize(ReportPaper::A4, 0, 0);
        filer.SetOrientation(poLandScape);
        filer.SetStatusFormat(QStringLiteral("%D %R %T"));
        filer.OnPrint = [&](TBaseReport& r) {
            EXPECT_EQ(r.XDPI(), c.dpi);
            EXPECT_NEAR(r.PageWidth(), c.width, 0.01);
            EXPECT_NEAR(r.PageHeight(), c.height, 0.01);
            EXPECT_DOUBLE_EQ(r.LeftWaste(), 0.0);
            EXPECT_EQ(r.StatusString(), QStringLiteral("Preview Preview Screen"));
        };
        filer.Execute();
        ASSERT_NE(filer.Stream(), nullptr);
        EXPECT_EQ(static_cast<QBuffer*>(filer.Stream())->data().at(0), 'Y');
    }
}

// The default mode is smUser. Without a stream, Execute fails and stays idle. Switching to smFile
// or smTempFile also throws here, and the mode stays smUser.
TEST(RecordReplay, TheFilerNeedsItsStream)
{
    TReportFiler filer;
    try {
        filer.Execute();
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("StreamMode is smUser but Stream is nil"));
    }
    EXPECT_FALSE(filer.Printing());
    EXPECT_THROW(filer.SetStreamMode(smFile), ReportError);
    EXPECT_THROW(filer.SetStreamMode(smTempFile), ReportError);
    EXPECT_EQ(filer.StreamMode(), smUser);
}

// Every truncation of a good recording must be refused with the "damaged" message. A one-byte
// overwrite may be accepted, but when it is refused the message must be the same.
TEST(RecordReplay, ADamagedStreamIsRefusedNeverReadBeyond)
{
    ScopedPrinters none({});
    const QByteArray good = record({}, drawSample);
    ASSERT_GT(good.size(), 200);
    const QuietQt quiet;
    int refused = 0;
    const auto tryToShow = [&refused](const QByteArray& bytes) {
        const QString refusal = previewRefusal(bytes);
        if (refusal.isEmpty()) return;
        EXPECT_EQ(refusal, QStringLiteral("The preview pages are damaged."));
        ++refused;
    };
    for (qsizetype length = 0; length < good.size(); ++length)
        tryToShow(good.left(length));
    // Every prefix length from 0 to size - 1 was tried, so the refusals must equal the size.
    EXPECT_EQ(refused, good.size()) << "every cut is noticed";
    for (qsizetype at = 0; at < good.size(); ++at) {
        // Each byte is overwritten in turn with each of these three values.
        for (char value : {char(0xFF), char(0x00), char(0x7F)}) {
            QByteArray bytes = good;
            bytes[at] = value;
            tryToShow(bytes);
        }
    }
}

// The picture's stored frame is found in the stream as four 32-bit values. Setting any one of them
// to the largest or smallest int must make the preview refuse the stream.
TEST(RecordReplay, APictureFrameBeyondAnySheetIsRefused)
{
    ScopedPrinters none({});
    QPicture picture;
    {
        QPainter p(&picture);
        p.drawLine(0, 0, 10, 10);
    }
    picture.setBoundingRect(QRect(12345, 23456, 345, 456));
    const QByteArray good =
        record({}, [&picture](TBaseReport& r) { r.StretchDraw(r.CreateRect(1, 1, 2, 2), picture); });
    const auto le = [](qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const qsizetype frame = good.indexOf(le(12345) + le(23456) + le(345) + le(456));
    ASSERT_GE(frame, 0);
    // show is a short name for previewRefusal: it returns the preview's message, or an empty
    // string when the page plays.
    const auto show = previewRefusal;
    EXPECT_EQ(show(good), QString());
    const QuietQt quiet;
    // Each of x, y, width and height at the ends of int: the frame's right or bottom would overflow.
    for (int field = 0; field < 4; ++field) {
        for (const qint32 value : {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min()}) {
            QByteArray bytes = good;
            bytes.replace(frame + 4 * field, 4, le(value));
            EXPECT_EQ(show(bytes), QStringLiteral("The preview pages are damaged.")) << field << " " << value;
        }
    }
}

TEST(RecordReplay, APathRecordWithAnUnknownOperationIsRefused)
{
    ScopedPrinters none({});
    const QByteArray good = record({}, [](TBaseReport& r) {
        r.SetFont(QStringLiteral("Arial"), 40);
        r.BeginPath();
        r.EndPath();
        r.ClipPath();
        r.StrokePath();
        r.StrokeAndFillPath();
    });
    // Each path record is two bytes, the PathChange op and then the PathOp. So the five records
    // from Begin to StrokeAndFill sit at at, at+2, up to at+8.
    const auto op = [](PathOp o) { return QByteArray(1, char(pagestream::Op::PathChange)) + char(o); };
    const qsizetype at = good.indexOf(op(PathOp::Begin) + op(PathOp::End) + op(PathOp::Clip));
    ASSERT_GE(at, 0);
    EXPECT_EQ(previewRefusal(good), QString());
    const QuietQt quiet;
    for (const qsizetype record : {at, at + 2, at + 4, at + 6, at + 8}) {
        for (const char value : {char(5), char(0x7F), char(0xFF)}) {
            QByteArray bytes = good;
            // The test takes the operation byte, overwritten with each of these values, as an
            // unknown operation that must be refused.
            bytes[record + 1] = value;
            EXPECT_EQ(previewRefusal(bytes), QStringLiteral("The preview pages are damaged."))
                << record << " " << int(uchar(value));
        }
    }
}
