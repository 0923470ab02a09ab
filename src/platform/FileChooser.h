#pragma once
// The open and save dialogs. Every file dialog of the program goes through chooseFile, so tests
// install a chooser that answers as the user would, without a window.
#include <QString>
#include <functional>
#include <optional>

namespace sw {

struct FileRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString directory;
    QString filter;        // as for QFileDialog: "Stickwell File (*.sw)"
    QString proposedName;  // file name shown in the save dialog
    QString defaultSuffix; // added by the save dialog when the user types none
    bool confirmOverwrite = true;
};

using FileChooser = std::function<std::optional<QString>(const FileRequest&)>;

// The chosen file's full name, or nothing when the user cancels.
std::optional<QString> chooseFile(const FileRequest& request);
// Where file dialogs start when no file of the user's says otherwise: the user's Documents folder,
// else the home folder. Never the program's settings folder.
QString documentsFolder();
// Installs a chooser and returns the previous one; an empty chooser restores the real dialogs.
FileChooser setFileChooser(FileChooser chooser);

} // namespace sw
