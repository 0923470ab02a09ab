#pragma once
// The texture picker ("Load Texture Image"): a folder tree, the folder's picture files and an
// example shape that wears the chosen file as its texture. The caller copies its shape into the
// example first and reads the example's texture and the chosen file on "Ok". The picker keeps its
// folder itself; the process's working directory is never changed.
#include <QDialog>

class PictureFolderLists;
class QListView;
class QScrollArea;
class QTreeView;
class SampleObjectView;
class TDevezIvozi;

class TGBrushImageBrowser : public QDialog {
    Q_OBJECT
public:
    explicit TGBrushImageBrowser(QWidget* parent = nullptr);
    ~TGBrushImageBrowser() override;

    // The textures shipped with the program: "bmbrush" in the executable's folder.
    static QString TextureFolder();
    // The file patterns listed.
    static QStringList TexturePatterns();

    // Lists a folder's picture files; an unknown folder is ignored.
    void SetFolder(const QString& folder);
    QString Folder() const;
    // Selects a file (opening its folder) and loads it into the example, as a click does.
    void SelectFile(const QString& path);
    QString SelectedFile() const { return selected; }
    // Repaints the example after its owner changed it.
    void ExampleChanged();

    TDevezIvozi* ExampleDevezIvozi; // owned by the dialog
    QTreeView* DirectoryListBox1;
    QListView* FileListBox1;
    QScrollArea* ScrollBox1;

private:
    PictureFolderLists* lists;
    SampleObjectView* exampleView;
    QString selected;
};
