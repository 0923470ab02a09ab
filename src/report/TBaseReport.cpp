/*
 * Runs a print job and turns the canvas's drawing calls into calls on an output's hooks. Execute
 * opens the output through Start, which begins page 1 and raises the opening events, then runs the
 * print event. It ends with Finish, which closes the output even when a step throws, and NewPage
 * closes one page and opens the next. Each drawing call first passes drawing(), which throws when
 * no job runs or the job was aborted and returns false on a skipped page. The call then divides
 * positions by unitsFactor into inches for the hooks. Pen, brush, font, scale and background
 * changes reach the output through stateChanged.
 */
#include "TBaseReport.h"

#include "ReportStatusFormat.h"
#include "platform/Arithmetic.h"
#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <cmath>

namespace {

// Tab stops lie every half inch from the left margin.
constexpr double tabStopInches = 0.5;

// unInch, unUser and any other value give 1.0; 50.8 in unMM, divided by 25.4, becomes 2 inches.
double unitsPerInch(TPrintUnits units)
{
    switch (units) {
    case unMM:
        return 25.4;
    case unCM:
        return 2.54;
    case unPoint:
        return 72.0;
    default:
        return 1.0;
    }
}

} // namespace

// --- Properties

void TBaseReport::SetUnits(TPrintUnits value)
{
    units = value;
    if (value != unUser) unitsFactor = unitsPerInch(value);
}

void TBaseReport::SetUnitsFactor(double value)
{
    // Every position is divided by the factor: zero or less would send drawings to infinity.
    if (!(value > 0.0) || !std::isfinite(value))
        throw ReportError(QStringLiteral("UnitsFactor must be a positive number."));
    unitsFactor = value;
    // A factor that no longer matches the named unit turns Units into unUser; setting 25.4 while
    // the units are unMM keeps unMM.
    if (units != unUser && value != unitsPerInch(units)) units = unUser;
}

void TBaseReport::SetMargins(double left, double top, double right, double bottom)
{
    marginLeft = left;
    marginTop = top;
    marginRight = right;
    marginBottom = bottom;
}

void TBaseReport::SetScaleX(double percent)
{
    scaleX = percent;
    stateChanged(ReportState::Scale);
}

void TBaseReport::SetScaleY(double percent)
{
    scaleY = percent;
    stateChanged(ReportState::Scale);
}

void TBaseReport::SetOrientation(TOrientation value)
{
    checkIdle();
    paper.orientation = value;
}

void TBaseReport::SetPaperSize(int code, double widthInches, double heightInches)
{
    checkIdle();
    paper.code = code;
    // Tenths of a millimetre: 8.5 inches gives 2159 and 11 inches 2794; 0 stays 0.
    paper.width = sw::rnd(widthInches * 254.0);
    paper.height = sw::rnd(heightInches * 254.0);
}

void TBaseReport::checkIdle() const
{
    if (printing) throw ReportError::alreadyPrinting();
}

// --- Job control

void TBaseReport::Execute()
{
    checkIdle();
    // No events run and Finish is not called, so OnBeforePrint and OnAfterPrint are both skipped.
    if (!outputReady()) {
        // Nothing was printed: the caller must not report the job as done.
        aborted = true;
        return;
    }
    try {
        Start();
        runPrintEvents();
    } catch (const ReportAbort&) {
        // The silent error has unwound the caller's print loop; the job ends as aborted.
        aborted = true;
    } catch (...) {
        // Finish still runs to close the output, with aborted set so the output abandons the job;
        // the original exception is rethrown, not one from Finish.
        aborted = true;
        finishAfterError();
        throw;
    }
    Finish();
}

void TBaseReport::Start()
{
    aborted = false;
    currentPage = 0;
    raise(OnBeforePrint);
    // deviceOpen is set only after deviceBeginJob returns, so if it throws, Finish does not call
    // deviceEndJob on an output that never opened.
    deviceBeginJob();
    deviceOpen = true;
    printing = true;
    resetCanvasState();
    beginPage(1);
    // UpdateStatus runs pending events, where a cancel button may call Abort, hence the check
    // below.
    UpdateStatus();
    if (!aborted) {
        raise(OnNewPage);
        raise(OnPrintHeader);
    }
}

void TBaseReport::runPrintEvents()
{
    // OnPrint wins when both are set; with neither, raise does nothing and the job has just its
    // first page.
    if (OnPrint || !OnPrintPage) {
        raise(OnPrint);
        return;
    }
    // Each true return opens another page; checking aborted first keeps NewPage from throwing
    // ReportAbort out of the loop.
    while (OnPrintPage(*this) && !aborted)
        NewPage();
}

