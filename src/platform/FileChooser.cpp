/*
 * Every file dialog goes through chooseFile. It calls the installed chooser if there is one and
 * otherwise runs a QFileDialog through runModal. The chooser lives in a function-local static, and
 * setFileChooser swaps it and returns the old one so that a caller can put it back.
 */
#include "FileChooser.h"

#include "ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace sw {

namespace {
FileChooser& current()
{
    static FileChooser chooser;
    return chooser;
}

std::optional<QString> runDialog(const FileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.directory, request.filter);
    if (request.kind == FileRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // Overwrite confirmation stays on unless the request turns it off.
        if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.proposedName.isEmpty())
            dialog.selectFile(QDir(request.directory).filePath(request.proposedName));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancelling, or accepting with nothing selected, gives nullopt; otherwise the first selected
    // file is returned.
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> chooseFile(const FileRequest& request)
{
    if (current()) return current()(request);
    return runDialog(request);
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The Documents location can be empty or can name a folder that does not exist, and in both
    // cases the home folder is used.
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

FileChooser setFileChooser(FileChooser chooser)
{
    FileChooser previous = std::move(current());
    current() = std::move(chooser);
    return previous;
}

} // namespace sw
