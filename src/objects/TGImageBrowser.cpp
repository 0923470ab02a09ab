/*
 * Builds the image browser and keeps its preview in step with the chosen file and the two options.
 * PictureFolderLists does the folder tree and the file list. Its folderListed signal records the
 * folder for the run and selects the matching place, and its fileClicked signal reaches
 * SelectFile. SelectFile loads the file and keeps the stored picture, a bitmap copy and, for a
 * metafile, a translated drawing. showPreview picks the shown size from Stretch and the picture's
 * own size, and it runs again after each toggle, after SetOptions and after a resize with Stretch
 * on.
 */
#include "TGImageBrowser.h"

#include "platform/CentreOver.h"
#include "platform/Help.h"
#include "platform/MetafileDrawing.h"
#include "platform/PictureFile.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowsMetafile.h"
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
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Kept for the run: the next browser opens where the last one was left.
QString& rememberedFolder()
{
    // A function-local static, so the folder lasts for the whole run; it starts empty, which
    // StartFolder reads as "none yet".
    static QString folder;
    return folder;
}

// Returns the same pointer it was given, so a widget can be created, named and stored in one
// expression; the object names let findChild locate the controls.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Metafile bytes are checked before the image, so a load that yields a metafile is stored as a
// metafile; a failed load gives an empty picture, which callers treat as "could not be read".
StoredPicture pictureOf(const sw::LoadedPicture& loaded)
{
    if (!loaded.ok()) return {};
    if (!loaded.metafile.isEmpty()) return StoredPicture::fromMetafile(loaded.metafile);
    return StoredPicture::fromImage(loaded.image);
}

} // namespace

// Tried in order: the remembered folder if it is still a directory, then the process's current
// directory, then home; a remembered folder deleted since falls through to the current path.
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
    // Created first because the folder tree and the file list below are taken from it rather than
    // built here.
    lists = new PictureFolderLists(sw::pictureFilePatterns(), this);

    Places = named(new QComboBox(this), "DriveComboBox");
    // Filled before any folder is listed, so the first folderListed signal already has places to
    // match.
    buildPlaces();
    DirectoryList = named(lists->folderTree(), "DirectoryListBox");
    FileList = named(lists->fileList(), "FileListBox");
    Preview = named(new QLabel, "Image1");
    Preview->setAlignment(Qt::AlignCenter);
    PreviewBox = named(new QScrollArea(this), "ScrollBox1");
    // The scroll area takes the parentless label as its child and owns it from here on.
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
    connect(whatsThis, &QPushButton::clicked, this, [this] { sw::enterWhatsThisMode(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    // activated fires only on a user's choice, so showFolderInPlaces selecting a place does not
    // list the folder a second time.
    connect(Places, &QComboBox::activated, this,
            [this](int i) { SetFolder(Places->itemData(i).toString()); });
    // Connected before the SetFolder call at the end, so the very first listing is remembered and
    // shown in Places.
    connect(lists, &PictureFolderLists::folderListed, this, [this](const QString& path) {
        rememberedFolder() = path;
        showFolderInPlaces(path);
    });
    connect(lists, &PictureFolderLists::fileClicked, this, &TGImageBrowser::SelectFile);
    resize(640, 440);
    // Listed last, once every widget and connection it drives exists; the centring then uses the
    // final size.
    SetFolder(StartFolder());
    sw::centreOver(*this, parent);
}

void TGImageBrowser::buildPlaces()
{
    const auto add = [this](const QString& caption, const QString& path) {
        // Paths that are empty or not an existing directory are skipped, so an undefined standard
        // location adds no entry.
        if (!path.isEmpty() && QFileInfo(path).isDir()) Places->addItem(caption, path);
    };
    add(QStringLiteral("Home"), QDir::homePath());
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DesktopLocation,
                                QStandardPaths::DocumentsLocation})
        add(QStandardPaths::displayName(location), QStandardPaths::writableLocation(location));
    // Volumes that are not valid or not ready are left out, as are roots under /proc and /sys.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.rootPath().startsWith(QLatin1String("/proc")) &&
            !volume.rootPath().startsWith(QLatin1String("/sys")))
            add(volume.rootPath(), volume.rootPath());
}

// The place the folder lies in: the one with the longest path that contains it.
void TGImageBrowser::showFolderInPlaces(const QString& folder)
{
    // Example: with places "/" and "/home/u", the folder "/home/u/Pictures" matches both, and
    // "/home/u" wins with length 7 over 1; the added slash stops "/home/u2" from matching
    // "/home/u". With no match the current entry stays.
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

// setChecked emits toggled, so the boxes clear each other. SetOptions(true, true) from both
// unchecked ends with AutoSize on and Stretch off. The explicit showPreview covers the case where
// neither box changes and no signal fires.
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
    // The time to follow the folder in the tree starts when the tree can be seen.
    QTimer::singleShot(0, lists, &PictureFolderLists::followFolderInTree);
}

void TGImageBrowser::SelectFile(const QString& path)
{
    // Recorded even when loading fails, so FileSelected can be true while PreviewPicture is empty;
    // the caller must check both.
    selected = path;
    preview = pictureOf(sw::loadPictureFile(path));
    previewBitmap = preview.toImage();
    // The metafile is translated once per selection, so later redraws on resize or toggling do not
    // parse its bytes again.
    previewDrawing = preview.kind() == StoredPicture::Kind::Metafile
                         ? std::make_shared<const sw::MetafileDrawing>(preview.bytes())
                         : nullptr;
    lists->markFile(path);
    showPreview();
}

QSize TGImageBrowser::previewOwnSize() const
{
    // A metafile's size comes from its header at the screen's pixels per inch, clamped side by
    // side to 4096: a 10000 x 3000 header gives 4096 x 3000, which bounds the image an unstretched
    // preview allocates.
    if (previewDrawing && !previewDrawing->isNull())
        return sw::metafilePixelSize(preview.bytes(), sw::pixelsPerInch()).boundedTo(QSize(4096, 4096));
    return previewBitmap.size();
}

QImage TGImageBrowser::previewAt(QSize size) const
{
    // Scaled without keeping the aspect ratio; unstretched, the size is the bitmap's own, so this
    // is a same-size copy.
    if (!previewDrawing) return previewBitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A metafile is drawn afresh at the size shown, so it stays sharp when stretched.
    QImage image(size, QImage::Format_RGB32);
    // The format has no alpha, so the image is filled white before drawing, and areas the metafile
    // leaves untouched show white.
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
    // With nothing to show, the error text appears only once a file was chosen, so a fresh browser
    // stays blank; sizing the label to the viewport keeps the centred text in view.
    if (own.isEmpty()) {
        Preview->setPixmap(QPixmap());
        Preview->setText(selected.isEmpty() ? QString() : sw::pictureLoadError());
        Preview->resize(PreviewBox->viewport()->size());
        return;
    }
    // Stretched, the picture takes the viewport's size whatever its proportions.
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
    // Checking one option clears the other; both may still be unchecked.
    if (on) AutoSizeCheck->setChecked(false);
    showPreview();
}

void TGImageBrowser::autoSizeToggled(bool on)
{
    if (on) StretchCheck->setChecked(false);
    showPreview();
}