void TBaseReport::Finish()
{
    // Every step runs even when one fails, so the output is closed and the job marked idle; the
    // first failure is passed on, and the output then discards the job.
    std::exception_ptr failure;
    const auto attempt = [&failure](const auto& step) {
        try {
            step();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    if (!aborted) attempt([this] { raise(OnPrintFooter); });
    attempt([this] { endPage(); });
    // A failed footer or page end makes the output abandon the job instead of completing it.
    if (failure) aborted = true;
    if (deviceOpen) {
        deviceOpen = false;
        attempt([this] { deviceEndJob(aborted); });
    }
    printing = false;
    attempt([this] { raise(OnAfterPrint); });
    if (failure) std::rethrow_exception(failure);
}

void TBaseReport::finishAfterError()
{
    try {
        Finish();
    } catch (...) {
        // The error that stopped the job is the one the caller hears about.
    }
}

void TBaseReport::NewPage()
{
    if (!printing) throw ReportError::notPrinting();
    if (aborted) throw ReportAbort();
    // Order matters: the footer draws on the old page before it ends, and the header on the new
    // one after beginPage decides whether it is skipped.
    raise(OnPrintFooter);
    endPage();
    beginPage(currentPage + 1);
    raise(OnNewPage);
    raise(OnPrintHeader);
}

void TBaseReport::Abort()
{
    aborted = true;
    // drawing() already throws on aborted; the flag tells output hooks that consult PageSkipped()
    // to treat the rest of the page as skipped.
    pageSkipped = true;
}

void TBaseReport::beginPage(int number)
{
    currentPage = number;
    // With FirstPage 3 and LastPage 5, pages 1, 2 and 6 onward run their events but draw nothing;
    // every page of an aborted job is skipped.
    pageSkipped = aborted || number < firstPage || number > lastPage;
    xPos = marginLeft;
    yPos = marginTop;
    // The hook runs for skipped pages too; pageOpen is set after it, so a hook that throws is not
    // matched by devicePageEnded.
    devicePageStarted();
    pageOpen = true;
}

void TBaseReport::endPage()
{
    if (!pageOpen) return;
    pageOpen = false;
    devicePageEnded();
}

void TBaseReport::beginPlayback(int pageNumber)
{
    // Playback opens the output and one page without raising events, resetting pen and brush or
    // updating the status; the page number still decides skipping through FirstPage and LastPage.
    checkIdle();
    aborted = false;
    deviceBeginJob();
    deviceOpen = true;
    printing = true;
    beginPage(pageNumber);
}

void TBaseReport::endPlayback()
{
    endPage();
    if (deviceOpen) {
        deviceOpen = false;
        deviceEndJob(false);
    }
    printing = false;
}

void TBaseReport::resetCanvasState()
{
    brush = ReportBrush{};
    pen = ReportPen{};
    stateChanged(ReportState::Brush);
    stateChanged(ReportState::Pen);
}

void TBaseReport::raise(const ReportEvent& event)
{
    if (event) event(*this);
}

// --- Status line

QString TBaseReport::StatusString() const
{
    return expandStatusFormat(
        statusFormat, {statusText, currentPage, firstPage, lastPage, DeviceName(), DriverName(), PortName()});
}

void TBaseReport::UpdateStatus()
{
    if (statusSink) statusSink(sw::messageText(StatusString()));
    QCoreApplication::processEvents();
}

// --- Conversion

ReportMapping TBaseReport::Mapping() const
{
    ReportMapping m;
    m.xdpi = caps.xdpi;
    m.ydpi = caps.ydpi;
    m.leftWaste = caps.leftWaste;
    m.topWaste = caps.topWaste;
    m.scaleX = scaleX;
    m.scaleY = scaleY;
    m.zoom = zoomFactor;
    return m;
}

int TBaseReport::unitsToDeviceX(double x) const
{
    // Units become inches by dividing by the factor; the mapping then applies resolution, waste,
    // scale and zoom. In millimetres, 25.4 reaches the mapping as 1 inch.
    return Mapping().toDeviceX(x / unitsFactor);
}

int TBaseReport::unitsToDeviceY(double y) const
{
    return Mapping().toDeviceY(y / unitsFactor);
}

double TBaseReport::deviceToUnitsX(int x) const
{
    return Mapping().fromDeviceX(x) * unitsFactor;
}

double TBaseReport::deviceToUnitsY(int y) const
{
    return Mapping().fromDeviceY(y) * unitsFactor;
}

QRect TBaseReport::CreateRect(double x1, double y1, double x2, double y2) const
{
    const int left = unitsToDeviceX(x1), top = unitsToDeviceY(y1);
    // Each edge is rounded on its own and the size is their difference, so two boxes sharing an
    // edge in units share it in pixels too.
    return QRect(left, top, unitsToDeviceX(x2) - left, unitsToDeviceY(y2) - top);
}

QRectF TBaseReport::inchBox(double x1, double y1, double x2, double y2) const
{
    return QRectF(QPointF(x1 / unitsFactor, y1 / unitsFactor), QPointF(x2 / unitsFactor, y2 / unitsFactor));
}

// --- Pen, brush, font

void TBaseReport::SetPen(TColor color, TPenStyle style, int width, TPenMode mode)
{
    pen = ReportPen{color, style, width, mode};
    stateChanged(ReportState::Pen);
}

int TBaseReport::PenWidthPixels() const
{
    if (pen.width > 0) return pen.width;
    if (pen.width == 0) return 1;
    // Negative widths are hundredths of an inch scaled like positions: -2 at 600 dpi, ScaleX 100
    // and zoom 100 gives 2 * 600 / 100 = 12 pixels; -1 at 72 dpi gives 0.72, raised to 1.
    const double pixels = -double(pen.width) * caps.xdpi * (scaleX * zoomFactor / 10000.0) / 100.0;
    return std::max(1, sw::rnd(pixels));
}

void TBaseReport::SetBrush(TColor color, TBrushStyle style, const QImage& pattern)
{
    brush = ReportBrush{color, style, pattern};
    stateChanged(ReportState::Brush);
}

void TBaseReport::SetFont(const QString& name, double size)
{
    if (!(size > 0.0)) return;
    font = ReportFont{};
    font.name = name;
    font.size = size;
    stateChanged(ReportState::Font);
}

void TBaseReport::SetBold(bool on)
{
    font.bold = on;
    stateChanged(ReportState::Font);
}

void TBaseReport::SetItalic(bool on)
{
    font.italic = on;
    stateChanged(ReportState::Font);
}

void TBaseReport::SetUnderline(bool on)
{
    font.underline = on;
    stateChanged(ReportState::Font);
}

void TBaseReport::SetStrikeout(bool on)
{
    font.strikeout = on;
    stateChanged(ReportState::Font);
}

void TBaseReport::SetFontColor(TColor color)
{
    font.color = color;
    stateChanged(ReportState::Font);
}

int TBaseReport::FontHeightPixels() const
{
    // 12-point text at 300 dpi with both scales at 100 is 300 * 12 / 72 = 50 pixels; zoom 200
    // makes it 100.
    return sw::rnd(caps.ydpi * font.size / 72.0 * (scaleY * zoomFactor / 10000.0));
}

double TBaseReport::FontHeight() const
{
    // Measured in the font's own points, so every output gives callers the same positions.
    return font.size / 72.0 * unitsFactor;
}

void TBaseReport::SetTextBKMode(TBKMode mode)
{
    bkMode = mode;
    stateChanged(ReportState::BkMode);
}

double TBaseReport::textWidth(const QString& text) const
{
    // Measured at a fixed large size and scaled: the result does not depend on the output's
    // resolution, so a recorded page and a printed one advance the cursor alike.
    constexpr int measurePixels = 1000;
    QFont qfont(font.name.left(ReportFont::MaxNameLength));
    qfont.setPixelSize(measurePixels);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // An advance of 500 pixels at 1000 is 0.5 em; in a 12-point font that is 0.5 * 12 / 72, about
    // 0.083 inch, times the factor.
    const double ems = QFontMetricsF(qfont).horizontalAdvance(text) / measurePixels;
    return ems * font.size / 72.0 * unitsFactor;
}

// --- Text cursor

void TBaseReport::GotoXY(double x, double y)
{
    xPos = x;
    yPos = y;
}

void TBaseReport::Print(const QString& text)
{
    if (!drawing()) return;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            const double step = tabStopInches * unitsFactor;
            // With marginLeft 1, factor 1 and xPos 1.7, the step is 0.5 and floor(1.4) + 1 = 2
            // gives 2.0; from exactly 1.5 it also gives 2.0, so a tab always moves forward.
            xPos = marginLeft + (std::floor((xPos - marginLeft) / step) + 1.0) * step;
        }
        // Empty pieces still take their tab, so two tabs in a row skip two stops.
        if (pieces.at(i).isEmpty()) continue;
        drawText(QPointF(xPos / unitsFactor, yPos / unitsFactor), pieces.at(i));
        xPos += textWidth(pieces.at(i));
    }
}

