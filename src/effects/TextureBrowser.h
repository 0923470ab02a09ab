#pragma once
// What the texture pickers ("Load Texture Image") share: a folder tree, the folder's picture files
// and a white box that shows an example object wearing the chosen file as its texture. A picker
// for one kind of object supplies the example and hands it the texture. The caller copies its
// object into the example first and reads the example's texture and the chosen file on "Ok". The
// picker keeps its folder itself; the process's working directory is never changed.
#include "SurfaceTexture.h"

#include <QDialog>

class PictureFolderLists;
class QListView;
class QScrollArea;
class QTreeView;
class SampleObjectView;
class TGGraphicControl;

class TextureBrowser : public QDialog {
    Q_OBJECT
public:
    ~TextureBrowser() override;

    // The textures shipped with the program: "bmbrush" in the executable's folder.
    static QString TextureFolder();
    // The file patterns listed.
    static QStringList TexturePatterns();

    // Opens on the file last chosen when it still exists, else lists the folder.
    void StartAt(const QString& lastFile, const QString& folder);
    // Lists a folder's picture files; an unknown folder is ignored.
    void SetFolder(const QString& folder);
    QString Folder() const;
    // Selects a file (opening its folder) and loads it into the example, as a click does. A file
    // that does not load leaves the example without a texture; bitmaps and metafiles say so.
    void SelectFile(const QString& path);
    QString SelectedFile() const { return selected; }
    // Repaints the example after its owner changed it.
    void ExampleChanged();

    QTreeView* DirectoryListBox1;
    QListView* FileListBox1;
    QScrollArea* ScrollBox1;

protected:
    explicit TextureBrowser(QWidget* parent);
    // Shows the example (owned by the picker) in the white box; called once by the picker.
    void showExample(TGGraphicControl& example);
    // The example takes the texture of the chosen file (empty when it did not load).
    virtual void setExampleTexture(const SurfaceTexture& texture) = 0;

private:
    PictureFolderLists* lists;
    SampleObjectView* exampleView = nullptr;
    QString selected;
};
