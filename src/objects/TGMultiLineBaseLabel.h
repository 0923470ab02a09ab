#pragma once
// A block of text lines in one font (an address block, for instance): the lines as typed, or
// broken at the object's width when word wrap is on, each aligned on its own, clipped to the box.
// The text editor and the word-wrap entry belong to the derived TGMultiLineLabel.
#include "surface/TGGraphicControl.h"

#include <QStringList>
#include <algorithm>

class QFont;

class TGMultiLineBaseLabel : public TGGraphicControl {
    Q_OBJECT
public:
    enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TGMultiLineBaseLabel(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    QStringList Items() const { return items; }
    // Lines with merge fields show each label's record.
    bool ChangesPerLabel() const override
    {
        return std::any_of(items.cbegin(), items.cend(),
                           [](const QString& l) { return l.contains(QLatin1String("<<")); });
    }
    void SetItems(const QStringList& value);
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value) { autoSize = value; }
    TAlignment Alignment() const { return alignment; }
    void SetAlignment(TAlignment value);
    StoredFont Font() const { return font; }
    void SetFont(const StoredFont& value);
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool value);

    // The left edge of a line `lineWidth` wide in a box `boxWidth` wide.
    static int lineLeft(TAlignment alignment, int boxWidth, int lineWidth);
    // `lines` broken into lines no wider than `width` (in `font`) at blanks where a break is
    // possible, and anywhere within a word longer than the width; line breaks in the text always
    // start a line. At most `maxLines` lines are made.
    static QStringList wrap(const QStringList& lines, const QFont& font, int width, int maxLines);

    // The wrapped lines of the current font, zoom and size (empty while word wrap is off).
    QStringList WrappedLines();
    // Recomputes the wrapped lines; does nothing while word wrap is off.
    virtual void WrapLines();
    // The lines as drawn, from the top, as far as the box can show them: the wrapped lines or the
    // items, with "<blank>" standing in for no text at all.
    QStringList DrawnLines();
    // The height of one line: that of "XXX" in the zoomed font, with no extra leading.
    int LineHeight() const;
    // After the object was created and its text typed: as high as its lines and as wide as the
    // widest of them.
    void FitToText();

    void DrawLines(QPainter& painter);
    void Paint(QPainter& painter) override;
    void MergeRecordChanged() override;
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;
    void BuildMenu(QMenu& menu) override;
    void ChooseFont();

private:
    QFont zoomedFont() const;
    // A length on the panel as it is at zoom 1.
    int unzoomed(int pixels) const;
    // Lines beyond the box cannot show: no more are wrapped or drawn.
    int visibleLineCount() const;
    // The text lines before the placeholder rule: the wrapped lines or the items.
    QStringList textLines();
    void rewrap();

    QStringList items;
    bool autoSize = false;
    TAlignment alignment = taLeftJustify;
    StoredFont font;
    bool wordWrap = false;

    // The wrapped lines and what they were made for.
    struct WrapKey {
        float zoom = 0;
        int width = -1, lines = -1;
        bool operator==(const WrapKey&) const = default;
    };
    WrapKey wrapKey() const;
    QStringList wrapped;
    WrapKey wrappedFor;
    bool wrapDirty = true;
};