// --- Drawing

bool TBaseReport::drawing()
{
    if (!printing) throw ReportError::notPrinting();
    if (aborted) throw ReportAbort();
    return !pageSkipped;
}

void TBaseReport::Rectangle(double x1, double y1, double x2, double y2)
{
    if (drawing()) drawShape(ReportShape::Rectangle, inchBox(x1, y1, x2, y2), QSizeF(0, 0));
}

void TBaseReport::Ellipse(double x1, double y1, double x2, double y2)
{
    if (drawing()) drawShape(ReportShape::Ellipse, inchBox(x1, y1, x2, y2), QSizeF(0, 0));
}

void TBaseReport::RoundRect(double x1, double y1, double x2, double y2, double cornerWidth,
                            double cornerHeight)
{
    if (drawing())
        drawShape(ReportShape::RoundRect, inchBox(x1, y1, x2, y2),
                  QSizeF(cornerWidth / unitsFactor, cornerHeight / unitsFactor));
}

void TBaseReport::MoveTo(double x, double y)
{
    if (drawing()) drawMoveTo(QPointF(x / unitsFactor, y / unitsFactor));
}

void TBaseReport::LineTo(double x, double y)
{
    if (drawing()) drawLineTo(QPointF(x / unitsFactor, y / unitsFactor));
}

