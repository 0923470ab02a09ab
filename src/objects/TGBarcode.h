#pragma once
// A barcode or 2-D code on the label: the family by name, the data, the human-readable text and
// its font, colours, quiet zones, error correction, a fixed module width or a fit to the box, and
// a turn in steps of 90 degrees. The library lays the symbol out; BarcodeFigure paints it as
// vectors on the panel and on the page. Data the family cannot take shows a marked error box in
// its place, and the design then prints only when the user agrees (PrintProblem).
#include "BarcodeFigure.h"
#include "surface/TGGraphicControl.h"

#include <optional>

class TGBarcode : public TGGraphicControl {
    Q_OBJECT
public:
    enum TBarcodeRotation : int { br0, br90, br180, br270 };
    Q_ENUM(TBarcodeRotation)

    // Module widths a file may give, in thousandths of an inch: from one printer dot to a quarter inch.
    static constexpr int MinModuleWidth = 1, MaxModuleWidth = 250;
    // Where the data holds this, the counter's number of the label being printed goes instead.
    static constexpr const char* CounterField = "{counter}";

    explicit TGBarcode(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    QString Symbology() const { return symbology; }
    void SetSymbology(const QString& value);
    QString Data() const { return data; }
    // Data with merge fields or the counter's number encodes each label's own.
    bool ChangesPerLabel() const override
    {
        return data.contains(QLatin1String("<<")) ||
               data.contains(QLatin1String(CounterField), Qt::CaseInsensitive);
    }
    void SetData(const QString& value);
    bool ShowText() const { return showText; }
    void SetShowText(bool value);
    StoredFont Font() const { return font; }
    void SetFont(const StoredFont& value);
    TColor Color() const { return color; }
    void SetColor(TColor value);
    TColor BGColor() const { return bgColor; }
    void SetBGColor(TColor value);
    bool QuietZones() const { return quietZones; }
    void SetQuietZones(bool value);
    int32_t ErrorCorrection() const { return errorCorrection; }
    void SetErrorCorrection(int32_t value);
    bool FitToBox() const { return fitToBox; }
    void SetFitToBox(bool value);
    int32_t ModuleWidth() const { return moduleWidth; }
    void SetModuleWidth(int32_t value);
    TBarcodeRotation Rotation() const { return rotation; }
    void SetRotation(TBarcodeRotation value);

    // The data as it is encoded now: the stored data with its fields filled in.
    QString EncodedData() const;
    // The library's options for the encoded data.
    BarcodeOptions Options() const;
    // The figure for a box of `box` device units at `unitsPerInch` (the module width's scale).
    BarcodeFigure Figure(const QSizeF& box, double unitsPerInch, bool snap) const;
    // The library's reason the data cannot be encoded; empty when it can.
    QString EncodingError() const;
    QString PrintProblem() const override;
    QString FileNote() const override { return QStringLiteral("a barcode"); }

    // Takes every stored value of another barcode, its size included.
    void CopyBarcodeFrom(const TGBarcode& other);
    // The properties dialog; true when it closed with "OK" and the object took its values.
    bool ShowPropertiesDialog();

    void Paint(QPainter& painter) override;
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;
    void CheckBounds() override;
    void SetObjectFont(const StoredFont& value) override;

protected:
    void BuildMenu(QMenu& menu) override;

private:
    // The one place where fields in the data are filled in (the counter's number today).
    QString substitutedData(const QString& text) const;
    BarcodeFigure::Look look(double zoom) const;
    // The module in device units at that resolution; 0 when the symbol fits the box.
    double moduleSize(double unitsPerInch) const;
    void changed();

    QString symbology = QStringLiteral("Code 128");
    QString data = QStringLiteral("STICKWELL-0042");
    bool showText = true;
    StoredFont font;
    TColor color = sw::clBlack;
    TColor bgColor = sw::clWhite;
    bool quietZones = true;
    int32_t errorCorrection = 0;
    bool fitToBox = true;
    int32_t moduleWidth = 13;
    TBarcodeRotation rotation = br0;

    // The last figure drawn on the screen: painting again at the same size and values re-encodes nothing.
    struct Drawn {
        BarcodeOptions options;
        QSizeF box;
        double module = 0.0;
        std::optional<BarcodeFigure> figure;
    };
    mutable Drawn drawn;
};
