/*
 * Implements the main window. The constructor builds the widgets, the command objects and the
 * recent-files list, and loads preferences. showEvent queues FormActivate, which runs once to
 * restore placement, open a file and check printers. The busy flag is raised around loading and
 * restoring so that LabelChangedEvent does not count those edits as unsaved work; changesMade in
 * turn drives the Save and Cancel buttons. An application-wide event filter takes keys for zoom,
 * scrolling and the panel. Closing goes through CheckSaveNeeded unless Exit has already asked,
 * then saves preferences and window placement.
 */
#include "TSWMainScreen.h"

#include "AppResources.h"
#include "DesignHistory.h"
#include "DesignSnapshot.h"
#include "FileCommands.h"
#include "Guarded.h"
#include "LayoutCommands.h"
#include "MainScreenBuilder.h"
#include "MainScreenCommands.h"
#include "ProgramInfo.h"
#include "TMRUFileList.h"
#include "TMRUMenuItem.h"
#include "ZoomControl.h"
#include "document/MergeData.h"
#include "document/MergeMemory.h"
#include "document/TGLabelObjectFiler.h"
#include "help/TAssistantPip.h"
#include "platform/Hints.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/ModalRunner.h"
#include "platform/PrinterCheck.h"
#include "platform/ScreenCursor.h"
#include "platform/WindowPlacement.h"
#include "report/TReportPrinter.h"
#include "surface/InsertFieldButton.h"
#include "surface/TGGraphicControl.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {
// Message boxes take the exception text, read as UTF-8.
QString errorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// A size the font dialog could have given; anything else in SW.INI is damage.
constexpr int MinimumFontSize = 1, MaximumFontSize = 1638;
} // namespace

TSWMainScreen::TSWMainScreen(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("SWMainScreen"));
    initAppResources();
    setWindowIcon(QIcon(QStringLiteral(":/glyphs/stickwell.svg")));
    setWindowTitle(QStringLiteral("Stickwell"));
    // Set on the window before the widgets are built, so the child widgets inherit it.
    setFont(QFont(QStringLiteral("Arial"), 8));
    MainScreenBuilder::build(*this, ui);
    QSize size(DesignWidth, DesignHeight);
    // The size is capped at 90% of the available screen. For example, on a 1024×600 work area the
    // limit is 922×540, so the 860×620 design size becomes 860×540.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size() * 0.9);
    // Never narrower than the tool bar needs: the window is centred at the size it will have.
    resize(size.expandedTo(minimumSizeHint()));

    files = std::make_unique<FileCommands>(*this);
    layouts = std::make_unique<LayoutCommands>(*this);
    zoom = std::make_unique<ZoomControl>(*this);
    commands = std::make_unique<MainScreenCommands>(*this);
    history = new DesignHistory(*this);
    assistant = new TAssistantPip(this);
    assistant->SetTopics(sw::shippedAssistantTopics());
    // The text dialogs offer the columns of the data file this design prints from.
    InsertFieldButton::SetColumnSource([this] {
        const auto choice = MergeMemory(Preferences::iniFileName(), fileName).Recall();
        // The merge choice is recalled for the current fileName. When no choice is remembered, the
        // text dialogs get an empty column list.
        return choice ? MergeData::ReadColumns(choice->dataFile, choice->options) : QStringList();
    });

    // Label changes made while the window is being built are ignored by LabelChangedEvent.
    busy = true;
    printerAvailable = false;
    LoadPreferences();
    sw::setHintsShown(ui.ShowHints->isChecked());
    layouts->SetDefaultFontCaption();
    LoadDefaultTemplateValues();

    // Keeps at most five entries, read from the settings file under the MRU key. Everything is set
    // before Load() reads the entries.
    recentFiles = new TMRUFileList(this);
    recentFiles->SetMaximum(5);
    recentFiles->SetRemoveOnClick(true);
    recentFiles->SetAutoSave(false);
    recentFiles->SetAutoSaveName(Preferences::iniFileName());
    recentFiles->SetAutoSaveKey(QStringLiteral("MRU"));
    recentFiles->SetFileMenu(ui.FileMenu);
    recentFiles->Load();

    // Comes after recentFiles exists, because it connects that list's MRUItemClick signal.
    connectCommands();
    // Sees every key before the controls do, and the mouse entering the bars.
    qApp->installEventFilter(this);
}

