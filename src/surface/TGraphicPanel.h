#pragma once
// A thin decorative bar that looks like a raised panel: the bars above and below the design area,
// the assistant's title bar, the rich-text editor's zoom caption. It draws an optional border, an
// outer and an inner bevel, a frame in its colour, its face and a one-line caption.
#include "platform/TColor.h"

#include <QString>
#include <QWidget>

class TGraphicPanel : public QWidget {
    Q_OBJECT
public:
    enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
    enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
    enum TBevelCut : int { bvNone, bvLowered, bvRaised, bvSpace };
    enum TBorderStyle : int { bsNone, bsSingle };

    explicit TGraphicPanel(QWidget* parent = nullptr);

    // Where the owner's layout puts the bar; the bar itself does nothing with it.
    TAlign Align() const { return align; }
    void SetAlign(TAlign value) { align = value; }
    TAlignment Alignment() const { return alignment; }
    void SetAlignment(TAlignment value);
    TBevelCut BevelInner() const { return bevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return bevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return bevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return borderWidth; }
    void SetBorderWidth(int value);
    TBorderStyle BorderStyle() const { return borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TColor Color() const { return color; }
    void SetColor(TColor value);
    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    QString Caption() const { return caption; }
    void SetCaption(const QString& value);

    // While loading, size changes do not fire OnResize.
    void SetLoading(bool value) { loading = value; }

    // The rectangle left for the face after border, bevels and frame.
    QRect FaceRect() const;

signals:
    void OnResize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TAlign align = alNone;
    TAlignment alignment = taCenter;
    TBevelCut bevelInner = bvNone;
    TBevelCut bevelOuter = bvRaised;
    int bevelWidth = 1;
    int borderWidth = 0;
    TBorderStyle borderStyle = bsNone;
    TColor color = sw::clBtnFace;
    bool locked = false;
    QString caption;
    bool loading = false;
};
