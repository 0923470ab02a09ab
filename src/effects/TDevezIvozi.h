#pragma once
// A multi-purpose shape: one figure (rectangle, rounded rectangle, ellipse, diamond, star, regular
// polygon or one of four triangles) in the object's box, with a surface (transparent, solid colour,
// tiled texture or two-colour gradient), an outline and an optional drop shadow. Drawn by the
// "Devezivozi" tool, which opens its properties dialog at once. The object owns its texture and the
// two screen bitmaps (gradient and solid) made from its numbers.
#include "SurfaceBitmaps.h"
#include "SurfaceTexture.h"
#include "document/StoredBrush.h"
#include "document/StoredPen.h"
#include "surface/TGGraphicControl.h"

#include <QImage>

class TDevezIvozi : public TGGraphicControl {
    Q_OBJECT
public:
    enum TGPShapeType : int {
        gstRectangle,
        gstRoundRect,
        gstEllipse,
        gstDiamond,
        gstStar,
        gstTriangleLeft,
        gstTriangleRight,
        gstTriangleUp,
        gstTriangleDown,
        gstPolyGon
    };
    Q_ENUM(TGPShapeType)
    enum TSurfaceType : int { stBrushTransparent, stBrushPattern, stBrushImage, stGradientFill };
    Q_ENUM(TSurfaceType)
    enum TFillDirection : int { gdUp, gdDown, gdLeft, gdRight };
    Q_ENUM(TFillDirection)
    enum TShadowOrient : int { soNone, soLowerRight, soUpperRight, soUpperLeft, soLowerLeft };
    Q_ENUM(TShadowOrient)

    // The screen bitmaps follow the object's size, but never beyond this many pixels a side.
    static constexpr int MaxBitmapSide = SurfaceBitmaps::MaxSide;
    // Outline widths and shadow depths beyond this are taken as this in the figure's arithmetic.
    static constexpr int MaxDrawnWidth = 1000;

    explicit TDevezIvozi(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    TColor BackColor() const { return backColor; }
    void SetBackColor(TColor value);
    TFillDirection FillDirection() const { return fillDirection; }
    void SetFillDirection(TFillDirection value);
    TColor ForeColor() const { return foreColor; }
    void SetForeColor(TColor value);
    TColor GradientToColor() const { return gradientToColor; }
    void SetGradientToColor(TColor value);
    const SurfaceTexture& Image() const { return image; }
    // With an empty texture the bitmap is emptied; else it is copied. Always repaints.
    void SetImage(const SurfaceTexture& value);
    // The texture as its binary property holds it: a 4-byte count and a BMP file; empty (not
    // written) for no texture. A damaged or oversized bitmap refuses the file with its message.
    QByteArray ImageData() const { return image.bitmapProperty(); }
    void SetImageData(const QByteArray& value);
    int32_t InVectorPercent() const { return inVectorPercent; }
    void SetInVectorPercent(int32_t value);
    TColor OutlineColor() const { return outlineColor; }
    void SetOutlineColor(TColor value);
    TPenStyle OutlineStyle() const { return outlineStyle; }
    void SetOutlineStyle(TPenStyle value);
    int32_t OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(int32_t value);
    TBrushStyle Pattern() const { return pattern; }
    void SetPattern(TBrushStyle value);
    int32_t RoundPerc() const { return roundPerc; }
    void SetRoundPerc(int32_t value);
    TColor ShadowColor() const { return shadowColor; }
    void SetShadowColor(TColor value);
    int32_t ShadowDepth() const { return shadowDepth; }
    // Changes the depth only while the current one fits half the box (a file's depth is taken as
    // it was saved).
    void SetShadowDepth(int32_t value);
    TShadowOrient ShadowOrient() const { return shadowOrient; }
    // A transparent shape takes no shadow (nor a clear outline, nor a pattern other than clear).
    void SetShadowOrient(TShadowOrient value);
    TGPShapeType Shape() const { return shape; }
    // A star gets what a star needs: inner vertices, at least ten vertices, a point upwards.
    void SetShape(TGPShapeType value);
    int32_t StartingAngle() const { return startingAngle; }
    void SetStartingAngle(int32_t value);
    TSurfaceType SurfaceType() const { return surfaceType; }
    void SetSurfaceType(TSurfaceType value);
    int32_t Vectors() const { return vectors; }
    void SetVectors(int32_t value);
    QString LastBitmapFileNameandPath() const { return lastBitmapFile; }
    void SetLastBitmapFileNameandPath(const QString& value) { lastBitmapFile = value; }

    // Takes every visible property of another shape through the setters, then its size.
    void CopyShapeFrom(const TDevezIvozi& other);
    // Copies the properties the dialog edits back from its sample (not the size).
    void CopyPropertiesFrom(const TDevezIvozi& other);
    // The properties dialog on a copy of this shape; true when it closed with OK.
    bool ShowPropertiesDialog();

    // The screen bitmaps, brought up to date first (built when a trigger or a new size asks).
    const QImage& GradientBitmap() const;
    const QImage& SolidBitmap() const;
    // How many times the gradient bitmap was rendered.
    int GradientBuilds() const { return bitmaps.gradientBuilds(); }

    void Paint(QPainter& painter) override;
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;

protected:
    void BuildMenu(QMenu& menu) override;

private:
    // The triggers: the next use of the bitmap renders it again.
    void RebuildGradient();
    void RebuildSolid();
    void rebuildGradientIfGradient();
    void discardTexture();
    // The picture the surface tiles: solid, texture or gradient; null for none.
    const QImage* surfacePicture() const;

    TColor backColor = sw::clRed;
    TFillDirection fillDirection = gdUp;
    TColor foreColor = sw::clBlack;
    TColor gradientToColor = sw::clBlue;
    SurfaceTexture image;
    int32_t inVectorPercent = 50;
    TColor outlineColor = sw::clBlack;
    TPenStyle outlineStyle = psSolid;
    int32_t outlineWidth = 1;
    TBrushStyle pattern = bsClear;
    int32_t roundPerc = 25;
    TColor shadowColor = sw::clBlack;
    int32_t shadowDepth = 5;
    TShadowOrient shadowOrient = soNone;
    TGPShapeType shape = gstStar;
    int32_t startingAngle = 90;
    TSurfaceType surfaceType = stGradientFill;
    int32_t vectors = 10;
    QString lastBitmapFile;

    mutable SurfaceBitmaps bitmaps;
};