TSWMainScreen::~TSWMainScreen()
{
    // The column source goes first, so nothing can reach this window through it while it is being
    // torn down.
    InsertFieldButton::SetColumnSource({});
    qApp->removeEventFilter(this);
    // The panel goes after this class's members; what it says while going is not a change.
    busy = true;
    QObject::disconnect(ui.LabelPanel, nullptr, this, nullptr);
}

// Each connection's context object (the panel, the window or the history) ends the connection when
// that object is destroyed.
void TSWMainScreen::connectCommands()
{
    TGStickwellPanel32* panel = ui.LabelPanel;
    connect(panel, &TGBasePanel::LabelChangedEvent, this, &TSWMainScreen::LabelChangedEvent);
    connect(panel, &TGBasePanel::DroppedObjectEvent, this, &TSWMainScreen::DroppedObjectEvent);
    connect(ui.ToolGroup, &QButtonGroup::idClicked, panel,
            [panel](int id) { panel->SetPanelState(TLPanelState(id)); });
    connect(ui.ShowGrid, &QToolButton::toggled, panel, &TGBasePanel::SetShowGrid);
    connect(ui.SnapToGrid, &QToolButton::toggled, panel, &TGBasePanel::SetSnapToGrid);
    connect(ui.ShowArt, &QToolButton::toggled, this, [this] { guarded([this] { layouts->DoDrawArt(); }); });
    connect(ui.ZoomSpinnerUp, &QToolButton::clicked, this, [this] { guarded([this] { zoom->ZoomIn(); }); });
    connect(ui.ZoomSpinnerDown, &QToolButton::clicked, this,
            [this] { guarded([this] { zoom->ZoomOut(); }); });

    FileCommands* f = files.get();
    connect(ui.Open, &QAction::triggered, this, [f] { guarded([f] { f->OpenClick(); }); });
    connect(ui.Delete, &QAction::triggered, this, [f] { guarded([f] { f->DeleteClick(); }); });
    connect(ui.Save, &QAction::triggered, this, [f] { guarded([f] { f->SaveClick(); }); });
    connect(ui.SaveAs, &QAction::triggered, this, [f] { guarded([f] { f->SaveAsClick(); }); });
    connect(ui.SaveButton, &QPushButton::clicked, this, [f] { guarded([f] { f->SaveButtonClick(); }); });
    connect(ui.CancelButton, &QPushButton::clicked, this, [f] { guarded([f] { f->CancelButtonClick(); }); });
    connect(recentFiles, &TMRUFileList::MRUItemClick, this,
            [f](TMRUMenuItem*, const QString& name) { guarded([f, &name] { f->RecentFileClick(name); }); });
    connect(ui.Exit, &QAction::triggered, this, [this] { guarded([this] { ExitClick(); }); });
    connect(ui.ExitButton, &QPushButton::clicked, this, [this] { guarded([this] { ExitClick(); }); });

    LayoutCommands* l = layouts.get();
    connect(ui.NewFromTemplate, &QAction::triggered, this,
            [l] { guarded([l] { l->NewFromTemplateClick(); }); });
    connect(ui.NewUserDefined, &QAction::triggered, this,
            [l] { guarded([l] { l->NewUserDefinedClick(); }); });
    connect(ui.ChangeFromTemplate, &QAction::triggered, this,
            [l] { guarded([l] { l->ChangeFromTemplateClick(); }); });
    connect(ui.ChangeUserDefined, &QAction::triggered, this,
            [l] { guarded([l] { l->ChangeUserDefinedClick(); }); });
    connect(ui.DefaultFont, &QAction::triggered, this, [l] { guarded([l] { l->DefaultFontClick(); }); });

    DesignHistory* h = history;
    connect(ui.Undo, &QAction::triggered, h, [h] { guarded([h] { h->Undo(); }); });
    connect(ui.Redo, &QAction::triggered, h, [h] { guarded([h] { h->Redo(); }); });

    commands->connectTo(ui);
}

