/*
 * Carries out the main window's printing, help and information commands. connectTo ties menu
 * actions and bar buttons to member functions and runs each one through guarded, so an error it
 * throws is shown in the error box. The print-related commands first call printerReady, which
 * tells the user when there is no printer and stops the command. Printing, fine tuning and the
 * configuration report read the window's preferences, while fine tuning, the hints toggle and the
 * counters toggle write them back through SavePreferences.
 */
#include "MainScreenCommands.h"

#include "ConfigurationReport.h"
#include "Guarded.h"
#include "ProgramInfo.h"
#include "TAboutBox.h"
#include "TConfigurationInfo.h"
#include "TPrintFineTune.h"
#include "TSWMainScreen.h"
#include "document/MergeMemory.h"
#include "help/TAssistantPip.h"
#include "platform/CentreOver.h"
#include "platform/Help.h"
#include "platform/Hints.h"
#include "platform/MessageService.h"
#include "platform/ModalRunner.h"
#include "platform/PrinterNudges.h"
#include "printing/LabelPrintCommand.h"
#include "report/TReportPrinter.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QDesktopServices>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {
// Help topic numbers for the FAQ and Technical Support items.
constexpr int FaqTopic = 911;
constexpr int SupportTopic = 1015;
} // namespace

QString MainScreenCommands::NoPrinterMessage()
{
    return QStringLiteral(
        "No printers and/or no default printer found.\rPrint related action cannot continue.");
}

void MainScreenCommands::connectTo(const MainScreenUi& ui)
{
    // Turns a member function into a slot that calls it under guarded. Every connection uses the
    // window as context, so it ends when the window is destroyed.
    const auto run = [this](void (MainScreenCommands::*command)()) {
        return [this, command] { guarded([this, command] { (this->*command)(); }); };
    };
    QObject::connect(ui.PrintOrPreview, &QAction::triggered, &w, run(&MainScreenCommands::PrintPreviewClick));
    QObject::connect(ui.PrintButton, &QPushButton::clicked, &w, run(&MainScreenCommands::PrintPreviewClick));
    QObject::connect(ui.FineTuning, &QAction::triggered, &w, run(&MainScreenCommands::FineTuningClick));
    QObject::connect(ui.PrinterSetup, &QAction::triggered, &w, run(&MainScreenCommands::PrinterSetupClick));
    QObject::connect(ui.HelpButton, &QPushButton::clicked, &w, run(&MainScreenCommands::HelpClick));
    QObject::connect(ui.Contents, &QAction::triggered, &w, run(&MainScreenCommands::ContentsClick));
    QObject::connect(ui.Faq, &QAction::triggered, &w, run(&MainScreenCommands::FaqClick));
    QObject::connect(ui.Support, &QAction::triggered, &w, run(&MainScreenCommands::SupportClick));
    QObject::connect(ui.Website, &QAction::triggered, &w, run(&MainScreenCommands::WebsiteClick));
    QObject::connect(ui.About, &QAction::triggered, &w, run(&MainScreenCommands::AboutClick));
    QObject::connect(ui.ShowHints, &QAction::triggered, &w, run(&MainScreenCommands::ShowHintsClick));
    // The action has flipped its own check mark; the preference is kept at once.
    QObject::connect(ui.ContinueCounters, &QAction::triggered, &w,
                     [window = &w] { window->SavePreferences(); });
    QObject::connect(ui.QuickTipsButton, &QPushButton::clicked, &w, run(&MainScreenCommands::QuickTipsClick));
    QObject::connect(ui.Configuration, &QAction::triggered, &w, run(&MainScreenCommands::ConfigurationClick));
    QObject::connect(ui.MouseHelpButton, &QToolButton::clicked, &w, run(&MainScreenCommands::MouseHelpClick));
}

// Gate for the print commands: true when the window has a printer; otherwise the no-printer
// message is shown and false is returned.
bool MainScreenCommands::printerReady()
{
    if (w.PrinterAvailable()) return true;
    sw::messages().information(NoPrinterMessage());
    return false;
}

void MainScreenCommands::PrintPreviewClick()
{
    if (!printerReady()) return;
    // The merge memory is built from the preferences file and the open design's file name. It
    // lives until the print command returns, since that command receives its address.
    const MergeMemory memory(Preferences::iniFileName(), w.FileName());
    // The panel and the working layout are printed with the stored nudges, and the
    // continue-counters preference goes with them.
    LabelPrintCommand::Run(*w.LabelPanel(), w.Layout().record(), w.Prefs().Nudges, &w, &memory,
                           w.Prefs().ContinueCounters);
}

void MainScreenCommands::FineTuningClick()
{
    if (!printerReady()) return;
    // The dialog opens on the stored nudges; its values are kept and saved only when it is
    // accepted.
    TPrintFineTune dialog(w.Prefs().Nudges, &w);
    if (w.RunDialog(dialog) != QDialog::Accepted) return;
    w.Prefs().Nudges = dialog.Values();
    w.SavePreferences();
}

void MainScreenCommands::PrinterSetupClick()
{
    // Besides a printer, the window must have a report printer object, which runs the setup
    // dialog.
    if (!printerReady() || !w.ReportPrinter()) return;
    w.ReportPrinter()->PrinterSetupDialog(&w);
}

void MainScreenCommands::HelpClick()
{
    sw::showHelpTopic(TSWMainScreen::HelpTopic);
}

void MainScreenCommands::ContentsClick()
{
    sw::showHelpContents();
}

void MainScreenCommands::FaqClick()
{
    sw::showHelpTopic(FaqTopic);
}

void MainScreenCommands::SupportClick()
{
    sw::showHelpTopic(SupportTopic);
}

void MainScreenCommands::WebsiteClick()
{
    QDesktopServices::openUrl(QUrl(ProgramInfo::websiteAddress()));
}

void MainScreenCommands::AboutClick()
{
    TAboutBox box(&w);
    w.RunDialog(box);
}

void MainScreenCommands::ShowHintsClick()
{
    // The action has flipped its own check mark.
    w.SavePreferences();
    // The check mark, read after saving, switches the hints on or off.
    sw::setHintsShown(w.Ui().ShowHints->isChecked());
}

void MainScreenCommands::QuickTipsClick()
{
    w.Assistant().Show();
}

void MainScreenCommands::ConfigurationClick()
{
    TConfigurationInfo info(&w);
    // The report lines are built from today's date, facts gathered from the system, the
    // preferences file name and the current preferences.
    info.AddLines(ConfigurationReport::reportLines(QDate::currentDate(),
                                                   ConfigurationReport::gatherSystemFacts(),
                                                   Preferences::iniFileName(), w.Prefs()));
    // The report is centred over the main window before it runs modal.
    sw::centreOver(info, &w);
    sw::runModal(info);
}

void MainScreenCommands::MouseHelpClick()
{
    // Starts the mode described by the button's tool tip, in which the next click on the window
    // shows what a control does.
    sw::enterWhatsThisMode(&w);
}
