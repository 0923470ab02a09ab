/*
 * Plays back the page stream written by TReportFiler. Start opens the stream, checks and reads the
 * job header, and shows the first recorded page; Finish drops the reader, which makes Running()
 * false. To play a page, the code finds it by walking the forward links between page records,
 * applies the drawing state stored at the head of that record, and replays the following records
 * one by one through the inherited drawing calls. PrintPage renders into the shown picture at
 * ZoomFactor, while PlayPage draws any page onto any device at any zoom and then restores the
 * shown zoom. The fitting zooms use the area given to SetViewport.
 */
#include "TFilePreview.h"

#include "PageStreamFormat.h"
#include "PageStreamReader.h"
#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"

#include <QIODevice>
#include <QPainter>
#include <cmath>

using pagestream::Op;

namespace {
constexpr double minZoom = 10.0, maxZoom = 200.0;
// A sheet larger than this is not a label stock; it would only make huge pictures.
constexpr double maxSheetInches = 200.0;
// Checks the header's sheet and each page's own size; any side that fails marks the stream as
// damaged.
bool sensibleSheet(double inches)
{
    return std::isfinite(inches) && inches > 0 && inches <= maxSheetInches;
}
// The fitting zooms keep this many pixels to spare.
constexpr int fitSpare = 4;
} // namespace

TFilePreview::TFilePreview() = default;

TFilePreview::~TFilePreview() = default;

void TFilePreview::SetStream(QIODevice* value)
{
    // The reader is built on the stream given here, so the source can only change between runs.
    if (Running()) throw ReportError::alreadyPrinting();
    stream = value;
}

// --- Start and finish

void TFilePreview::Start()
{
    if (!stream) throw ReportError(QStringLiteral("StreamMode is smUser but Stream is nil"));
    // A stream that is already open keeps its mode; a closed one is opened read-only.
    if (!stream->isOpen() && !stream->open(QIODevice::ReadOnly)) PageStreamReader::damaged();
    reader = std::make_unique<PageStreamReader>(stream);
    // A header that fails leaves no reader behind, so Running() stays false and no half-read job
    // can be played.
    try {
        readHeader();
    } catch (...) {
        reader.reset();
        throw;
    }
    // With no recorded pages the preview runs but renders nothing.
    if (pageCount > 0) PrintPage(FirstPage());
}

void TFilePreview::Finish()
{
    // Dropping the reader is what makes Running() false; the stream stays with the caller.
    reader.reset();
    picture = QImage();
}

void TFilePreview::readHeader()
{
    // The header sits at the stream's start in the order TReportFiler::writeHeader writes it: tag,
    // page count, first and last page, sheet width and height in inches, four border values,
    // orientation, four paper integers and the device name.
    reader->seek(0);
    if (reader->u8() != pagestream::JobTag) PageStreamReader::damaged();
    pageCount = reader->u16();
    const int first = reader->u16(), last = reader->u16();
    sheetWidth = reader->f64();
    sheetHeight = reader->f64();
    // A reversed page range counts as damage too.
    if (!sensibleSheet(sheetWidth) || !sensibleSheet(sheetHeight) || first > last)
        PageStreamReader::damaged();
    for (int i = 0; i < 4; ++i)
        reader->f64(); // the printer's border: the preview measures from the sheet
    reader->u8();      // orientation, already in the sheet's size
    for (int i = 0; i < 4; ++i)
        reader->i32(); // paper settings
    reader->string();  // device name
    // Page records begin right after the device name; findPage starts every walk here.
    firstPageAt = reader->pos();
    SetFirstPage(first);
    SetLastPage(last);
}

qint64 TFilePreview::findPage(int pageNumber)
{
    // The links go forward only, so a damaged stream cannot make this walk go round in circles.
    qint64 at = firstPageAt;
    // Each record starts with a tag byte, the previous and next page offsets as 32-bit values, and
    // the 16-bit page number. The walk visits at most pageCount records and returns -1 when the
    // number is not among them.
    for (int i = 0; i < pageCount; ++i) {
        reader->seek(at);
        if (reader->u8() != pagestream::PageTag) PageStreamReader::damaged();
        reader->u32();
        const qint64 next = reader->u32();
        if (reader->u16() == pageNumber) return at;
        // A zero next link marks the last recorded page.
        if (next == 0) break;
        if (next <= at) PageStreamReader::damaged();
        at = next;
    }
    return -1;
}

