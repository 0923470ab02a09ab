#include "TGImageBrowser.h"

#include "platform/CentreOver.h"
#include "platform/Help.h"
#include "platform/MetafileDrawing.h"
#include "platform/PictureFile.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowsMetafile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {

// Kept for the run: the next browser opens where the last one was left.
QString& rememberedFolder()
{
    static QString folder;
    return folder;
}

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

StoredPicture pictureOf(const sw::LoadedPicture& loaded)
{
    if (!loaded.ok()) return {};
    if (!loaded.metafile.isEmpty()) return StoredPicture::fromMetafile(loaded.metafile);
    return StoredPicture::fromImage(loaded.image);
}

} // namespace

QString TGImageBrowser::StartFolder()
{
    const QString& last = rememberedFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString current = QDir::currentPath();
    return QFileInfo(current).isDir() ? current : QDir::homePath();
}

TGImageBrowser::TGImageBrowser(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Load Image File "));
    setCursor(Qt::ArrowCursor);
    folders = new QFileSystemModel(this);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QString());
    files = new QFileSystemModel(this);
    files->setFilter(QDir::Files);
    files->setNameFilters(sw::pictureFilePatterns());
    files->setNameFilterDisables(false);

    Places = named(new QComboBox(this), "DriveComboBox");
    Places->setWhatsThis(QStringLiteral("Places on this computer: choose one to show its folders."));
    buildPlaces();
    DirectoryList = named(new QTreeView(this), "DirectoryListBox");
    DirectoryList->setModel(folders);
    for (int column = 1; column < folders->columnCount(); ++column)
        DirectoryList->hideColumn(column);
    DirectoryList->header()->hide();
    DirectoryList->setWhatsThis(QStringLiteral("The folders; choose one to list its pictures."));
    FileList = named(new QListView(this), "FileListBox");
    FileList->setModel(files);
    FileList->setWhatsThis(QStringLiteral("The pictures in the folder; choose one to see it."));
    Preview = named(new QLabel, "Image1");
    Preview->setAlignment(Qt::AlignCenter);
    PreviewBox = named(new QScrollArea(this), "ScrollBox1");
    PreviewBox->setWidget(Preview);
    PreviewBox->setMinimumSize(220, 220);
    PreviewBox->setBackgroundRole(QPalette::Base);

    auto* lists = new QVBoxLayout;
    lists->addWidget(Places);
    lists->addWidget(DirectoryList, 1);
    lists->addWidget(FileList, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(PreviewBox, 1);
    right->addWidget(buildOptions());
    auto* top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addLayout(right, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = named(buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole), "OKBtn");
    ok->setDefault(true);
    named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "CancelBtn");
    QPushButton* help =
        named(buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole), "HelpBtn");
    QPushButton* whatsThis =
        named(buttons->addButton(QStringLiteral("?"), QDialogButtonBox::ActionRole), "MouseHelpButton");
    whatsThis->setToolTip(QStringLiteral("What's this?"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { sw::showHelpTopic(40003); });
    connect(whatsThis, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    connect(Places, &QComboBox::activated, this,
            [this](int i) { SetFolder(Places->itemData(i).toString()); });
    connect(DirectoryList, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        SetFolder(folders->filePath(index));
        treeFollows = false; // the folder clicked is in view already
    });
    // The tree fills in as folders are read; the chosen one is shown once its parent is there.
    connect(folders, &QFileSystemModel::directoryLoaded, this, [this] { showFolderInTree(); });
    connect(folders, &QFileSystemModel::layoutChanged, this, [this] { showFolderInTree(); });
    connect(FileList, &QListView::clicked, this,
            [this](const QModelIndex& index) { SelectFile(files->filePath(index)); });
    resize(640, 440);
    SetFolder(StartFolder());
    sw::centreOver(*this, parent);
}

void TGImageBrowser::buildPlaces()
{
    const auto add = [this](const QString& caption, const QString& path) {
        if (!path.isEmpty() && QFileInfo(path).isDir()) Places->addItem(caption, path);
    };
    add(QStringLiteral("Home"), QDir::homePath());
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DesktopLocation,
                                QStandardPaths::DocumentsLocation})
        add(QStandardPaths::displayName(location), QStandardPaths::writableLocation(location));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.rootPath().startsWith(QLatin1String("/proc")) &&
            !volume.rootPath().startsWith(QLatin1String("/sys")))
            add(volume.rootPath(), volume.rootPath());
}

