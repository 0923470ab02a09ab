#pragma once
// The file commands of the main window: open (from the dialog, the recent-files menu, the command
// line or another copy of the program), save, save as, the bottom bar's Save and Cancel, and
// delete. Reading and writing go through the label filer around the panel's zoom.
#include "TFileNote.h"

#include <QString>
#include <optional>

class TSWMainScreen;

class FileCommands {
public:
    explicit FileCommands(TSWMainScreen& window) : w(window) {}

    void OpenClick();
    // Reads the file into the panel. A file that cannot be read changes nothing (the open design,
    // its name, its history and the recent-files list stay) and the user is told. False then.
    bool OpenLabelFile(const QString& fileName);
    // A file named on the command line or handed over by a later copy of the program.
    void OpenFromCommandLine(const QString& fileName);
    // Writes the design at zoom 1; throws StreamError when the file cannot be written.
    void SaveLabelFile(const QString& fileName);
    void SaveClick();
    // True when the design was written under the chosen name.
    bool SaveAsClick();
    void SaveButtonClick();
    void CancelButtonClick();
    void DeleteClick();
    // The recent-files list has already taken the entry out.
    void RecentFileClick(const QString& fileName);

    // The first of SW0001.SW, SW0002.SW ... SW9999.SW not in the directory; empty when all exist.
    static QString ProposedFileName(const QString& directory);
    static bool HasLabelFileExtension(const QString& fileName);

private:
    void showOpenedDesign();
    // The open dialog for label files; nothing when cancelled or (with its message) not a .SW file.
    std::optional<QString> chooseLabelFile(const QString& title) const;
    // The open design's folder, else the user's documents.
    QString startFolder() const;

    TSWMainScreen& w;
    TFileNote fileNote;
};
