#pragma once
// The rich-text label's editor ("Rich Text Editor"): the text on a page of the label's size, laid
// out as on the label (at 100 % for the object's box, whatever the panel's zoom) and shown at the
// editor's zoom, 50 to 100 %; a tool bar for font, size, colour, bold, italic, underline,
// alignment, the clipboard and the zoom. Ok hands back the text as RTF: the RTF it was given,
// byte for byte, when the text was not changed.
#include "platform/TColor.h"

#include <QByteArray>
#include <QDialog>
#include <QSize>
#include <optional>

class ColorCombo;
class QComboBox;
class QFontComboBox;
class QGraphicsTextItem;
class QGraphicsView;
class QTextCharFormat;
class QTextDocument;

class TRichTextLabelEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinZoom = 50;
    static constexpr int MaxZoom = 100;
    static constexpr int ZoomStep = 10;

    // `size` and `zoom` are the object's on the panel; `background` is its colour unless it is
    // transparent.
    TRichTextLabelEditor(const QByteArray& rtf, QSize size, float zoom, std::optional<TColor> background,
                         QWidget* parent = nullptr);

    // The text as RTF; empty when there is no text.
    QByteArray RTFText() const;
    QTextDocument* Document() const;
    QGraphicsTextItem* TextItem() const { return text; }
    // The editing panel ("WPPanel") and the engine's zoom in percent.
    QGraphicsView* Panel() const { return panel; }
    int EngineZoom() const { return zoom; }

    void ZoomIn();
    void ZoomOut();
    // Tool bar commands on the selection, or on what is typed next.
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetNormal();
    void SetAlignment(Qt::Alignment alignment);
    void SetFontFamily(const QString& family);
    void SetFontSize(qreal points);
    void SetFontColor(TColor color);
    void Copy();
    void Cut();
    void Paste();

private:
    void buildPanel(const QByteArray& rtf, QSize size, float objectZoom, std::optional<TColor> background);
    void buildLayout();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void buildToolBar(class QToolBar& fonts, class QToolBar& bar);
    void syncToolBar();
    void applyFontSize(const QString& typed);
    void mergeFormat(const QTextCharFormat& format);
    QTextCharFormat currentFormat() const;
    void applyZoom();
    void fitScene();

    QByteArray original;
    bool edited = false; // the text or its formatting changed
    QGraphicsView* panel;
    QGraphicsTextItem* text;
    QFontComboBox* fontName = nullptr;
    QComboBox* fontSize = nullptr;
    ColorCombo* fontColor = nullptr;
    QSize pageUnits;     // the page in layout units
    QSize referenceSize; // the panel's size at the reference zoom
    int referenceZoom = 100;
    int zoom = 100;
};