QWidget* TGImageBrowser::buildOptions()
{
    auto* options = named(new QGroupBox(QStringLiteral("Options"), this), "GroupBox1");
    StretchCheck = named(new QCheckBox(QStringLiteral("Stretch"), options), "StretchCheck");
    StretchCheck->setToolTip(QStringLiteral("Stretch image to max display size"));
    AutoSizeCheck = named(new QCheckBox(QStringLiteral("AutoSize"), options), "AutoSizeCheck");
    AutoSizeCheck->setToolTip(QStringLiteral("AutoSize TImage"));
    auto* row = new QHBoxLayout(options);
    row->addWidget(StretchCheck);
    row->addWidget(AutoSizeCheck);
    connect(StretchCheck, &QCheckBox::toggled, this, &TGImageBrowser::stretchToggled);
    connect(AutoSizeCheck, &QCheckBox::toggled, this, &TGImageBrowser::autoSizeToggled);
    return options;
}

void TGImageBrowser::SetOptions(bool stretch, bool autoSize)
{
    StretchCheck->setChecked(stretch);
    AutoSizeCheck->setChecked(autoSize);
    showPreview();
}

bool TGImageBrowser::StretchChecked() const
{
    return StretchCheck->isChecked();
}

bool TGImageBrowser::AutoSizeChecked() const
{
    return AutoSizeCheck->isChecked();
}

void TGImageBrowser::SetFolder(const QString& path)
{
    if (!QFileInfo(path).isDir()) return;
    folder = QDir(path).absolutePath();
    rememberedFolder() = folder;
    FileList->setRootIndex(files->setRootPath(folder));
    showFolderInPlaces();
    treeFollows = true;
    followClock.start();
    showFolderInTree();
}

// The place the folder lies in: the one with the longest path that contains it.
void TGImageBrowser::showFolderInPlaces()
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < Places->count(); ++i) {
        const QString place = Places->itemData(i).toString();
        const QString prefix = place.endsWith(QLatin1Char('/')) ? place : place + QLatin1Char('/');
        if ((folder == place || folder.startsWith(prefix)) && place.size() > bestLength) {
            best = i;
            bestLength = place.size();
        }
    }
    if (best >= 0) Places->setCurrentIndex(best);
}

void TGImageBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    followClock.start(); // the time to follow the folder starts when the tree can be seen
    QTimer::singleShot(0, this, [this] { showFolderInTree(); });
}

// The tree reads folders as they are opened and sorts them a moment later, so the chosen folder
// can be brought into view only as its parents come in: this runs again as each is read and sorted,
// for a short while after the folder was chosen. The user's own clicks in the tree end it.
void TGImageBrowser::showFolderInTree()
{
    if (!treeFollows || followClock.hasExpired(followMilliseconds)) return;
    const QModelIndex index = folders->index(folder);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        DirectoryList->expand(above);
    DirectoryList->setCurrentIndex(index);
    if (index.isValid() && isVisible()) DirectoryList->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TGImageBrowser::SelectFile(const QString& path)
{
    selected = path;
    preview = pictureOf(sw::loadPictureFile(path));
    previewBitmap = preview.toImage();
    previewDrawing = preview.kind() == StoredPicture::Kind::Metafile
                         ? std::make_shared<const sw::MetafileDrawing>(preview.bytes())
                         : nullptr;
    FileList->setCurrentIndex(files->index(path));
    showPreview();
}

QSize TGImageBrowser::previewOwnSize() const
{
    if (previewDrawing && !previewDrawing->isNull())
        return sw::metafilePixelSize(preview.bytes(), sw::pixelsPerInch()).boundedTo(QSize(4096, 4096));
    return previewBitmap.size();
}

QImage TGImageBrowser::previewAt(QSize size) const
{
    if (!previewDrawing) return previewBitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A metafile is drawn afresh at the size shown, so it stays sharp when stretched.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    previewDrawing->draw(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// "Stretch" fills the box with the picture; otherwise it shows at its own size from the top left.
void TGImageBrowser::showPreview()
{
    const QSize own = previewOwnSize();
    if (own.isEmpty()) {
        Preview->setPixmap(QPixmap());
        Preview->setText(selected.isEmpty() ? QString() : sw::pictureLoadError());
        Preview->resize(PreviewBox->viewport()->size());
        return;
    }
    const QSize shown = StretchChecked() ? PreviewBox->viewport()->size() : own;
    Preview->setPixmap(QPixmap::fromImage(previewAt(shown)));
    Preview->resize(shown);
}

void TGImageBrowser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (StretchChecked()) showPreview();
}

void TGImageBrowser::stretchToggled(bool on)
{
    if (on) AutoSizeCheck->setChecked(false);
    showPreview();
}

void TGImageBrowser::autoSizeToggled(bool on)
{
    if (on) StretchCheck->setChecked(false);
    showPreview();
}