// --- Zoom

int TFilePreview::Margin() const
{
    // At 96 ppi, an 8.5 inch sheet and 2.5 percent, this is 96 x 8.5 x 0.025 = 20.4, so 20 pixels;
    // the zoom does not enter.
    return sw::rnd(sw::pixelsPerInch() * sheetWidth * MarginPercent / 100.0);
}

void TFilePreview::SetViewport(const QSize& size, int scrollBar)
{
    viewport = size;
    scrollBarExtent = scrollBar;
}

double TFilePreview::PageWidthZoom() const
{
    const double inchPixels = sw::pixelsPerInch() * sheetWidth;
    // Example with 96 ppi, an 8.5 x 11 sheet, a margin of 20 and a 1000 x 800 viewport: (1000 -
    // 40) / 816 x 100 = 117.6 percent. The page is then 1242 pixels high, more than the 800
    // available, so a vertical scroll bar will appear. With a 17 pixel bar the width is recomputed
    // as (1000 - 17 - 40) / 816 x 100 = 115.6.
    double zoom = (viewport.width() - 2.0 * Margin()) / inchPixels * 100.0;
    const double pageHeight = sw::pixelsPerInch() * sheetHeight * zoom / 100.0;
    if (pageHeight + 2.0 * Margin() > viewport.height())
        zoom = (viewport.width() - scrollBarExtent - 2.0 * Margin()) / inchPixels * 100.0;
    return zoom;
}

double TFilePreview::WholePageZoom() const
{
    // Same example: by width (1000 - 40 - 4) / 816 x 100 = 117.2, by height (800 - 40 - 4) / 1056
    // x 100 = 71.6; the smaller one, 71.6, fits both.
    const double byWidth =
        (viewport.width() - 2.0 * Margin() - fitSpare) / (sw::pixelsPerInch() * sheetWidth) * 100.0;
    const double byHeight =
        (viewport.height() - 2.0 * Margin() - fitSpare) / (sw::pixelsPerInch() * sheetHeight) * 100.0;
    return std::min(byWidth, byHeight);
}

void TFilePreview::SetZoomFactor(double value)
{
    // Negative values select a fit instead of a percentage: -2 fits the width, -1 fits the whole
    // page.
    if (value <= -1.9)
        value = PageWidthZoom();
    else if (value < 0)
        value = WholePageZoom();
    // A fitted zoom in a tiny window obeys the same limits as a typed one.
    setZoomFactor(std::clamp(value, minZoom, maxZoom));
    // A handler takes over redrawing; without one, a running preview redraws at once.
    if (OnZoomChange)
        OnZoomChange(*this);
    else if (Running())
        RedrawPage();
}

// --- Showing a page

QSize TFilePreview::pictureSize(double zoomPercent) const
{
    const int ppi = sw::pixelsPerInch();
    // Each side is at least one pixel, so a tiny zoom never gives an empty image; 8.5 x 11 inches
    // at 96 ppi and 50 percent gives 408 x 528.
    return QSize(std::max(1, sw::rnd(ppi * sheetWidth * zoomPercent / 100.0)),
                 std::max(1, sw::rnd(ppi * sheetHeight * zoomPercent / 100.0)));
}

bool TFilePreview::PrintPage(int pageNumber)
{
    if (!Running()) return false;
    QImage rendered = RenderPage(pageNumber, ZoomFactor());
    // The shown picture is replaced only after a successful render, so a missing page keeps the
    // old picture and raises no OnPageChange.
    if (rendered.isNull()) return false;
    picture = std::move(rendered);
    if (OnPageChange) OnPageChange(*this);
    return true;
}

void TFilePreview::RedrawPage()
{
    if (CurrentPage() > 0) PrintPage(CurrentPage());
}

