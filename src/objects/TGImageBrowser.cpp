#include "TGImageBrowser.h"

#include "platform/CentreOver.h"
#include "platform/Help.h"
#include "platform/PictureFile.h"
#include "surface/PictureFolderLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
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
    lists = new PictureFolderLists(sw::pictureFilePatterns(), this);

    Places = named(new QComboBox(this), "DriveComboBox");
    Places->setWhatsThis(QStringLiteral("Places on this computer: choose one to show its folders."));
    buildPlaces();
    DirectoryList = named(lists->folderTree(), "DirectoryListBox");
    DirectoryList->setWhatsThis(QStringLiteral("The folders; choose one to list its pictures."));
    FileList = named(lists->fileList(), "FileListBox");
    FileList->setWhatsThis(QStringLiteral("The pictures in the folder; choose one to see it."));
    Preview = named(new QLabel, "Image1");
    Preview->setAlignment(Qt::AlignCenter);
    PreviewBox = named(new QScrollArea(this), "ScrollBox1");
    PreviewBox->setWidget(Preview);
    PreviewBox->setMinimumSize(220, 220);
    PreviewBox->setBackgroundRole(QPalette::Base);

    auto* left = new QVBoxLayout;
    left->addWidget(Places);
    left->addWidget(DirectoryList, 1);
    left->addWidget(FileList, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(PreviewBox, 1);
    right->addWidget(buildOptions());
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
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
    connect(lists, &PictureFolderLists::folderListed, this,
            [](const QString& path) { rememberedFolder() = path; });
    connect(lists, &PictureFolderLists::fileClicked, this, &TGImageBrowser::SelectFile);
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
    lists->setFolder(path);
}

QString TGImageBrowser::Folder() const
{
    return lists->folder();
}

void TGImageBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, lists, &PictureFolderLists::showFolderInTree);
}

void TGImageBrowser::SelectFile(const QString& path)
{
    selected = path;
    preview = pictureOf(sw::loadPictureFile(path));
    lists->markFile(path);
    showPreview();
}

void TGImageBrowser::showPreview()
{
    const QImage image = preview.toImage();
    if (!image.isNull()) {
        Preview->setPixmap(QPixmap::fromImage(image));
    } else {
        Preview->setPixmap(QPixmap());
        // A metafile is kept whole; the preview only names it.
        const bool metafile = preview.kind() == StoredPicture::Kind::Metafile;
        Preview->setText(metafile ? QStringLiteral("Metafile")
                                  : (selected.isEmpty() ? QString() : sw::pictureLoadError()));
    }
    const bool stretch = StretchChecked();
    Preview->setScaledContents(stretch);
    PreviewBox->setWidgetResizable(stretch);
    if (!stretch) Preview->adjustSize();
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
