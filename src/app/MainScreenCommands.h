#pragma once
// The main window's remaining commands: printing and the printer settings (refused with a message
// when there is no printer), help, hints, the About box and the web site.
#include <QString>

class TSWMainScreen;
struct MainScreenUi;

class MainScreenCommands {
public:
    explicit MainScreenCommands(TSWMainScreen& window) : w(window) {}

    void connectTo(const MainScreenUi& ui);

    static QString NoPrinterMessage();

    void PrintPreviewClick();
    void FineTuningClick();
    void PrinterSetupClick();
    void HelpClick();
    void ContentsClick();
    void FaqClick();
    void SupportClick();
    void WebsiteClick();
    void AboutClick();
    void ShowHintsClick();
    void QuickTipsClick();
    void ConfigurationClick();
    void MouseHelpClick();

private:
    // False (after the message) when there is nothing to print on.
    bool printerReady();

    TSWMainScreen& w;
};