// Queued so FormActivate runs after the show event has finished. Several shows may queue it more
// than once, which is why FormActivate checks activationStarted again.
void TSWMainScreen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!activationStarted)
        QMetaObject::invokeMethod(this, &TSWMainScreen::FormActivate, Qt::QueuedConnection);
}

void TSWMainScreen::FormActivate()
{
    if (activationStarted) return;
    activationStarted = true;
    // Opening a file and drawing art both produce label changes that must not count as unsaved
    // work.
    busy = true;
    // Runs before show, so the window appears at its stored position.
    restorePlacement();
    show();
    // Lets pending events, painting among them, run before the file is loaded.
    QCoreApplication::processEvents();
    ui.LabelPanel->hide();

    SetChangesMade(false);
    ui.SaveButton->hide();
    const QStringList& recent = recentFiles->Items();
    // A file from the command line wins. Otherwise the most recent file is opened, and only if it
    // still exists; a missing one is skipped without a message.
    if (!startupFile.isEmpty())
        files->OpenFromCommandLine(startupFile);
    else if (!recent.isEmpty() && QFile::exists(recent.first()))
        files->OpenLabelFile(recent.first());

    // Sizes the panel from whatever layout is now current: the opened file's, or the defaults from
    // construction.
    SetLabelSizeFromInches(layout.ShapeCode, layout.LabelHeight, layout.LabelWidth);
    layouts->SetTemplateCaption();
    layouts->SetArtButton();
    // The art button is checked exactly when SetArtButton has left it enabled.
    ui.ShowArt->setChecked(ui.ShowArt->isEnabled());
    layouts->DoDrawArt();

    // Cleared again after loading and after drawing, so the design starts unchanged whatever those
    // steps did.
    SetChangesMade(false);
    sw::setScreenCursor(sw::crDefault);
    ui.LabelPanel->show();
    ui.LabelPanel->setFocus();

    // Must come before SetButtons, which enables the print actions from printerAvailable.
    checkPrinters();
    SetChangesMade(false);
    SetButtons();
    busy = false;
    // Set only after busy is cleared. ActivateFromOtherInstance uses this flag to decide whether
    // it may open a file.
    activated = true;
    history->Reset(true);
    // After the window has painted: a design left behind by a run that did not end is offered back.
    QMetaObject::invokeMethod(history, &DesignHistory::OfferRecovery, Qt::QueuedConnection);
}

void TSWMainScreen::restorePlacement()
{
    // A placement that cannot be read is reported, and the window keeps its built-in size.
    try {
        sw::IniFile ini(Preferences::iniFileName());
        sw::WindowPlacement::restore(*this, ProgramInfo::mainWindowClass(), ini);
    } catch (const std::exception& e) {
        sw::messages().error(errorText(e));
    }
}

void TSWMainScreen::checkPrinters()
{
    // Any failure here only means there is nothing to print on.
    try {
        printerAvailable = sw::printerAvailable();
        // A report printer exists only while a printer is available; the catch below drops it on
        // any failure.
        if (printerAvailable) reportPrinter = std::make_unique<TReportPrinter>();
    } catch (...) {
        printerAvailable = false;
        reportPrinter.reset();
    }
}

// Save and Cancel are visible only while there are unsaved changes. The Save button reads Save As
// when no file name is set yet, and the history is told of each change of the flag.
void TSWMainScreen::SetChangesMade(bool flag)
{
    changesMade = flag;
    ui.CancelButton->setVisible(flag);
    ui.SaveButton->setText(fileName.isEmpty() ? QStringLiteral("&Save As") : QStringLiteral("&Save"));
    ui.Save->setEnabled(!fileName.isEmpty());
    ui.SaveButton->setVisible(flag);
    history->ChangesMadeChanged(flag);
}

