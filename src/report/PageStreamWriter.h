#pragma once
// Writes the records of the page stream (see PageStreamFormat.h) to a device that it does not own.
// A failed write raises ReportError.
#include "ReportTypes.h"

#include <QDataStream>
#include <QPicture>
#include <QPolygonF>
#include <QRectF>
#include <unordered_map>

class PageStreamWriter {
public:
    explicit PageStreamWriter(QIODevice* device);

    qint64 pos() const;
    void seek(qint64 at);
    void seekToEnd();
    void u8(quint8 value);
    void u16(int value); // raises for values outside 0..65535
    void u32(qint64 value);
    void i32(qint32 value);
    void f64(double value);
    void string(const QString& value);
    void point(const QPointF& value);
    void rect(const QRectF& value);
    void points(const QPolygonF& value);
    void pen(const ReportPen& value);
    void brush(const ReportBrush& value);
    void font(const ReportFont& value);
    void image(const QImage& value);
    void picture(const QPicture& value);
    // A page stands on its own: bitmaps of earlier pages are not referred to.
    void forgetImages() { imageIds.clear(); }
    // Overwrites a field written earlier and returns to the end.
    void patchU16(qint64 at, int value);
    void patchU32(qint64 at, qint64 value);

private:
    void check();

    QIODevice* device;
    QDataStream out;
    std::unordered_map<qint64, quint32> imageIds;
};
