/*
 * Carries out the File commands on the main window: open, save, save as, cancel changes, delete
 * and recent files. Opening decodes the file once on a scratch panel to check it, then loads it
 * into the real panel while the window is busy. showOpenedDesign then sets the buttons, art and a
 * clean history. Saving writes at zoom 1 and puts the shown zoom back afterwards. The file name
 * and recent-file list change only after a read or write has succeeded. Failures are reported
 * through the message service.
 */
#include "FileCommands.h"

#include "DesignHistory.h"
#include "LayoutCommands.h"
#include "TMRUFileList.h"
#include "TSWMainScreen.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/FileChooser.h"
#include "platform/MessageService.h"
#include "surface/TGBasePanel.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace {
// The open filter accepts both cases of the extension; files still have to pass
// HasLabelFileExtension.
const QString openFilter = QStringLiteral("Stickwell File (*.sw *.SW)");
const QString saveFilter = QStringLiteral("SW File (*.SW *.sw)");

QString notSwFile()
{
    return QStringLiteral("Must be a SW (Stickwell) file");
}

QString noLongerExists(const QString& fileName)
{
    return fileName + QStringLiteral(" no longer exists");
}

// The list is saved after every open and save; a refused write is reported, the command goes on.
void saveRecentFiles(TMRUFileList& list)
{
    try {
        list.Save();
    } catch (const std::exception& e) {
        sw::messages().error(QString::fromUtf8(e.what()));
    }
}
} // namespace

// Only the file name's last suffix counts, in any case. "Label.sw" passes, while "Label.sw.bak"
// and a name with no dot fail.
bool FileCommands::HasLabelFileExtension(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.mid(dot).toUpper() == QLatin1String(".SW");
}

// The last four digits give zero-padded names. E.g. 10001 → "0001" → "SW0001.SW", and 20000 covers
// "0000". The first name not in the directory is returned, and empty when every four-digit name is
// taken.
QString FileCommands::ProposedFileName(const QString& directory)
{
    const QString dir = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    for (int n = 10001; n <= 99999; ++n) {
        const QString name = QStringLiteral("SW%1.SW").arg(QString::number(n).right(4));
        if (!QFileInfo::exists(dir + name)) return name;
    }
    return {};
}

// Falls back to the documents folder when there is no file name or its folder is gone.
QString FileCommands::startFolder() const
{
    if (!w.FileName().isEmpty()) {
        const QFileInfo design(w.FileName());
        if (design.absoluteDir().exists()) return design.absolutePath();
    }
    return sw::documentsFolder();
}

std::optional<QString> FileCommands::chooseLabelFile(const QString& title) const
{
    sw::FileRequest request;
    request.kind = sw::FileRequest::Open;
    request.title = title;
    request.directory = startFolder();
    request.filter = openFilter;
    const auto chosen = sw::chooseFile(request);
    // The dialog can return a name of any kind; one without the SW extension is reported and
    // treated as a cancel.
    if (chosen && !HasLabelFileExtension(*chosen)) {
        sw::messages().information(notSwFile());
        return std::nullopt;
    }
    return chosen;
}

void FileCommands::OpenClick()
{
    if (!w.CheckSaveNeeded()) return;
    if (const auto chosen = chooseLabelFile(QStringLiteral("Open Label File"))) OpenLabelFile(*chosen);
}

bool FileCommands::OpenLabelFile(const QString& fileName)
{
    if (!QFileInfo::exists(fileName)) {
        sw::messages().information(noLongerExists(fileName));
        return false;
    }
    // The whole file is read on a scratch panel first: a file that cannot be read leaves the open
    // design, its name and its history as they were.
    QByteArray bytes;
    try {
        bytes = TGLabelObjectFiler::readFile(fileName);
        TGBasePanel scratch;
        LabelLayout unused;
        TGLabelObjectFiler::decodeDesign(bytes, scratch, unused);
    } catch (const std::exception&) {
        sw::messages().information(QStringLiteral("Unable to open ") + fileName +
                                   QStringLiteral(". Possibly corrupted, possibly not a Stickwell file"));
        return false;
    }

    // Busy stops the history from recording the load. The objects are decoded at zoom 1, the scale
    // SaveLabelFile writes at, and the shown zoom is put back afterwards.
    TGStickwellPanel32* panel = w.LabelPanel();
    const bool wasBusy = w.Busy();
    w.SetBusy(true);
    const float shownZoom = panel->Zoom();
    panel->SelectionHandle()->ClearSelection();
    panel->ClearObjects();
    if (shownZoom != 1.0f) panel->SetZoom(1.0f);
    // The record starts as the current layout, decodeDesign fills it from the file, and take makes
    // it the window's layout before the label size is set from it.
    LabelLayout record = w.Layout().record();
    TGLabelObjectFiler::decodeDesign(bytes, *panel, record);
    w.Layout().take(record);
    const WorkingLayout& l = w.Layout();
    w.SetLabelSizeFromInches(l.ShapeCode, l.LabelHeight, l.LabelWidth);
    panel->AttachObjects();
    w.SetFileName(fileName);
    w.RecentFiles().AddItem(fileName);
    saveRecentFiles(w.RecentFiles());
    w.SetChangesMade(false);
    w.SetBusy(wasBusy);
    if (shownZoom != 1.0f) panel->SetZoom(shownZoom);
    showOpenedDesign();
    return true;
}