void TSWMainScreen::SetButtons()
{
    ui.Save->setEnabled(!fileName.isEmpty());
    setWindowTitle(fileName.isEmpty() ? QStringLiteral("Stickwell")
                                      : QStringLiteral("Stickwell - ") + QFileInfo(fileName).fileName());
    ui.PrintOrPreview->setEnabled(printerAvailable);
    ui.FineTuning->setEnabled(printerAvailable);
    ui.PrinterSetup->setEnabled(printerAvailable);
}

// Returns true at once when nothing is unsaved. No returns true without saving; Cancel returns
// false.
bool TSWMainScreen::CheckSaveNeeded()
{
    if (!changesMade) return true;
    switch (sw::messages().questionWithCancel(QStringLiteral("Save changes?"), QStringLiteral("Save"))) {
    case sw::Answer::Cancel:
        return false;
    case sw::Answer::No:
        return true;
    case sw::Answer::Yes:
        break;
    }
    try {
        if (fileName.isEmpty()) {
            // With no file name, a cancelled Save As dialog stops the caller, just as a Cancel
            // answer does.
            if (!files->SaveAsClick()) return false;
        } else {
            files->SaveLabelFile(fileName);
        }
        SetChangesMade(false);
    } catch (const std::exception& e) {
        // A failed write is reported and counts as not saved, so the unsaved work is kept.
        sw::messages().error(errorText(e));
        return false;
    }
    return true;
}

void TSWMainScreen::LoadDefaultTemplateValues()
{
    layout.take(LabelLayout::defaults());
}

void TSWMainScreen::SetLabelSizeFromInches(const QString& shape, double height, double width)
{
    ui.LabelPanel->SetLabelSizeFromInches(shape, height, width);
}

void TSWMainScreen::LoadPreferences()
{
    const sw::IniFile ini(Preferences::iniFileName());
    // The damaged-settings message is shown once per window, even though LoadPreferences can run
    // again.
    if (ini.couldNotRead() && !damagedSettingsReported) {
        damagedSettingsReported = true;
        const QString kept =
            ini.isUnreadable()
                ? QStringLiteral("It is left as it is, and settings are not saved while it cannot be read.")
                : QStringLiteral("When settings are next saved, the damaged file is kept as %1.")
                      .arg(ini.damagedCopyName());
        sw::messages().information(
            QStringLiteral("The settings file %1 could not be read, so the default settings are used.\r%2")
                .arg(ini.fileName(), kept));
    }
    preferences.load(ini);
    DefaultFontSettings& f = preferences.DefaultFont;
    // Sizes outside 1 to 1638, such as 0 or 5000 from a damaged file, fall back to the default
    // size; a blank name falls back to the default name.
    if (f.Size < MinimumFontSize || f.Size > MaximumFontSize) f.Size = DefaultFontSettings().Size;
    if (f.Name.trimmed().isEmpty()) f.Name = DefaultFontSettings().Name;
    // Starts from the panel's current font, so fields that preferences do not hold are kept.
    StoredFont font = ui.LabelPanel->PanelFont();
    font.Name = f.Name;
    font.setPointSize(f.Size);
    const auto style = [&font](uint32_t bit, bool on) {
        // Sets the style bit when on is true and clears it when false; other bits are untouched.
        font.Style = on ? (font.Style | bit) : (font.Style & ~bit);
    };
    style(fsBold, f.Bold);
    style(fsItalic, f.Italic);
    style(fsUnderline, f.Underline);
    ui.LabelPanel->SetPanelFont(font);
    ui.ShowHints->setChecked(preferences.ShowHints);
    ui.ContinueCounters->setChecked(preferences.ContinueCounters);
}

