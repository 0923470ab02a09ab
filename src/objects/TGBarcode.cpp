/*
 * Keeps a barcode's stored values as plain fields; each setter ignores unchanged or out-of-range
 * values and otherwise repaints and, outside loading, reports a change. Options turns the fields
 * into the library's input with the counter field filled in. Paint caches its screen figure and
 * rebuilds it only when options, box or module size change, while PrintObject builds a fresh,
 * dot-snapped figure for each page. The properties dialog works on a copy; the object takes its
 * values back through CopyBarcodeFrom only after "OK", keeping its own position and size.
 */
#include "TGBarcode.h"

#include "BarcodeSymbology.h"
#include "TBarcodeProperties.h"
#include "TGCounterLabel.h"
#include "document/PropertyFactories.h"
#include "platform/ModalRunner.h"
#include "platform/ScreenMetrics.h"
#include "report/TBaseReport.h"
#include "surface/CommonDialogs.h"
#include "surface/TGBasePanel.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <algorithm>

TGBarcode::TGBarcode(QObject* owner) : TGGraphicControl(owner)
{
    font.Name = QStringLiteral("Arial");
    font.Color = sw::clBlack;
    font.setPointSize(8);
    setInitialSize(200, 80);
}

// Built once on the first call and shared by every barcode; the base control's properties come
// first.
const PropertyTable& TGBarcode::properties()
{
    using C = TGBarcode;
    // Every value is always written: a reader never has to know this program's defaults.
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::text<C>("Symbology", &C::Symbology, &C::SetSymbology),
        props::text<C>("Data", &C::Data, &C::SetData),
        props::boolean("ShowText", &C::ShowText, &C::SetShowText),
        props::font<C>("Font", &C::Font, &C::SetFont),
        props::color("Color", &C::Color, &C::SetColor),
        props::color("BGColor", &C::BGColor, &C::SetBGColor),
        props::boolean("QuietZones", &C::QuietZones, &C::SetQuietZones),
        props::boundedInteger("ErrorCorrection", &C::ErrorCorrection, &C::SetErrorCorrection, 0, 9),
        props::boolean("FitToBox", &C::FitToBox, &C::SetFitToBox),
        props::boundedInteger("ModuleWidth", &C::ModuleWidth, &C::SetModuleWidth, MinModuleWidth,
                              MaxModuleWidth),
        props::enumeration("Rotation", &C::Rotation, &C::SetRotation),
    });
    return table;
}

// Repaints always, but values set while loading raise no change notification.
void TGBarcode::changed()
{
    Invalidate();
    if (!isLoading()) NotifyChanged();
}

void TGBarcode::SetSymbology(const QString& value)
{
    if (value == symbology) return;
    symbology = value;
    changed();
}

void TGBarcode::SetData(const QString& value)
{
    if (value == data) return;
    data = value;
    changed();
}

void TGBarcode::SetShowText(bool value)
{
    if (value == showText) return;
    showText = value;
    changed();
}

void TGBarcode::SetFont(const StoredFont& value)
{
    if (value == font) return;
    font = value;
    changed();
}

void TGBarcode::SetColor(TColor value)
{
    if (value == color) return;
    color = value;
    changed();
}

void TGBarcode::SetBGColor(TColor value)
{
    if (value == bgColor) return;
    bgColor = value;
    changed();
}

void TGBarcode::SetQuietZones(bool value)
{
    if (value == quietZones) return;
    quietZones = value;
    changed();
}

void TGBarcode::SetErrorCorrection(int32_t value)
{
    // Out-of-range values are dropped and the old level stays; 12 leaves the level unchanged.
    if (value == errorCorrection || value < 0 || value > 9) return;
    errorCorrection = value;
    changed();
}

void TGBarcode::SetFitToBox(bool value)
{
    if (value == fitToBox) return;
    fitToBox = value;
    changed();
}

void TGBarcode::SetModuleWidth(int32_t value)
{
    if (value == moduleWidth || value < MinModuleWidth || value > MaxModuleWidth) return;
    moduleWidth = value;
    changed();
}

void TGBarcode::SetRotation(TBarcodeRotation value)
{
    // A value outside br0 to br270, such as one cast from a bad integer, is ignored.
    if (value == rotation || value < br0 || value > br270) return;
    rotation = value;
    changed();
}

QString TGBarcode::substitutedData(const QString& text) const
{
    const QString field = QLatin1String(CounterField);
    // The field matches in any case, so "{COUNTER}" is replaced too.
    if (!text.contains(field, Qt::CaseInsensitive)) return text;
    const TGBasePanel* panel = Panel();
    // Off a panel the field stays in the text literally.
    if (!panel) return text;
    // The newest counter on the label, as it reads for the label being printed.
    for (auto it = panel->Objects().crbegin(); it != panel->Objects().crend(); ++it)
        if (const auto* counter = qobject_cast<const TGCounterLabel*>(*it)) {
            QString number = QString::number(counter->CurrentValue());
            // For value 42 with 5 leading zeros the number reads "00042"; the padding is capped at
            // 50 digits.
            const int zeros = std::min(counter->LeadingZeros(), 50);
            if (number.size() < zeros) number = number.rightJustified(zeros, QLatin1Char('0'));
            // Every occurrence of the field is replaced with the same number.
            return QString(text).replace(field, number, Qt::CaseInsensitive);
        }
    return text;
}

QString TGBarcode::EncodedData() const
{
    // ShownText runs first, and the counter field is replaced in its result.
    return substitutedData(ShownText(data));
}

