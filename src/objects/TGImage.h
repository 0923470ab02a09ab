#pragma once
// A picture on the label (clip art, a logo, a photo), held inside the object and so inside the
// label file: a Windows bitmap or a metafile, kept byte for byte as it was read. It can draw a
// one-pixel frame and mirror a bitmap; drawn by the image tool, which opens the image browser.
#include "document/StoredPicture.h"
#include "surface/TGGraphicControl.h"

#include <QImage>
#include <memory>
#include <optional>

namespace sw {
class MetafileDrawing;
}

class TGImage : public TGGraphicControl {
    Q_OBJECT
public:
    enum TBorderStyle : int { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    // The figure, from the object's numbers alone, shared by the screen and the printer.
    // The object's size when it takes the picture's own size at `zoom`; nothing for a picture
    // without a positive width and height.
    static std::optional<QSize> autoSizeFor(QSize picture, float zoom);
    // The whole bitmap stretched over `size`, its rows reversed for a flip and its columns for a
    // reverse.
    static QImage mirroredCopy(const QImage& bitmap, QSize size, bool flip, bool reverse);

    explicit TGImage(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    bool AutoSize() const { return autoSize; }
    // Also sets Stretch to the opposite; switching it on takes the picture's size.
    void SetAutoSize(bool value);
    TBorderStyle BorderStyle() const { return borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    const StoredPicture& Picture() const { return picture; }
    void SetPicture(const StoredPicture& value);
    // The picture as its binary property holds it; a damaged one is refused with the file's error.
    QByteArray PictureData() const { return picture.encodePictureProperty(); }
    void SetPictureData(const QByteArray& value);
    bool Stretch() const { return !autoSize; }
    // Also sets AutoSize to the opposite, without changing the size.
    void SetStretch(bool value);
    bool Reverse() const { return reverse; }
    void SetReverse(bool value);
    bool Flip() const { return flip; }
    void SetFlip(bool value);

    // True while the picture is a bitmap exactly as large as the object: nothing behind it shows.
    bool Opaque() const { return opaque; }
    bool HoldsBitmap() const { return picture.kind() == StoredPicture::Kind::Bitmap; }
    // The bitmap's pixels (null for a metafile or no picture).
    const QImage& Bitmap() const { return bitmap; }
    // The picture's own size in pixels (a metafile's from its header); empty without a picture.
    QSize PictureSize() const;

    void SetZoom(float newZoom) override;
    void Paint(QPainter& painter) override;
    // A bitmap stretched into the box at its own resolution, mirrored as on screen; the border
    // as a one-dot frame.
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;
    void BuildMenu(QMenu& menu) override;

    // Menu commands; each is a change the user made, so each flags the label as changed.
    // The image browser; returns true when the picture was replaced.
    bool LoadImageFromDisk();
    void ToggleBorder();
    void ToggleStretch();
    void ToggleAutoSize();
    void ToggleFlip();
    void ToggleReverse();

private:
    void takePicture(const StoredPicture& value, const QImage& pixels);
    void AdjustSize();
    void PictureChanged();
    // The bitmap as the screen draws it into W x H: mirrored when asked.
    QImage drawnBitmap(QSize size) const;
    // The bitmap as the printer takes it: at its own size, mirrored when asked.
    const QImage& printedBitmap() const;

    bool autoSize = false;
    TBorderStyle borderStyle = bsNone;
    StoredPicture picture;
    QImage bitmap; // decoded once per picture
    // A metafile translated once per picture; shared with the copies the printer and undo make.
    std::shared_ptr<const sw::MetafileDrawing> drawing;
    mutable QImage mirrored;
    mutable int mirroredKind = 0; // which mirroring `mirrored` holds (0: none yet)
    bool reverse = false;
    bool flip = false;
    bool opaque = false;
};
