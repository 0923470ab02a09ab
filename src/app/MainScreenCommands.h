#pragma once
// The main window's remaining commands: printing and the printer settings (refused with a message
// when there is no printer), help, hints, the About box and the web site.
#include <QString>
#include <functional>

class TSWMainScreen;
struct MainScreenUi;

class MainScreenCommands {
public:
    explicit MainScreenCommands(TSWMainScreen& window) : w(window) {}

    void connectTo(const MainScreenUi& ui);

    // What "&Print or Preview" and "&Print/Preview" run once a printer is known to exist. Installed
    // by the printing side; without one the user is told printing is not available.
    using PrintCommand = std::function<void(TSWMainScreen&)>;
    static PrintCommand setPrintCommand(PrintCommand command);
    static PrintCommand setPrinterSetupCommand(PrintCommand command);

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
