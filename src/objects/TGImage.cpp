#include "TGImage.h"

#include "TGImageBrowser.h"
#include "document/PropertyFactories.h"
#include "document/StoredBrush.h"
#include "document/StoredPen.h"
#include "document/StreamError.h"
#include "platform/Arithmetic.h"
#include "platform/MessageService.h"
#include "platform/MetafileDrawing.h"
#include "platform/ModalRunner.h"
#include "platform/PictureFile.h"
#include "platform/ScreenMetrics.h"
#include "platform/TColor.h"
#include "platform/WindowsMetafile.h"
#include "report/TBaseReport.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QtEndian>

TGImage::TGImage(QObject* owner) : TGGraphicControl(owner)
{
    setInitialSize(105, 105);
}

const PropertyTable& TGImage::properties()
{
    using C = TGImage;
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::boolean("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
        props::enumeration("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
        props::binary<C>("Picture.Data", &C::PictureData, &C::SetPictureData),
        props::boolean("Stretch", &C::Stretch, &C::SetStretch, true),
        props::boolean("Reverse", &C::Reverse, &C::SetReverse),
        props::boolean("Flip", &C::Flip, &C::SetFlip),
    });
    return table;
}

std::optional<QSize> TGImage::autoSizeFor(QSize picture, float zoom)
{
    if (picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
    const double z = zoom;
    return QSize(sw::rnd(picture.width() * z), sw::rnd(picture.height() * z));
}

QImage TGImage::mirroredCopy(const QImage& bitmap, QSize size, bool flip, bool reverse)
{
    if (bitmap.isNull() || size.isEmpty()) return {};
    return bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).mirrored(reverse, flip);
}

void TGImage::SetAutoSize(bool value)
{
    autoSize = value;
    if (value) AdjustSize();
    Invalidate();
}

void TGImage::SetBorderStyle(TBorderStyle value)
{
    if (value == borderStyle || value < bsNone || value > bsSingle) return;
    borderStyle = value;
    Invalidate();
}

void TGImage::SetPicture(const StoredPicture& value)
{
    const bool isBitmap = value.kind() == StoredPicture::Kind::Bitmap;
    takePicture(value, isBitmap ? sw::decodeBitmapFile(value.bytes()) : QImage());
}

void TGImage::takePicture(const StoredPicture& value, const QImage& pixels)
{
    picture = value;
    bitmap = pixels;
    drawing = value.kind() == StoredPicture::Kind::Metafile
                  ? std::make_shared<const sw::MetafileDrawing>(value.bytes())
                  : nullptr;
    mirrored = QImage();
    mirroredKind = 0;
    PictureChanged();
}

// A label file whose bitmap cannot be read, or claims more pixels than it holds, is refused whole
// with the reader's message, as for any damaged file.
void TGImage::SetPictureData(const QByteArray& value)
{
    const StoredPicture read =
        value.isEmpty() ? StoredPicture() : StoredPicture::decodePictureProperty(value);
    if (read.kind() != StoredPicture::Kind::Bitmap) return takePicture(read, QImage());
    const QImage pixels = sw::decodeBitmapFile(read.bytes());
    if (pixels.isNull()) throw StreamError(QStringLiteral("Bitmap image is not valid"));
    takePicture(read, pixels);
}

void TGImage::SetStretch(bool value)
{
    autoSize = !value;
    Invalidate();
}

void TGImage::SetReverse(bool value)
{
    reverse = value;
    Invalidate();
}

void TGImage::SetFlip(bool value)
{
    flip = value;
    Invalidate();
}

QSize TGImage::PictureSize() const
{
    switch (picture.kind()) {
    case StoredPicture::Kind::Bitmap:
        return bitmap.size();
    case StoredPicture::Kind::Metafile:
        return sw::metafilePixelSize(picture.bytes(), sw::pixelsPerInch());
    case StoredPicture::Kind::Empty:
        break;
    }
    return {};
}

void TGImage::AdjustSize()
{
    if (!autoSize) return;
    if (const auto size = autoSizeFor(PictureSize(), Zoom()))
        SetBounds(Left(), Top(), size->width(), size->height());
}

void TGImage::PictureChanged()
{
    AdjustSize();
    opaque = HoldsBitmap() && bitmap.size() == QSize(Width(), Height());
    Invalidate();
}

void TGImage::SetZoom(float newZoom)
{
    TGGraphicControl::SetZoom(newZoom);
    AdjustSize();
}

