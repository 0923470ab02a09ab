#pragma once
// A one-line text on the label: its own font and colour, optional background and border, a drop
// shadow and a highlight (two offset copies of the text), horizontal alignment and rotation in
// steps of 90 degrees. The counter and symbol objects derive from it.
#include "platform/SymbolFonts.h"
#include "surface/TGGraphicControl.h"

#include <QPoint>
#include <functional>

class QAction;
class QPicture;

class TGBaseLabel : public TGGraphicControl {
    Q_OBJECT
public:
    // The stored value names (their order is their stored value).
    enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum THighlightDirection : int { hdNone, hdright, hdLeft, hdUpRight, hdUpLeft, hdUp };
    Q_ENUM(THighlightDirection)
    enum TShadowDirection : int { sdNone, sdRight, sdLeft, sdDownRight, sdDownLeft, sdDown };
    Q_ENUM(TShadowDirection)
    enum TLabelBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TLabelBorderStyle)

    // Rectangles as the layout works with them: right and bottom edges excluded.
    struct Edges {
        int left = 0, top = 0, right = 0, bottom = 0;
        Edges moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
        QRect rect() const { return QRect(left, top, right - left, bottom - top); }
        bool operator==(const Edges&) const = default;
    };

    explicit TGBaseLabel(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    TAlignment Alignment() const { return alignment; }
    void SetAlignment(TAlignment value);
    int32_t DepthHighlight() const { return depthHighlight; }
    void SetDepthHighlight(int32_t value);
    int32_t DepthShadow() const { return depthShadow; }
    void SetDepthShadow(int32_t value);
    THighlightDirection DirectionHighlight() const { return directionHighlight; }
    void SetDirectionHighlight(THighlightDirection value);
    TShadowDirection DirectionShadow() const { return directionShadow; }
    void SetDirectionShadow(TShadowDirection value);
    TColor colorHighlight() const { return highlightColor; }
    void SetcolorHighlight(TColor value);
    TColor colorShadow() const { return shadowColor; }
    void SetcolorShadow(TColor value);
    int32_t Angle() const { return angle; }
    void SetAngle(int32_t value);
    QString Caption() const { return caption; }
    // Text with merge fields shows each label's record.
    bool ChangesPerLabel() const override { return caption.contains(QLatin1String("<<")); }
    void SetCaption(const QString& value);
    StoredFont Font() const { return font; }
    void SetFont(const StoredFont& value);
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    TColor BackColor() const { return backColor; }
    void SetBackColor(TColor value);
    TLabelBorderStyle BorderStyle() const { return borderStyle; }
    void SetBorderStyle(TLabelBorderStyle value);

    QPoint ShadowOffset() const { return shadowOffset; }
    QPoint HighlightOffset() const { return highlightOffset; }
    QPoint TextPad() const { return textPad; }
    QPoint TextOrigin() const { return textOrigin; }
    QPoint ShadowOrigin() const { return shadowOrigin; }
    QPoint HighlightOrigin() const { return highlightOrigin; }
    Edges TextRect() const { return textRect; }
    Edges ShadowRect() const { return shadowRect; }
    Edges HighlightRect() const { return highlightRect; }
    bool LayoutDirty() const { return layoutDirty; }

    void Layout();
    void DrawLabel(QPainter& painter);
    // The drawing at zoom 1 as a picture of Width x Height pixels, for printing.
    QPicture MakeMetafile();
    void AutoGrow();
    virtual void ChooseFont();

    void BuildMenu(QMenu& menu) override;
    void Paint(QPainter& painter) override;
    void MergeRecordChanged() override;
    void CheckBounds() override;
    void SetObjectFont(const StoredFont& value) override;
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;

protected:
    void AddRotationMenu(QMenu& menu);
    void markDirty();
    // What drawing a text in the label's zoomed font puts on the page: a symbol font that this
    // computer lacks draws its symbols in another face. Every measure is taken of this.
    sw::DrawnText drawnText(const QString& text) const;
    // The line height (font height with internal and external leading) and the caption's width
    // plus one blank, for the zoomed font.
    int lineHeight() const;
    int captionWidth(const QString& extra) const;
    // The part of the caption that can appear in the box: a text far longer than the box is
    // laid out and drawn only as far as it could show (its start, end or middle, as aligned).
    QString visibleCaption() const;
    // Layout's fit of the box to the line height th and the text width tw.
    virtual void fitBox(int th, int tw);

private:
    void updateOffsets();
    void placeRects(int th);
    void drawCopy(QPainter& painter, const QString& text, QPoint origin, const Edges& clip,
                  TColor color) const;

    TAlignment alignment = taLeftJustify;
    int32_t depthHighlight = 0, depthShadow = 0; // as stored; drawn within MaxDrawnDepth
    static constexpr int MaxDrawnDepth = 4096;
    THighlightDirection directionHighlight = hdUpLeft;
    TShadowDirection directionShadow = sdDownRight;
    TColor highlightColor = sw::clAqua;
    TColor shadowColor = sw::clGray;
    int32_t angle = 0;
    QString caption = QStringLiteral("Text");
    StoredFont font;
    bool transparent = true;
    TColor backColor = sw::clWhite;
    TLabelBorderStyle borderStyle = bsNone;

    QPoint shadowOffset, highlightOffset, textPad, textOrigin, shadowOrigin, highlightOrigin;
    Edges textRect, shadowRect, highlightRect;
    int textWidth = 0;
    bool layoutDirty = true;
};
