#pragma once
// The recording report canvas: the same interface as the printer, but each page that is not
// skipped and every drawing call on it go into a page stream (PageStreamFormat.h) that
// TFilePreview plays back. It measures like the current printer (resolution, sheet, border), so
// objects compute the same device pixels as when printing; without a printer it takes 96 dpi and
// the paper asked for. In smUser mode the caller owns the stream; in smMemory the filer keeps one.
// A job writes from the stream's start.
#include "TBaseReport.h"

#include <QBuffer>
#include <memory>

class PageStreamWriter;

class TReportFiler : public TBaseReport {
public:
    TReportFiler();
    ~TReportFiler() override;

    TStreamMode StreamMode() const { return streamMode; }
    // smMemory and smUser; the file modes are not offered.
    void SetStreamMode(TStreamMode mode);
    // The caller's stream for smUser (open for reading and writing, not owned); the filer's own
    // buffer in smMemory.
    QIODevice* Stream() const;
    void SetStream(QIODevice* stream);
    TAccuracyMethod AccuracyMethod() const { return accuracyMethod; }
    void SetAccuracyMethod(TAccuracyMethod method) { accuracyMethod = method; }

    QString DeviceName() const override { return QStringLiteral("Preview"); }
    QString DriverName() const override { return QStringLiteral("Preview"); }
    QString PortName() const override { return QStringLiteral("Screen"); }

protected:
    void deviceBeginJob() override;
    void devicePageStarted() override;
    void devicePageEnded() override;
    void deviceEndJob(bool aborted) override;
    void stateChanged(ReportState state) override;

    void drawShape(ReportShape shape, const QRectF& box, const QSizeF& corner) override;
    void drawMoveTo(const QPointF& at) override;
    void drawLineTo(const QPointF& to) override;
    void drawPolygon(const QPolygon& pixels) override;
    void drawBitmapRect(const QRectF& box, const QImage& bitmap) override;
    void drawStretched(const QRect& pixels, const QImage& bitmap) override;
    void drawStretched(const QRect& pixels, const QPicture& picture) override;
    void drawText(const QPointF& baseline, const QString& text) override;
    void drawFillRect(const QRect& pixels) override;
    void regionCreate(ReportShape shape, const QRectF& box, const QSizeF& corner) override;
    void regionCreatePolygon(const QPolygon& pixels) override;
    void regionChange(RegionOp op) override;
    void pathChange(PathOp op) override;

private:
    ReportDeviceCaps measuredCaps() const;
    void writeHeader();
    void writeState(ReportState state);
    // Device pixels of this output back to inches before scaling.
    QPolygonF toInches(const QPolygon& pixels) const;
    QRectF toInches(const QRect& pixels) const;
    PageStreamWriter& out();

    TStreamMode streamMode = smUser;
    TAccuracyMethod accuracyMethod = amPositioning;
    QIODevice* userStream = nullptr;
    mutable QBuffer memory;
    std::unique_ptr<PageStreamWriter> writer;
    bool recordingPage = false;
    qint64 lastPageAt = 0;
    int pagesWritten = 0;
    int firstWritten = 0;
    int lastWritten = 0;
};
