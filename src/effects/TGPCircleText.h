#pragma once
// One line of text set character by character along a quarter, half, three-quarter or full
// circle inside the object's box, each character optionally turned to follow the curve and
// optionally mirrored to read from the inside. The geometry is CircleTextLayout's; this object
// keeps the stored values, draws, prints, and offers its menu and its properties dialog.
#include "CircleTextLayout.h"
#include "surface/TGGraphicControl.h"

#include <QStringList>

class TGPCircleText : public TGGraphicControl {
    Q_OBJECT
public:
    // The stored value names (their order is their stored value): 90 x (ordinal + 1) degrees.
    enum TDegrees : int { dg90, dg180, dg270, dg360 };
    Q_ENUM(TDegrees)
    enum TBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    // A caption is laid out and drawn up to this many characters, and fewer for a huge font: the
    // drawn characters' heights together stay within DrawnHeightBudget pixels. Beyond that no arc
    // shows them apart (they overlap into a ring), while each one costs a glyph to draw, so a
    // hostile text or font from a file stays quick to paint, preview and print.
    static constexpr int MaxDrawnCharacters = 1000;
    static constexpr int DrawnHeightBudget = 60000;

    explicit TGPCircleText(QObject* owner = nullptr);
    // An object for the label filer to read into: its caption starts empty, since a stream holds
    // the caption whenever it is not, so an empty caption reads back empty.
    static std::unique_ptr<StoredComponent> ForReading();

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    TDegrees StartingVector() const { return startingVector; }
    void SetStartingVector(TDegrees value);
    TDegrees Degrees() const { return degrees; }
    void SetDegrees(TDegrees value);
    StoredFont Font() const { return font; }
    void SetFont(const StoredFont& value);
    bool Mirror() const { return mirror; }
    void SetMirror(bool value);
    bool DrawLettersAngled() const { return drawLettersAngled; }
    void SetDrawLettersAngled(bool value);
    TBorderStyle BorderStyle() const { return borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool ControlTransparent() const { return controlTransparent; }
    void SetControlTransparent(bool value);
    TColor BGColor() const { return bgColor; }
    void SetBGColor(TColor value);
    QString Caption() const { return caption; }
    // Text with merge fields shows each label's record.
    bool ChangesPerLabel() const override { return caption.contains(QLatin1String("<<")); }
    void SetCaption(const QString& value);

    // The characters drawn (as the zoomed font draws them: symbol fonts through their tables),
    // one code point each, at most MaxDrawnCharacters.
    QStringList DrawnCharacters() const;
    // The layout of the drawn characters for the zoomed font and the current box.
    CircleTextLayout Layout() const;

    // Draws the object on any painter whose origin is the object's top-left corner.
    void DrawCircleText(QPainter& painter) const;
    // Takes every visible value of another circle text, its size included.
    void CopyCircleFrom(const TGPCircleText& other);
    // The properties dialog; true when it closed with "Ok" and the object took its values.
    bool ShowPropertiesDialog();
    // The font dialog; on "Ok" the object takes the chosen font.
    void ChooseFont();

    void Paint(QPainter& painter) override;
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;
    void CheckBounds() override;
    void SetObjectFont(const StoredFont& value) override;

protected:
    void BuildMenu(QMenu& menu) override;

private:
    struct DrawnText {
        QStringList characters;
        QFont font;
    };
    DrawnText drawn() const;
    CircleTextLayout layoutOf(const DrawnText& text) const;
    // Repaints, and tells the panel of a user's change unless the object is being read.
    void changed(bool notify);

    TDegrees startingVector = dg180;
    TDegrees degrees = dg360;
    StoredFont font;
    bool mirror = false;
    bool drawLettersAngled = true;
    TBorderStyle borderStyle = bsNone;
    bool controlTransparent = true;
    TColor bgColor = sw::clWhite;
    QString caption = QStringLiteral("ABC DEF GHI JKL");
    // Set while drawing or copying: no painting meanwhile.
    bool paintBusy = false;
};
