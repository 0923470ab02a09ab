#pragma once
// Reads the records of the page stream (see PageStreamFormat.h) from a device that it does not
// own. The stream is our own, but a reader still trusts no count or size it has not checked:
// anything that does not fit raises ReportError("The preview pages are damaged.").
#include "ReportTypes.h"

#include <QDataStream>
#include <QPicture>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class PageStreamReader {
public:
    explicit PageStreamReader(QIODevice* device);

    qint64 pos() const;
    void seek(qint64 at);
    quint8 u8();
    quint16 u16();
    quint32 u32();
    qint32 i32();
    double f64();
    QString string();
    // Positions and lengths in inches; a label never goes near the limits.
    QPointF point();
    QRectF rect();
    QPolygonF points();
    ReportPen pen();
    ReportBrush brush();
    ReportFont font();
    double scale();
    QImage image();
    QPicture picture();
    // Bitmap references start afresh on each page.
    void forgetImages() { images.clear(); }

    [[noreturn]] static void damaged();

private:
    void check();
    // A value that must lie in first..last.
    qint32 ranged(qint32 first, qint32 last);
    double bounded(double low, double high);
    qint64 remaining() const;

    QIODevice* device;
    QDataStream in;
    std::vector<QImage> images;
};
