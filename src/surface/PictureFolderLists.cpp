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
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QString());
    files = new QFileSystemModel(this);
    files->setFilter(QDir::Files);
    files->setNameFilters(patterns);
    files->setNameFilterDisables(false);

    tree = new QTreeView(parent);
    tree->setModel(folders);
    for (int column = 1; column < folders->columnCount(); ++column)
        tree->hideColumn(column);
    tree->header()->hide();
    list = new QListView(parent);
    list->setModel(files);

    connect(tree, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setFolder(folders->filePath(index)); });
    // The tree fills in as folders are read; the chosen one is shown once its parent is there.
    connect(folders, &QFileSystemModel::directoryLoaded, this, [this] { showFolderInTree(); });
    connect(list, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit fileClicked(files->filePath(index)); });
}

bool PictureFolderLists::setFolder(const QString& path)
{
    if (!QFileInfo(path).isDir()) return false;
    current = QDir(path).absolutePath();
    list->setRootIndex(files->setRootPath(current));
    showFolderInTree();
    emit folderListed(current);
    return true;
}

void PictureFolderLists::markFile(const QString& path)
{
    list->setCurrentIndex(files->index(path));
}

void PictureFolderLists::showFolderInTree()
{
    const QModelIndex index = folders->index(current);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        tree->expand(above);
    tree->setCurrentIndex(index);
    tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}
