#pragma once
// The program's main window. It owns the open design for the whole run: the working layout, the
// design panel (`LabelPanel`) with the label objects, the name of the label file and whether there
// are unsaved changes, and the recent-files list. It turns the tool buttons, menus and keys into
// operations on them; the commands themselves live in small classes it owns (files, layouts,
// zoom, the other menu commands, the undo history).
//
// Set-up runs in two steps as on the desktop: construction (preferences, recent files, default
// layout) and FormActivate (placement, the most recent file, printers). Tests call FormActivate
// directly; the program calls it once after construction, which shows the window.
#include "MainScreenUi.h"
#include "Preferences.h"
#include "document/WorkingLayout.h"

#include <QMainWindow>
#include <memory>

class DesignHistory;
class FileCommands;
class LayoutCommands;
class MainScreenCommands;
class QDialog;
class TMRUFileList;
class TReportPrinter;
class ZoomControl;
struct DesignSnapshot;
class TAssistantPip;

class TSWMainScreen : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 1073;
    // The window's size before any placement is stored.
    static constexpr int DesignWidth = 860, DesignHeight = 620;

    explicit TSWMainScreen(QWidget* parent = nullptr);
    ~TSWMainScreen() override;

    // A file named on the command line, opened at first activation instead of the most recent one.
    void SetStartupFile(const QString& fileName) { startupFile = fileName; }
    void FormActivate();
    bool Activated() const { return activated; }

    // The open design.
    WorkingLayout& Layout() { return layout; }
    const WorkingLayout& Layout() const { return layout; }
    const QString& FileName() const { return fileName; }
    void SetFileName(const QString& name) { fileName = name; }
    bool ChangesMade() const { return changesMade; }
    bool Busy() const { return busy; }
    void SetBusy(bool value) { busy = value; }
    bool PrinterAvailable() const { return printerAvailable; }
    TReportPrinter* ReportPrinter() const { return reportPrinter.get(); }
    TGStickwellPanel32* LabelPanel() const { return ui.LabelPanel; }
    const MainScreenUi& Ui() const { return ui; }
    TMRUFileList& RecentFiles() const { return *recentFiles; }
    Preferences& Prefs() { return preferences; }

    FileCommands& Files() const { return *files; }
    LayoutCommands& Layouts() const { return *layouts; }
    ZoomControl& Zoom() const { return *zoom; }
    MainScreenCommands& Commands() const { return *commands; }
    DesignHistory& History() const { return *history; }
    // The quick-tips assistant ("Quick tips").
    TAssistantPip& Assistant() const { return *assistant; }

    // Change tracking.
    void SetChangesMade(bool flag);
    void SetButtons();
    // Offers to save unsaved changes (Yes / No / Cancel). False when the user cancelled, or wanted
    // them saved and they were not (the save dialog was cancelled or writing failed): the command
    // that asked then stops and the work stays as it is.
    bool CheckSaveNeeded();

    void LoadDefaultTemplateValues();
    // Sizes and outlines the panel for the layout's label (at zoom 1, keeping the zoom).
    void SetLabelSizeFromInches(const QString& shape, double height, double width);
    void LoadPreferences();
    // Reports a refused write in the error box and goes on.
    void SavePreferences();

    void LabelChangedEvent(QObject* sender);
    void DroppedObjectEvent(const QRect& r);
    // Puts a state of the design back on the panel (undo, redo, recovery).
    void RestoreDesign(const DesignSnapshot& state);

    // A later copy of the program was started, perhaps with a file to open.
    void ActivateFromOtherInstance(const QString& fileToOpen);
    void BringToFront();

    // Centres the dialog over this window (or the screen, when maximised) and runs it modally.
    int RunDialog(QDialog& dialog);
    void CentreDialog(QWidget& dialog) const;

    void ExitClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    void restorePlacement();
    void checkPrinters();
    bool previewKey(QObject* receiver, QKeyEvent* event);
    bool zoomKey(QKeyEvent* event);
    void scrollDesignArea(int key);

    MainScreenUi ui;
    WorkingLayout layout;
    QString fileName;
    QString startupFile;
    bool changesMade = false;
    bool busy = true;
    bool printerAvailable = false;
    bool activationStarted = false;
    bool activated = false;
    bool exitConfirmed = false;
    bool damagedSettingsReported = false;
    Preferences preferences;
    TMRUFileList* recentFiles = nullptr;
    std::unique_ptr<TReportPrinter> reportPrinter;
    std::unique_ptr<FileCommands> files;
    std::unique_ptr<LayoutCommands> layouts;
    std::unique_ptr<ZoomControl> zoom;
    TAssistantPip* assistant = nullptr; // a child of the window
    std::unique_ptr<MainScreenCommands> commands;
    DesignHistory* history = nullptr;
};
