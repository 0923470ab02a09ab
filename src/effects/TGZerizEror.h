#pragma once
// Special-effect text: one line of text whose glyph outlines clip a fill (the font colour, a tiled
// texture or a two-colour gradient), stroked with an outline pen and given a drop shadow, on an
// optional background and border. Drawn by the "ZerizEror" tool, which opens its properties dialog
// at once. Measuring and placing the text (LayoutText) runs only when NeedsLayout is set; the layout
// may widen a new object to its text and fits the height to the text.
#include "Edges.h"
#include "SurfaceBitmaps.h"
#include "SurfacePrinter.h"
#include "SurfaceTexture.h"
#include "document/StoredPen.h"
#include "surface/TGGraphicControl.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>

class TGZerizEror : public TGGraphicControl {
    Q_OBJECT
public:
    enum TShadowOrientation : int { sdNone, sdRight, sdLeft, sdDownRight, sdDownLeft, sdDown };
    Q_ENUM(TShadowOrientation)
    // This object's own surfaces: 0 fills the letters with the font colour, 1 leaves them unfilled.
    enum TSurfaceType : int { stNormal, stBrushTransparent, stBrushImage, stGradientFill };
    Q_ENUM(TSurfaceType)
    enum TFillDirection : int { gdUp, gdDown, gdLeft, gdRight };
    Q_ENUM(TFillDirection)
    enum TBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    // The left margin of the text in the box, in pixels.
    static constexpr int TextMargin = 5;
    // A caption is measured and drawn up to this many characters: no box on a sheet holds more
    // of them, and a hostile file's megabyte caption stays quick to lay out and paint.
    static constexpr int MaxDrawnCharacters = 2000;

    explicit TGZerizEror(QObject* owner = nullptr);
    // An object for the label filer to read into: its caption starts empty, since a stream holds
    // the caption whenever it is not, so an empty caption reads back empty.
    static std::unique_ptr<StoredComponent> ForReading();

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    int32_t ShadowDepth() const { return shadowDepth; }
    void SetShadowDepth(int32_t value);
    TShadowOrientation ShadowOrientation() const { return shadowOrientation; }
    void SetShadowOrientation(TShadowOrientation value);
    TColor Shadowcolor() const { return shadowColor; }
    void SetShadowcolor(TColor value);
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
    StoredFont Font() const { return font; }
    void SetFont(const StoredFont& value);
    TFillDirection FillDirection() const { return fillDirection; }
    void SetFillDirection(TFillDirection value);
    TColor GradientToColor() const { return gradientToColor; }
    void SetGradientToColor(TColor value);
    TColor GradientFromColor() const { return gradientFromColor; }
    void SetGradientFromColor(TColor value);
    const SurfaceTexture& Image() const { return image; }
    // A picture is copied; an empty one empties the texture.
    void SetImage(const SurfaceTexture& value);
    // The texture as its binary property holds it: a 4-byte count and a BMP file; empty (not
    // written) for no texture. A damaged or oversized bitmap refuses the file with its message.
    QByteArray ImageData() const { return image.bitmapProperty(); }
    void SetImageData(const QByteArray& value);
    TColor OutlineColor() const { return outlineColor; }
    void SetOutlineColor(TColor value);
    TPenStyle OutlineStyle() const { return outlineStyle; }
    void SetOutlineStyle(TPenStyle value);
    int32_t OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(int32_t value);
    TSurfaceType SurfaceType() const { return surfaceType; }
    void SetSurfaceType(TSurfaceType value);
    QString LastBitmapFileNameandPath() const { return lastBitmapFile; }
    void SetLastBitmapFileNameandPath(const QString& value) { lastBitmapFile = value; }

    // (dx, dy) of the shadow in pixels at zoom 1, from its orientation and depth.
    QPoint ShadowOffset() const;

    // --- Layout results, in the object's pixels (valid after LayoutText)
    QPoint TextOrigin() const { return textOrigin; }
    Edges TextRect() const { return textRect; }
    Edges ShadowTextRect() const { return shadowTextRect; }
    QPoint TextPos() const { return {textRect.left, textRect.top}; }
    QPoint ShadowPos() const { return {shadowTextRect.left, shadowTextRect.top}; }
    bool NeedsLayout() const { return needsLayout; }
    // Merged text is measured again for each record.
    void MergeRecordChanged() override;
    // How many times the text was measured and placed.
    int LayoutRuns() const { return layoutRuns; }

    // Measures and places the text when NeedsLayout is set; a new object (5 pixels wide or less)
    // takes the text's width, and a transparent borderless box fits its height to the text.
    void LayoutText();
    // The dialog's sample: sized around its text (true when the box then holds it).
    bool FitToText();
    // The caption as drawn in a box: its last characters dropped while it is wider than the room
    // right of the text's start. Empty when not one character fits.
    QString ShownCaption() const;
    // The font as the object draws it at its zoom (a symbol font through its substitute).
    QFont DrawnFont() const;
    // The glyph outlines of a text drawn with its top-left corner at `topLeft`.
    QPainterPath TextPath(const QString& text, QPoint topLeft) const;

    // The gradient picture, brought up to date first.
    const QImage& GradientBitmap() const;
    int GradientBuilds() const { return bitmaps.gradientBuilds(); }

    // Takes another object's text, font, colours, surfaces and size, through the setters.
    void CopyTextFrom(const TGZerizEror& other);
    // The properties dialog on a copy of this object; true when it closed with "Ok".
    bool ShowPropertiesDialog();
    // The font dialog (outline fonts only); on "Ok" the object takes the chosen font.
    void ChooseFont();

    void Paint(QPainter& painter) override;
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;
    void CheckBounds() override;
    void SetObjectFont(const StoredFont& value) override;

protected:
    void BuildMenu(QMenu& menu) override;

private:
    void shadowChanged();
    void rebuildGradientIfGradient();
    // The caption up to MaxDrawnCharacters, as the font draws it.
    QString drawnCaption() const;
    bool hasShadow() const { return shadowDepth >= 1 && shadowOrientation != sdNone; }
    bool hasOutline() const { return outlineStyle != psClear && outlineWidth >= 1; }
    bool hasBackground() const { return !controlTransparent || borderStyle == bsSingle; }
    void paintBackground(QPainter& painter) const;
    void paintFill(QPainter& painter, const QPainterPath& letters) const;
    void printText(TBaseReport& report, const QString& text, QPoint at, double x, double y) const;
    void printFill(TBaseReport& report, const QString& text, double x, double y) const;

    int32_t shadowDepth = 0;
    TShadowOrientation shadowOrientation = sdDownRight;
    TColor shadowColor = 0x808080;
    TBorderStyle borderStyle = bsNone;
    bool controlTransparent = true;
    TColor bgColor = 0xFFFFFF;
    QString caption = QStringLiteral("Text");
    StoredFont font;
    TFillDirection fillDirection = gdRight;
    TColor gradientToColor = 0x00FFFF;
    TColor gradientFromColor = 0xFF0000;
    SurfaceTexture image;
    TColor outlineColor = 0x000000;
    TPenStyle outlineStyle = psSolid;
    int32_t outlineWidth = 1;
    TSurfaceType surfaceType = stGradientFill;
    QString lastBitmapFile;

    QPoint textOrigin;
    Edges textRect, shadowTextRect;
    bool needsLayout = true, layoutBusy = false, paintBusy = false;
    int layoutRuns = 0;
    mutable SurfaceBitmaps bitmaps;
    // The gradient's picture on paper, shared by every label a sheet prints.
    mutable surfaceprint::GradientPicture printedGradient;
};
