#pragma once
// The label stock of the open design and what hangs on it: new designs and layout changes from
// the template catalogue or a user-defined layout, the caption of "Change Label Layout", the stock
// art behind the design, and the default font for new objects.
#include <QString>

class TSWMainScreen;

class LayoutCommands {
public:
    explicit LayoutCommands(TSWMainScreen& window) : w(window) {}

    void NewFromTemplateClick();
    void NewUserDefinedClick();
    void ChangeFromTemplateClick();
    void ChangeUserDefinedClick();
    // Run the layout dialogs; true when the user confirmed a layout, which is then the working one.
    bool GetLayoutFromTemplate(bool isNew);
    bool GetUserDefinedLayout();

    void SetTemplateCaption();
    // "Show art" is usable exactly when the layout names a stock picture.
    void SetArtButton();
    // The stock picture in silver behind the design while "Show art" is down; else none.
    void DoDrawArt();

    void DefaultFontClick();
    void SetDefaultFontCaption();
    static QString DefaultFontNote();

private:
    void newDesign(bool fromTemplate);
    void changeLayout(bool fromTemplate);

    TSWMainScreen& w;
};