void TSWMainScreen::SavePreferences()
{
    const StoredFont& font = ui.LabelPanel->PanelFont();
    // The reverse of LoadPreferences: the stored default font is read back from the panel, one
    // flag per style bit.
    preferences.DefaultFont = {font.Name, font.pointSize(), (font.Style & fsBold) != 0,
                               (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0};
    preferences.ShowHints = ui.ShowHints->isChecked();
    preferences.ContinueCounters = ui.ContinueCounters->isChecked();
    try {
        sw::IniFile ini(Preferences::iniFileName());
        preferences.save(ini);
        ini.save();
    } catch (const std::exception& e) {
        sw::messages().error(errorText(e));
    }
}

void TSWMainScreen::LabelChangedEvent(QObject*)
{
    // Changes made while loading, restoring or printing do not mark the design as changed.
    if (busy || ui.LabelPanel->Printing()) return;
    SetChangesMade(true);
}

void TSWMainScreen::DroppedObjectEvent(const QRect&)
{
    ui.ToolButtons[psPointing]->setChecked(true);
    ui.LabelPanel->SetPanelState(psPointing);
}

void TSWMainScreen::RestoreDesign(const DesignSnapshot& state)
{
    TGStickwellPanel32* panel = ui.LabelPanel;
    // The old busy value is put back at the end, so a caller that already set busy keeps it.
    const bool wasBusy = busy;
    busy = true;
    // The design is decoded at the snapshot's zoom, and afterwards the zoom the user was looking
    // at is put back.
    const float shownZoom = panel->Zoom();
    panel->SelectionHandle()->ClearSelection();
    panel->ClearObjects();
    // The layout first, on the empty panel, so sizing it moves no object.
    layout.take(state.layout);
    SetLabelSizeFromInches(layout.ShapeCode, layout.LabelHeight, layout.LabelWidth);
    panel->SetZoom(state.zoom);
    LabelLayout unused;
    TGLabelObjectFiler::decodeDesign(state.bytes, *panel, unused);
    for (TGGraphicControl* o : panel->Objects())
        o->setObjectName(o->storedName());
    panel->AttachObjects();
    panel->SetZoom(shownZoom);
    layouts->SetTemplateCaption();
    layouts->SetArtButton();
    // Unchecked when the art button is disabled, but left as the user set it otherwise.
    if (!ui.ShowArt->isEnabled()) ui.ShowArt->setChecked(false);
    layouts->DoDrawArt();
    panel->update();
    busy = wasBusy;
}

void TSWMainScreen::ActivateFromOtherInstance(const QString& fileToOpen)
{
    BringToFront();
    if (fileToOpen.isEmpty()) return;
    // Not under a dialog, nor before the window is ready: the file would change beneath them.
    if (!activated) {
        // Before the window is ready, the file is kept only if FormActivate has not started; once
        // it has started, the file is dropped.
        if (!activationStarted) startupFile = fileToOpen;
        return;
    }
    // While any modal dialog is open, the request only brings the window to the front.
    if (QApplication::activeModalWidget()) return;
    files->OpenFromCommandLine(fileToOpen);
}

void TSWMainScreen::BringToFront()
{
    // Clears only the minimised bit, so a maximised window stays maximised.
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TSWMainScreen::CentreDialog(QWidget& dialog) const
{
    // The dialog is sized first, so the centring uses its final size.
    dialog.adjustSize();
    QRect r(QPoint(0, 0), dialog.size());
    if (isVisible() && !isMaximized()) {
        // For example, a window centred at (500, 400) puts a 200×100 dialog with its top-left
        // corner near (400, 350).
        r.moveCenter(frameGeometry().center());
    } else {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) r.moveCenter(s->availableGeometry().center());
    }
    dialog.move(r.topLeft());
}

int TSWMainScreen::RunDialog(QDialog& dialog)
{
    // Only dialogs that already have a maximise button also get the system menu hint.
    if (dialog.windowFlags() & Qt::WindowMaximizeButtonHint)
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowSystemMenuHint);
    CentreDialog(dialog);
    return sw::runModal(dialog);
}