QImage TFilePreview::RenderPage(int pageNumber, double zoomPercent)
{
    QImage sheet(pictureSize(zoomPercent), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        // The frame painter lives in its own scope so it has ended before PlayPage starts another
        // painter on the same image, since Qt allows one active painter per device.
        QPainter frame(&sheet);
        frame.setPen(Qt::black);
        // With a width of 408 the frame covers columns 0 to 407, the image's first and last
        // columns.
        frame.drawRect(0, 0, sheet.width() - 1, sheet.height() - 1);
    }
    return PlayPage(pageNumber, &sheet, zoomPercent) ? sheet : QImage();
}

bool TFilePreview::PlayPage(int pageNumber, QPaintDevice* device, double zoomPercent)
{
    if (!Running()) return false;
    const qint64 at = findPage(pageNumber);
    if (at < 0) return false;
    // Skips the next link's four bytes and the two-byte page number to reach the page's own size.
    reader->seek(at + pagestream::PageNextAt + 4 + 2); // past tag, links and number
    ReportDeviceCaps caps;
    // One stream inch becomes ppi pixels at 100 percent, and the zoom scales from there.
    caps.xdpi = caps.ydpi = sw::pixelsPerInch();
    caps.pageWidth = reader->f64();
    caps.pageHeight = reader->f64();
    // Each page carries its own size, which may differ from the header's sheet.
    if (!sensibleSheet(caps.pageWidth) || !sensibleSheet(caps.pageHeight)) PageStreamReader::damaged();
    // Saved so the shown zoom is restored on both the normal and the exception path, whatever zoom
    // was used for this device.
    const double shownZoom = ZoomFactor();
    // Positions in the stream are inches, so the units are set before any record is played.
    SetUnits(unInch);
    SetOutput(device, caps, zoomPercent);
    // The writer clears its image memory at each page start, so the reader does the same and each
    // page plays on its own.
    reader->forgetImages();
    try {
        beginPlayback(pageNumber);
        applyPageState();
        while (playRecord()) {
        }
    } catch (...) {
        endPlayback();
        setZoomFactor(shownZoom);
        throw;
    }
    endPlayback();
    setZoomFactor(shownZoom);
    return true;
}

void TFilePreview::applyPageState()
{
    // Read in the order devicePageStarted writes it. Everything is read and the background mode
    // checked before anything is applied.
    const ReportFont font = reader->font();
    const ReportPen pen = reader->pen();
    const ReportBrush brush = reader->brush();
    const double scaleX = reader->scale(), scaleY = reader->scale();
    const quint8 bk = reader->u8();
    if (bk > bkOpaque) PageStreamReader::damaged();
    SetFont(font.name, font.size);
    SetBold(font.bold);
    SetItalic(font.italic);
    SetUnderline(font.underline);
    SetStrikeout(font.strikeout);
    SetFontColor(font.color);
    SetPen(pen.color, pen.style, pen.width, pen.mode);
    SetBrush(brush.color, brush.style, brush.pattern);
    SetScaleX(scaleX);
    SetScaleY(scaleY);
    SetTextBKMode(TBKMode(bk));
}

QRect TFilePreview::toPixels(const QRectF& inches) const
{
    // Converts edges in the current units to device pixels, for records the filer stored from
    // pixel rectangles.
    return CreateRect(inches.left(), inches.top(), inches.right(), inches.bottom());
}

QPolygon TFilePreview::toPixels(const QPolygonF& inches) const
{
    QPolygon pixels;
    pixels.reserve(inches.size());
    for (const QPointF& p : inches)
        pixels << QPoint(unitsToDeviceX(p.x()), unitsToDeviceY(p.y()));
    return pixels;
}

void TFilePreview::playShape(bool asRegion)
{
    // Same layout that drawShape and regionCreate write: shape byte, box, and the corner size
    // stored as a point.
    const quint8 shape = reader->u8();
    const QRectF box = reader->rect();
    const QPointF corner = reader->point();
    const double l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    switch (ReportShape(shape)) {
    case ReportShape::Rectangle:
        asRegion ? CreateRectRegion(l, t, r, b) : Rectangle(l, t, r, b);
        break;
    case ReportShape::Ellipse:
        asRegion ? CreateEllipticRegion(l, t, r, b) : Ellipse(l, t, r, b);
        break;
    case ReportShape::RoundRect:
        asRegion ? CreateRoundRectRegion(l, t, r, b, corner.x(), corner.y())
                 : RoundRect(l, t, r, b, corner.x(), corner.y());
        break;
    default:
        PageStreamReader::damaged();
    }
}