void FileCommands::showOpenedDesign()
{
    // History().Reset(true) comes last so the clean first step includes the caption, art button
    // and art state set just before it.
    w.SetChangesMade(false);
    w.SetButtons();
    w.LabelPanel()->update();
    LayoutCommands& layouts = w.Layouts();
    layouts.SetTemplateCaption();
    layouts.SetArtButton();
    w.Ui().ShowArt->setChecked(w.Ui().ShowArt->isEnabled());
    layouts.DoDrawArt();
    w.History().Reset(true);
}

// The path is made absolute before checking. Before the window is activated there is no design to
// lose, so the save check is skipped.
void FileCommands::OpenFromCommandLine(const QString& fileName)
{
    const QString full = QFileInfo(fileName).absoluteFilePath();
    if (!HasLabelFileExtension(full)) {
        sw::messages().information(notSwFile());
        return;
    }
    if (w.Activated() && !w.CheckSaveNeeded()) return;
    OpenLabelFile(full);
}

// Objects outside the label are removed before writing. If the write throws, the shown zoom is put
// back and the exception goes on to the caller, so no name or changed-state is updated.
void FileCommands::SaveLabelFile(const QString& fileName)
{
    TGStickwellPanel32* panel = w.LabelPanel();
    const float shownZoom = panel->Zoom();
    if (shownZoom != 1.0f) panel->SetZoom(1.0f);
    panel->RemoveObjectsOutside();
    try {
        TGLabelObjectFiler::SaveDesign(*panel, fileName, w.Layout().record());
    } catch (...) {
        if (shownZoom != 1.0f) panel->SetZoom(shownZoom);
        throw;
    }
    if (shownZoom != 1.0f) panel->SetZoom(shownZoom);
    // Pending events are handled before the file note is shown. A true result from AfterSave turns
    // the note off for good and saves that preference.
    QCoreApplication::processEvents();
    if (fileNote.AfterSave(*panel, fileName, w.Prefs().ShowFileNote)) {
        w.Prefs().ShowFileNote = false;
        w.SavePreferences();
    }
}

void FileCommands::SaveClick()
{
    w.LabelPanel()->RemoveObjectsOutside();
    // A design with no file name cannot be saved in place, so the command only beeps.
    if (w.FileName().isEmpty()) {
        sw::messages().beep();
        return;
    }
    SaveLabelFile(w.FileName());
    w.SetChangesMade(false);
}

bool FileCommands::SaveAsClick()
{
    w.LabelPanel()->RemoveObjectsOutside();
    sw::FileRequest request;
    request.kind = sw::FileRequest::Save;
    request.title = QStringLiteral("Save As");
    request.directory = startFolder();
    request.filter = saveFilter;
    request.defaultSuffix = QStringLiteral("SW");
    request.confirmOverwrite = true;
    // An unnamed design is offered the next free "SWnnnn.SW" name; a named one is offered its
    // current file name.
    request.proposedName =
        w.FileName().isEmpty() ? ProposedFileName(request.directory) : QFileInfo(w.FileName()).fileName();
    bool saved = false;
    if (const auto chosen = sw::chooseFile(request)) {
        QString name = *chosen;
        // A name typed without any suffix gets ".SW"; a name with another suffix is kept as typed.
        if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".SW");
        // The design takes the new name only once it is written there.
        SaveLabelFile(name);
        w.SetFileName(name);
        w.SetChangesMade(false);
        w.RecentFiles().AddItem(name);
        saveRecentFiles(w.RecentFiles());
        saved = true;
    }
    // The buttons are refreshed even when the dialog was cancelled. Only a completed save returns
    // true.
    w.SetButtons();
    return saved;
}

void FileCommands::SaveButtonClick()
{
    if (w.FileName().isEmpty())
        SaveAsClick();
    else
        SaveClick();
}

void FileCommands::CancelButtonClick()
{
    if (!sw::messages().question(QStringLiteral("Cancel all changes?"), QStringLiteral("CANCEL"))) return;
    // Back to the saved file; when it cannot be read any more, the changes stay rather than nothing.
    if (!w.FileName().isEmpty()) {
        OpenLabelFile(w.FileName());
        return;
    }
    // An unnamed design is emptied while busy so the clearing is not recorded, and the history is
    // reset as clean before the changed flag is cleared.
    const bool wasBusy = w.Busy();
    w.SetBusy(true);
    w.LabelPanel()->ClearObjects();
    w.SetBusy(wasBusy);
    w.History().Reset(true);
    w.SetChangesMade(false);
    w.LabelPanel()->update();
}

void FileCommands::DeleteClick()
{
    const auto chosen = chooseLabelFile(QStringLiteral("Delete Label File"));
    if (!chosen) return;
    if (!sw::messages().question(QStringLiteral("Delete ") + *chosen + QStringLiteral("?"),
                                 QStringLiteral("CONFIRM")))
        return;
    // A failed delete is reported; the open design is not touched either way.
    if (!QFile::remove(*chosen)) sw::messages().information(QStringLiteral("Unable to delete ") + *chosen);
}

void FileCommands::RecentFileClick(const QString& fileName)
{
    if (!w.CheckSaveNeeded()) {
        // Nothing was opened, so the entry goes back where the user can find it.
        w.RecentFiles().AddItem(fileName);
        return;
    }
    // The existence check here comes after the save check, so a file removed while the user
    // answered is still reported.
    if (QFileInfo::exists(fileName))
        OpenLabelFile(fileName);
    else
        sw::messages().information(noLongerExists(fileName));
}
