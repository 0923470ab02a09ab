#pragma once
// Formatted text on the label: several fonts, sizes, colours, bold, italic, underline and
// paragraph alignment in one block, held as RTF. The RTF read from a label file is kept byte for
// byte until the user edits the text, so a file from Windows re-saves unchanged. The text is laid
// out and painted by the rich-text engine its form shares (found through the form's hidden editor
// named "MASTERWPRICHTEXT"), always for the object's size at 100 %, whatever the zoom.
#include "platform/TColor.h"
#include "surface/TGGraphicControl.h"

#include <QByteArray>
#include <QPointer>
#include <QSize>

class RichTextEngine;

class TGPRichBaseLabel : public TGGraphicControl {
    Q_OBJECT
public:
    enum TBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    static constexpr const char* MasterName = "MASTERWPRICHTEXT";

    explicit TGPRichBaseLabel(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    // The layout page of a box `pixels` large at `zoom` on a screen of `ppi`, in twips: the box as
    // it is at 100 %.
    static QSize pageTwips(QSize pixels, float zoom, int ppi);
    // The engine's zoom for the panel's: trunc(zoom x 100) percent.
    static int engineZoom(float zoom);

    // The RTF text; empty for no text, which is then not stored.
    const QByteArray& RTFText() const { return rtf; }
    // Text with merge fields shows each label's record.
    bool ChangesPerLabel() const override { return rtf.contains("<<"); }
    void SetRTFText(const QByteArray& value);
    TBorderStyle BorderStyle() const { return borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    TColor BGColor() const { return bgColor; }
    void SetBGColor(TColor value);

    // The engine of the form the object stands on; nothing off a panel or on a form without one.
    // A design panel that is a window of its own (the command line's) is its own form.
    RichTextEngine* MasterEngine() const;
    // Throws "No master rich text object found" when the object's form has no engine.
    void RequireMaster() const;

    void Loaded() override;
    void Paint(QPainter& painter) override;
    // Recorded at zoom 1 and stretched into the box, as the screen draws it.
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;

    // Menu commands.
    bool Edit();
    // Right after the object was drawn: the engine must exist, then the editor.
    void EditNew();
    void ToggleTransparent();
    void ToggleBorder();
    void ChooseBackgroundColor();

protected:
    void BuildMenu(QMenu& menu) override;

private:
    void draw(QPainter& painter, QSize size, float zoom);
    // The RTF with the merge fields of the record being printed filled in.
    QByteArray shownRtf() const;

    QByteArray rtf;
    TBorderStyle borderStyle = bsSingle;
    bool transparent = true;
    TColor bgColor = sw::clWhite;
    mutable QPointer<RichTextEngine> master;
    mutable QPointer<QObject> masterPanel; // the panel `master` was found for
};