void TSWMainScreen::ExitClick()
{
    if (!CheckSaveNeeded()) return;
    // Tells closeEvent the save question has already been asked. If the close is refused, the flag
    // is reset so the next title-bar close asks again.
    exitConfirmed = true;
    if (!close()) exitConfirmed = false;
}

void TSWMainScreen::closeEvent(QCloseEvent* event)
{
    // The title-bar close asks as Exit does: closing must not drop unsaved work unasked.
    if (!exitConfirmed && !CheckSaveNeeded()) {
        event->ignore();
        return;
    }
    // Reset so that any later close asks the question again.
    exitConfirmed = false;
    SavePreferences();
    try {
        sw::IniFile ini(Preferences::iniFileName());
        sw::WindowPlacement::save(*this, ProgramInfo::mainWindowClass(), ini);
        ini.save();
    } catch (const std::exception& e) {
        sw::messages().error(errorText(e));
    }
    // Runs only on a close that goes ahead; a refused close keeps the history.
    history->Discard();
    event->accept();
}

bool TSWMainScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only key presses, key releases and mouse entry are examined; every other event passes
    // through untouched.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::Enter) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events for other top-level windows, such as dialogs, are left alone.
    if (!widget || widget->window() != this) return false;
    if (type == QEvent::Enter) {
        // The bars have no use for a tool's cursor.
        if ((widget == ui.ToolBar || ui.ToolBar->isAncestorOf(widget) || widget == ui.BottomBar ||
             ui.BottomBar->isAncestorOf(widget)) &&
            sw::screenCursor() != sw::crDefault)
            sw::setScreenCursor(sw::crDefault);
        return false;
    }
    // Once per key: at the widget that has the focus (parents see it again when it is ignored).
    QWidget* focus = QApplication::focusWidget();
    // When no widget has the focus, the key is taken at the window itself.
    if (widget != focus && !(focus == nullptr && widget == this)) return false;
    return previewKey(widget, static_cast<QKeyEvent*>(event));
}

bool TSWMainScreen::previewKey(QObject* receiver, QKeyEvent* event)
{
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Keypad plus and minus zoom on release. Their press falls through to the code below.
    if (event->type() == QEvent::KeyRelease) {
        if (keypad && event->key() == Qt::Key_Plus) {
            zoom->ZoomIn();
            return true;
        }
        if (keypad && event->key() == Qt::Key_Minus) {
            zoom->ZoomOut();
            return true;
        }
        return false;
    }
    if (zoomKey(event)) return true;
    switch (event->key()) {
    case Qt::Key_PageUp:
    // These four keys always scroll the design area, wherever the focus is.
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        scrollDesignArea(event->key());
        return true;
    default:
        break;
    }
    auto* w = static_cast<QWidget*>(receiver);
    // The panel and its handle deal with their own keys.
    if (w == ui.LabelPanel || ui.LabelPanel->isAncestorOf(w)) return false;
    // Keys typed in other controls, such as the bars, are passed to the panel and consumed, so
    // those controls never see them.
    ui.LabelPanel->PanelKeyDown(event);
    return true;
}

// The zoom keys of other programs: Ctrl and plus (or the equals key it shares), minus, and 0 for 100 %.
bool TSWMainScreen::zoomKey(QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom->ZoomIn();
        return true;
    case Qt::Key_Minus:
        zoom->ZoomOut();
        return true;
    case Qt::Key_0:
        zoom->ZoomActualSize();
        return true;
    default:
        return false;
    }
}

void TSWMainScreen::scrollDesignArea(int key)
{
    QScrollBar* bar = ui.DesignArea->verticalScrollBar();
    switch (key) {
    case Qt::Key_PageUp:
        // Page Up and Page Down move by one single step, not a page.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Home:
        bar->setValue(bar->minimum());
        break;
    // Only End reaches this branch, because previewKey passes just these four keys.
    default:
        bar->setValue(bar->maximum());
        break;
    }
}