void TBaseReport::Polygon(const QPolygon& pixels)
{
    if (drawing() && !pixels.isEmpty()) drawPolygon(pixels);
}

void TBaseReport::Polygon(const QPoint* pixels, int count)
{
    // A null pointer or a count of zero or less becomes an empty polygon, so an idle call still
    // raises through drawing().
    Polygon(count > 0 && pixels ? QPolygon(QList<QPoint>(pixels, pixels + count)) : QPolygon());
}

void TBaseReport::PrintBitmapRect(double x1, double y1, double x2, double y2, const QImage& bitmap)
{
    if (drawing() && !bitmap.isNull()) drawBitmapRect(inchBox(x1, y1, x2, y2), bitmap);
}

void TBaseReport::StretchDraw(const QRect& pixels, const QImage& bitmap)
{
    if (drawing() && !bitmap.isNull()) drawStretched(pixels, bitmap);
}

void TBaseReport::StretchDraw(const QRect& pixels, const QPicture& picture)
{
    if (drawing() && !picture.isNull()) drawStretched(pixels, picture);
}

void TBaseReport::FillRect(const QRect& pixels)
{
    if (drawing()) drawFillRect(pixels);
}

// --- Clip regions

void TBaseReport::CreateRectRegion(double x1, double y1, double x2, double y2)
{
    if (drawing()) regionCreate(ReportShape::Rectangle, inchBox(x1, y1, x2, y2), QSizeF(0, 0));
}

void TBaseReport::CreateEllipticRegion(double x1, double y1, double x2, double y2)
{
    if (drawing()) regionCreate(ReportShape::Ellipse, inchBox(x1, y1, x2, y2), QSizeF(0, 0));
}

void TBaseReport::CreateRoundRectRegion(double x1, double y1, double x2, double y2, double cornerWidth,
                                        double cornerHeight)
{
    if (drawing())
        regionCreate(ReportShape::RoundRect, inchBox(x1, y1, x2, y2),
                     QSizeF(cornerWidth / unitsFactor, cornerHeight / unitsFactor));
}

void TBaseReport::CreatePolygonRegion(const QPolygon& pixels)
{
    if (drawing()) regionCreatePolygon(pixels);
}

void TBaseReport::SelectRegion()
{
    if (drawing()) regionChange(RegionOp::Select);
}

void TBaseReport::ClearClip()
{
    if (drawing()) regionChange(RegionOp::ClearClip);
}

void TBaseReport::DeleteRegion()
{
    if (drawing()) regionChange(RegionOp::Delete);
}

// --- Paths

void TBaseReport::BeginPath()
{
    if (drawing()) pathChange(PathOp::Begin);
}

void TBaseReport::EndPath()
{
    if (drawing()) pathChange(PathOp::End);
}

void TBaseReport::ClipPath()
{
    if (drawing()) pathChange(PathOp::Clip);
}

void TBaseReport::StrokePath()
{
    if (drawing()) pathChange(PathOp::Stroke);
}

void TBaseReport::StrokeAndFillPath()
{
    if (drawing()) pathChange(PathOp::StrokeAndFill);
}
