#pragma once
// The image browser (caption "Load Image File "): places and a folder tree, the picture files of
// the chosen folder, a live preview and the "Stretch"/"AutoSize" options. It remembers the last
// folder for the next time without touching the process's working directory.
#include "document/StoredPicture.h"

#include <QDialog>
#include <QImage>
#include <memory>

namespace sw {
class MetafileDrawing;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QScrollArea;
class QTreeView;
class PictureFolderLists;

class TGImageBrowser : public QDialog {
    Q_OBJECT
public:
    explicit TGImageBrowser(QWidget* parent = nullptr);

    void SetOptions(bool stretch, bool autoSize);
    bool StretchChecked() const;
    bool AutoSizeChecked() const;

    // Shows a folder's picture files; an unknown folder is ignored.
    void SetFolder(const QString& folder);
    QString Folder() const;
    // Selects a file and loads it into the preview, as a click in the file list does.
    void SelectFile(const QString& path);
    bool FileSelected() const { return !selected.isEmpty(); }
    QString SelectedFile() const { return selected; }
    // The picture of the selected file; empty when it could not be read.
    const StoredPicture& PreviewPicture() const { return preview; }
    // The folder the next browser opens in (the last one chosen in this run, while it exists).
    static QString StartFolder();

    QComboBox* Places;
    QTreeView* DirectoryList;
    QListView* FileList;
    QScrollArea* PreviewBox;
    QLabel* Preview;
    QCheckBox* StretchCheck;
    QCheckBox* AutoSizeCheck;

protected:
    // The tree can only scroll to the folder once it has its size.
    void showEvent(QShowEvent* event) override;
    // A stretched preview follows the box.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPlaces();
    void showFolderInPlaces(const QString& folder);
    QWidget* buildOptions();
    void showPreview();
    QSize previewOwnSize() const;
    QImage previewAt(QSize size) const;
    void stretchToggled(bool on);
    void autoSizeToggled(bool on);

    PictureFolderLists* lists;
    QString selected;
    StoredPicture preview;
    QImage previewBitmap;
    std::shared_ptr<const sw::MetafileDrawing> previewDrawing;
};
