/*
 * Builds two file-system models, each with its own view. The tree shows only folders and drives
 * from the file system's top. The list shows only the files of the current folder that match the
 * name patterns. A tree click and an outside call both go through setFolder, which points the list
 * at the folder, emits folderListed and starts a timed follow. While the follow lasts, every
 * directoryLoaded or layoutChanged from the folder model expands and selects the current folder in
 * the tree again. A list click is passed on as the file's path.
 */
#include "PictureFolderLists.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

PictureFolderLists::PictureFolderLists(const QStringList& patterns, QWidget* parent) : QObject(parent)
{
    folders = new QFileSystemModel(this);
    // Drives are included so the tree's top level can list them; an empty root path makes the
    // model start from the top of the file system.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QString());
    files = new QFileSystemModel(this);
    files->setFilter(QDir::Files);
    files->setNameFilters(patterns);
    // False hides files that fail the patterns instead of showing them disabled.
    files->setNameFilterDisables(false);

    tree = new QTreeView(parent);
    tree->setModel(folders);
    // Only the name column is kept; every other column the model offers is hidden.
    for (int column = 1; column < folders->columnCount(); ++column)
        tree->hideColumn(column);
    tree->header()->hide();
    list = new QListView(parent);
    list->setModel(files);

    connect(tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        setFolder(folders->filePath(index));
        following = false; // the folder clicked is in view already
    });
    // The tree reads folders as they are opened and sorts them a moment later: the chosen folder
    // is brought into view again as its parents come in.
    connect(folders, &QFileSystemModel::directoryLoaded, this, [this] { showFolderInTree(); });
    connect(folders, &QFileSystemModel::layoutChanged, this, [this] { showFolderInTree(); });
    connect(list, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit fileClicked(files->filePath(index)); });
}

bool PictureFolderLists::setFolder(const QString& path)
{
    // A file or a missing path is refused here, before current or the list changes.
    if (!QFileInfo(path).isDir()) return false;
    // A relative path is resolved once, against the working directory at this moment.
    current = QDir(path).absolutePath();
    // setRootPath starts the files model loading the folder and returns that folder's index, which
    // becomes the list's root.
    list->setRootIndex(files->setRootPath(current));
    followFolderInTree();
    emit folderListed(current);
    return true;
}

void PictureFolderLists::markFile(const QString& path)
{
    list->setCurrentIndex(files->index(path));
}

void PictureFolderLists::followFolderInTree()
{
    following = true;
    // The clock gives showFolderInTree a window of followMilliseconds (1500 ms); after it, late
    // loads and sorts no longer move the tree.
    followClock.start();
    showFolderInTree();
}

void PictureFolderLists::showFolderInTree()
{
    // Stops after a tree click has cleared following, or once 1500 ms have passed since the follow
    // began.
    if (!following || followClock.hasExpired(followMilliseconds)) return;
    const QModelIndex index = folders->index(current);
    // Expands every ancestor the model holds so far; as more of them load, the model's signals
    // bring the call back here to go deeper.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        tree->expand(above);
    tree->setCurrentIndex(index);
    // Scrolling waits for a valid index and a visible tree, so while the tree is hidden the follow
    // only expands and selects.
    if (index.isValid() && tree->isVisible()) tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}