BarcodeOptions TGBarcode::Options() const
{
    BarcodeOptions o;
    o.symbology = symbology;
    o.data = EncodedData();
    o.showText = showText;
    o.quietZones = quietZones;
    o.errorCorrection = errorCorrection;
    // The enum becomes degrees: br270 gives 270.
    o.rotation = int(rotation) * 90;
    return o;
}

double TGBarcode::moduleSize(double unitsPerInch) const
{
    // At 300 units per inch a module width of 13 gives 13 / 1000 × 300 = 3.9 units; fit to box
    // gives 0.
    return fitToBox ? 0.0 : moduleWidth / 1000.0 * unitsPerInch;
}

BarcodeFigure TGBarcode::Figure(const QSizeF& box, double unitsPerInch, bool snap) const
{
    return BarcodeFigure(Options(), box, moduleSize(unitsPerInch), snap);
}

QString TGBarcode::EncodingError() const
{
    // Encodes the whole symbol just for its reason, so each call encodes again.
    return BarcodeSymbol::encode(Options()).error();
}

QString TGBarcode::PrintProblem() const
{
    const QString reason = EncodingError();
    if (reason.isEmpty()) return {};
    // Data and family name are cut to 40 characters each to keep the message short.
    return QStringLiteral("The barcode \"%1\" (%2) cannot be encoded: %3")
        .arg(data.left(40), symbology.left(40), reason);
}

BarcodeFigure::Look TGBarcode::look(double zoom) const
{
    BarcodeFigure::Look l;
    l.foreground = sw::toQColor(color);
    l.background = sw::toQColor(bgColor);
    l.textColor = sw::toQColor(font.Color);
    l.font = font.toQFont(float(zoom));
    return l;
}

void TGBarcode::Paint(QPainter& painter)
{
    const QSizeF box(Width(), Height());
    // On screen the module scale is the screen's pixels per inch times the zoom.
    const double unitsPerInch = sw::pixelsPerInch() * double(Zoom());
    const BarcodeOptions options = Options();
    const double module = moduleSize(unitsPerInch);
    // A changed value, box or module size, or a first paint, replaces the cached figure.
    if (!drawn.figure || drawn.options != options || drawn.box != box || drawn.module != module)
        drawn = {options, box, module, Figure(box, unitsPerInch, false)};
    const BarcodeFigure& figure = *drawn.figure;
    if (!figure.Symbol().valid()) {
        BarcodeFigure::paintError(painter, box, figure.Symbol().error(), Zoom());
        return;
    }
    figure.paint(painter, look(Zoom()));
}

void TGBarcode::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    // An empty placement prints nothing.
    const QRect dots = printPlacement(Report, XOffset, YOffset).dots;
    if (dots.isEmpty()) return;
    // Drawn in the device's own dots and placed 1:1, so the snapped bars stay on whole dots.
    const BarcodeFigure figure = Figure(QSizeF(dots.size()), Report.XDPI(), true);
    const TGBasePanel* panel = Panel();
    // A barcode the user chose to print in spite of its error: the preview shows why, the paper
    // stays blank there.
    if (!figure.Symbol().valid() && !(panel && panel->PreviewRun())) return;
    QPicture picture;
    {
        QPainter painter(&picture);
        if (figure.Symbol().valid())
            figure.paint(painter, look(Report.XDPI() / double(sw::pixelsPerInch())));
        else
            BarcodeFigure::paintError(painter, QSizeF(dots.size()), figure.Symbol().error(),
                                      Report.XDPI() / double(sw::pixelsPerInch()));
    }
    // Setting the bounds to the dot rectangle makes StretchDraw place the picture one to one.
    picture.setBoundingRect(QRect(QPoint(0, 0), dots.size()));
    Report.StretchDraw(dots, picture);
}

void TGBarcode::CheckBounds()
{
    TGGraphicControl::CheckBounds();
    // After the base check the box is kept at least one unit wide and high.
    if (Width() <= 0 || Height() <= 0) SetBounds(Left(), Top(), std::max(1, Width()), std::max(1, Height()));
}

void TGBarcode::SetObjectFont(const StoredFont& value)
{
    // Unlike SetFont, this stores the font without comparing it or reporting a change.
    font = value;
    Invalidate();
}

void TGBarcode::CopyBarcodeFrom(const TGBarcode& other)
{
    symbology = other.symbology;
    data = other.data;
    showText = other.showText;
    font = other.font;
    color = other.color;
    bgColor = other.bgColor;
    quietZones = other.quietZones;
    errorCorrection = other.errorCorrection;
    fitToBox = other.fitToBox;
    moduleWidth = other.moduleWidth;
    rotation = other.rotation;
    // Position stays; only the size follows the other barcode.
    SetBounds(Left(), Top(), other.Width(), other.Height());
    Invalidate();
}

bool TGBarcode::ShowPropertiesDialog()
{
    TBarcodeProperties dialog(QApplication::activeWindow());
    dialog.Load(*this);
    if (sw::runModal(dialog) != QDialog::Accepted) return false;
    // The sample's size came from this object, and restoring the saved rectangle keeps the bounds
    // exactly as they were.
    const QRect keep = BoundsRect();
    CopyBarcodeFrom(dialog.Sample());
    SetBounds(keep.left(), keep.top(), keep.width(), keep.height());
    // CopyBarcodeFrom writes the fields without changed(), so one notification here covers them
    // all.
    NotifyChanged();
    return true;
}

void TGBarcode::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    // The menu ignores whether the dialog was accepted.
    m.addAction(QStringLiteral("Properties"), this, &TGBarcode::ShowPropertiesDialog);
}
