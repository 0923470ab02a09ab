/*
 * Builds the shared texture picker: a folder tree and a file list filtered by TexturePatterns,
 * both supplied by PictureFolderLists, beside a scroll box that holds the example, above the
 * dialog buttons. A click in the file list, or StartAt with an existing file, goes through
 * SelectFile. SelectFile points the lists at the file's folder, marks the file, loads the picture,
 * hands the result to the subclass's setExampleTexture and repaints the example. The current
 * folder is held by the lists, and the chosen path by selected.
 */
#include "TextureBrowser.h"

#include "SampleObjectView.h"
#include "platform/MessageService.h"
#include "platform/PictureFile.h"
#include "platform/ProgramDirectory.h"
#include "surface/DialogButtons.h"
#include "surface/PictureFolderLists.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollArea>
#include <QTreeView>
#include <QVBoxLayout>

// Protected: only a picker subclass builds this, and it must call showExample before
// ExampleChanged can repaint anything.
TextureBrowser::TextureBrowser(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load Texture Image"));
    setCursor(Qt::ArrowCursor);
    lists = new PictureFolderLists(TexturePatterns(), this);
    DirectoryListBox1 = lists->folderTree();
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    FileListBox1 = lists->fileList();
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);

    // Each pane gets stretch 1, so the tree, the file list and the example share the width
    // equally.
    auto* top = new QHBoxLayout;
    top->addWidget(DirectoryListBox1, 1);
    top->addWidget(FileListBox1, 1);
    top->addWidget(ScrollBox1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(addDialogButtons(*this, 40012));

    // A click takes the same path as StartAt with an existing file, so both load and mark the file
    // alike.
    connect(lists, &PictureFolderLists::fileClicked, this, &TextureBrowser::SelectFile);
    resize(596, 286);
}

TextureBrowser::~TextureBrowser() = default;

void TextureBrowser::showExample(TGGraphicControl& example)
{
    exampleView = new SampleObjectView(example);
    ScrollBox1->setWidget(exampleView);
}

// Beside the program in its build folder, in the shared data folder once installed.
QString TextureBrowser::TextureFolder()
{
    // An empty result falls back to the executable's folder; the trailing '/' lets callers append
    // a file name directly.
    QString folder = sw::programDataFolder(QStringLiteral("bmbrush"));
    if (folder.isEmpty())
        folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bmbrush"));
    return folder + QLatin1Char('/');
}

QStringList TextureBrowser::TexturePatterns()
{
    QStringList patterns;
    // Each extension is listed in lower and upper case, e.g. "*.bmp" and "*.BMP", giving 16
    // patterns for case-sensitive file systems.
    for (const char* ext : {"bmp", "dib", "jpg", "jif", "pcx", "rle", "tga", "ico"})
        patterns << QStringLiteral("*.%1").arg(QLatin1String(ext))
                 << QStringLiteral("*.%1").arg(QLatin1String(ext).toString().toUpper());
    return patterns;
}

void TextureBrowser::StartAt(const QString& lastFile, const QString& folder)
{
    // An empty path or a file that has since vanished lists the folder instead.
    if (!lastFile.isEmpty() && QFileInfo::exists(lastFile))
        SelectFile(lastFile);
    else
        SetFolder(folder);
}

void TextureBrowser::SetFolder(const QString& path)
{
    lists->setFolder(path);
}

QString TextureBrowser::Folder() const
{
    return lists->folder();
}

void TextureBrowser::SelectFile(const QString& path)
{
    const QFileInfo info(path);
    SetFolder(info.absolutePath());
    // Kept absolute, so SelectedFile does not depend on the working directory.
    selected = info.absoluteFilePath();
    lists->markFile(selected);
    // Upper-cased so that "bmp" and "Bmp" match the checks below.
    const QString ext = info.suffix().toUpper();
    const sw::LoadedPicture loaded = sw::loadPictureFile(selected);
    // A load counts only when it reports success and also yields a non-null image.
    if (loaded.ok() && !loaded.image.isNull()) {
        setExampleTexture(SurfaceTexture::fromImage(loaded.image));
    } else {
        // Only bitmaps and metafiles tell why; the example shows no texture either way.
        if (ext == QLatin1String("BMP") || ext == QLatin1String("WMF"))
            sw::messages().error(QStringLiteral("Error loading file!"));
        setExampleTexture(SurfaceTexture());
    }
    // Repainted in every case, so a texture that failed to load does not stay on show.
    ExampleChanged();
    // Focus moves only once the dialog is visible, so a call made from StartAt before showing
    // leaves focus alone.
    if (FileListBox1->isEnabled() && isVisible()) FileListBox1->setFocus();
}

void TextureBrowser::ExampleChanged()
{
    // Null until showExample has run, so earlier calls do nothing.
    if (exampleView) exampleView->refresh();
}