const QImage& TGImage::printedBitmap() const
{
    if (!flip && !reverse) return bitmap;
    // Kept while the picture and the mirroring stay: every label of a sheet then prints the one
    // image, which the page stream and the PDF hold once.
    const int kind = (flip ? 2 : 0) + (reverse ? 1 : 0);
    if (mirroredKind != kind) {
        mirrored = bitmap.mirrored(reverse, flip);
        mirroredKind = kind;
    }
    return mirrored;
}

QImage TGImage::drawnBitmap(QSize size) const
{
    if (flip || reverse) return mirroredCopy(bitmap, size, flip, reverse);
    return bitmap;
}

void TGImage::Paint(QPainter& painter)
{
    const QRect box(0, 0, Width(), Height());
    // At the screen's own pixel density, so a picture stays sharp on a high-resolution screen.
    const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage offscreen(box.size() * density, QImage::Format_RGB32);
    offscreen.setDevicePixelRatio(density);
    offscreen.fill(Qt::white);
    QPainter p(&offscreen);
    if (HoldsBitmap() && !bitmap.isNull()) p.drawImage(box, drawnBitmap(box.size()));
    if (drawing) {
        p.setRenderHint(QPainter::Antialiasing);
        drawing->draw(p, box);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    // An empty image shows as a framed white box; a frame is one pixel inside the box.
    if (picture.isEmpty() || borderStyle == bsSingle) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.end();
    painter.drawImage(0, 0, offscreen);
}

void TGImage::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    const PrintPlacement at = printPlacement(Report, XOffset, YOffset);
    const QRectF& b = at.inches;
    // Mirrored at the picture's own size rather than the object's pixels: the same figure, and a
    // photo keeps its resolution on paper.
    if (HoldsBitmap() && !bitmap.isNull())
        Report.PrintBitmapRect(b.left(), b.top(), b.right(), b.bottom(), printedBitmap());
    // Recorded as drawing operations, so the printer gets vectors at its own resolution.
    if (drawing)
        printRecorded(Report, XOffset, YOffset,
                      [this](QPainter& p) { drawing->draw(p, QRectF(0, 0, Width(), Height())); });
    if (borderStyle == bsSingle) {
        Report.SetPen(sw::clBlack, psSolid, 1, pmCopy);
        Report.SetBrush(sw::clWhite, bsClear);
        Report.Rectangle(b.left(), b.top(), b.right(), b.bottom());
    }
}

void TGImage::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Load Image From Disk"), this, [this] { LoadImageFromDisk(); });
    m.addSeparator();
    addTicked(
        m, QStringLiteral("Border"), [this] { ToggleBorder(); }, [this] { return borderStyle == bsSingle; });
    addTicked(
        m, QStringLiteral("Stretch to Fit"), [this] { ToggleStretch(); }, [this] { return Stretch(); });
    addTicked(
        m, QStringLiteral("AutoSize"), [this] { ToggleAutoSize(); }, [this] { return autoSize; });
    const auto bitmapOnly = [this] { return HoldsBitmap(); };
    addTicked(
        m, QStringLiteral("Flip"), [this] { ToggleFlip(); }, [this] { return flip; }, bitmapOnly);
    addTicked(
        m, QStringLiteral("Reverse"), [this] { ToggleReverse(); }, [this] { return reverse; }, bitmapOnly);
}

bool TGImage::LoadImageFromDisk()
{
    TGImageBrowser browser(QApplication::activeWindow());
    browser.SetOptions(Stretch(), autoSize);
    if (sw::runModal(browser) != QDialog::Accepted || !browser.FileSelected()) return false;
    const StoredPicture chosen = browser.PreviewPicture();
    // A file that did not load keeps the picture the object had: nothing is lost by a bad file.
    if (chosen.isEmpty()) {
        sw::messages().error(sw::pictureLoadError());
        return false;
    }
    autoSize = browser.AutoSizeChecked();
    SetPicture(chosen);
    NotifyChanged();
    return true;
}

void TGImage::ToggleBorder()
{
    SetBorderStyle(borderStyle == bsSingle ? bsNone : bsSingle);
    NotifyChanged();
}

// Stretch is stored with the label, so switching it is a change the user would not want to lose.
void TGImage::ToggleStretch()
{
    SetStretch(!Stretch());
    NotifyChanged();
}

void TGImage::ToggleAutoSize()
{
    SetAutoSize(!autoSize);
    NotifyChanged();
}

void TGImage::ToggleFlip()
{
    SetFlip(!flip);
    NotifyChanged();
}

void TGImage::ToggleReverse()
{
    SetReverse(!reverse);
    NotifyChanged();
}
