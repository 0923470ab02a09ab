#pragma once
// The linked folder tree and file list of the picture pickers (clip art, textures): a click in the
// tree lists that folder's files that match the patterns, a click on a file reports it. The lists
// keep their folder themselves; the process's working directory is never changed. The views are
// owned by the parent widget the lists are made for.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileSystemModel;
class QListView;
class QTreeView;
class QWidget;

class PictureFolderLists : public QObject {
    Q_OBJECT
public:
    PictureFolderLists(const QStringList& patterns, QWidget* parent);

    QTreeView* folderTree() const { return tree; }
    QListView* fileList() const { return list; }

    // Lists a folder's files and shows it in the tree; false (nothing changes) for no folder.
    bool setFolder(const QString& path);
    QString folder() const { return current; }
    // Marks a file of the listed folder as the current one.
    void markFile(const QString& path);
    // Opens the tree's branches down to the folder, selects it and brings it into view, and keeps
    // doing so as the tree reads and sorts the folders above it, for a short while (a click in the
    // tree ends it). Call again when the tree is first shown.
    void followFolderInTree();

signals:
    // A folder is listed, from setFolder or a click in the tree.
    void folderListed(const QString& path);
    void fileClicked(const QString& path);

private:
    void showFolderInTree();

    QFileSystemModel* folders;
    QFileSystemModel* files;
    QTreeView* tree;
    QListView* list;
    QString current;
    bool following = false;
    QElapsedTimer followClock;
    static constexpr int followMilliseconds = 1500;
};