bool TFilePreview::playRecord()
{
    const quint8 code = reader->u8();
    if (code == pagestream::EndOfPageTag) return false;
    // The end tag is checked first; zero and codes past LastOp are not operations.
    if (code == 0 || code > pagestream::LastOp) PageStreamReader::damaged();
    switch (Op(code)) {
    case Op::Pen: {
        const ReportPen p = reader->pen();
        SetPen(p.color, p.style, p.width, p.mode);
        break;
    }
    case Op::Brush: {
        const ReportBrush b = reader->brush();
        SetBrush(b.color, b.style, b.pattern);
        break;
    }
    case Op::Font: {
        const ReportFont f = reader->font();
        SetFont(f.name, f.size);
        SetBold(f.bold);
        SetItalic(f.italic);
        SetUnderline(f.underline);
        SetStrikeout(f.strikeout);
        SetFontColor(f.color);
        break;
    }
    case Op::Scale: {
        // Read into a local so the x factor is taken from the stream before the y factor.
        const double x = reader->scale();
        SetScaleX(x);
        SetScaleY(reader->scale());
        break;
    }
    case Op::BkMode: {
        const quint8 bk = reader->u8();
        if (bk > bkOpaque) PageStreamReader::damaged();
        SetTextBKMode(TBKMode(bk));
        break;
    }
    case Op::Shape:
        playShape(false);
        break;
    case Op::Region:
        playShape(true);
        break;
    case Op::MoveTo: {
        const QPointF p = reader->point();
        MoveTo(p.x(), p.y());
        break;
    }
    case Op::LineTo: {
        const QPointF p = reader->point();
        LineTo(p.x(), p.y());
        break;
    }
    case Op::Polygon:
        Polygon(toPixels(reader->points()));
        break;
    case Op::PolygonRegion:
        CreatePolygonRegion(toPixels(reader->points()));
        break;
    case Op::BitmapRect: {
        const QRectF box = reader->rect();
        PrintBitmapRect(box.left(), box.top(), box.right(), box.bottom(), reader->image());
        break;
    }
    case Op::StretchImage: {
        // Read in its own statement before the image, because the order in which function
        // arguments are evaluated is unspecified and the stream must be consumed in order.
        const QRect pixels = toPixels(reader->rect());
        StretchDraw(pixels, reader->image());
        break;
    }
    case Op::StretchPicture: {
        const QRect pixels = toPixels(reader->rect());
        StretchDraw(pixels, reader->picture());
        break;
    }
    case Op::Text: {
        const QPointF at = reader->point();
        // The filer stored the text's baseline; the position is set first and the text printed
        // from it.
        GotoXY(at.x(), at.y());
        Print(reader->string());
        break;
    }
    case Op::FillRect:
        FillRect(toPixels(reader->rect()));
        break;
    case Op::RegionChange: {
        const quint8 op = reader->u8();
        if (op == quint8(RegionOp::Select))
            SelectRegion();
        else if (op == quint8(RegionOp::ClearClip))
            ClearClip();
        else if (op == quint8(RegionOp::Delete))
            DeleteRegion();
        else
            PageStreamReader::damaged();
        break;
    }
    case Op::PathChange: {
        const quint8 op = reader->u8();
        switch (PathOp(op)) {
        case PathOp::Begin:
            BeginPath();
            break;
        case PathOp::End:
            EndPath();
            break;
        case PathOp::Clip:
            ClipPath();
            break;
        case PathOp::Stroke:
            StrokePath();
            break;
        case PathOp::StrokeAndFill:
            StrokeAndFillPath();
            break;
        default:
            PageStreamReader::damaged();
        }
        break;
    }
    }
    return true;
}
