#pragma once
// The part of a PDF job that draws the same on many positions: drawn once into a one-page PDF of
// its own (through the report canvas, with the job's page layout and resolution), then put into
// the job's finished file as one form XObject that each position references (Compose). The
// drawing's file is named by the caller and removed with the layer.
#include "ReportDeviceCaps.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QPrinter;
class TBaseReport;

class PdfFormLayer {
public:
    explicit PdfFormLayer(QString pageFile);
    ~PdfFormLayer();
    PdfFormLayer(const PdfFormLayer&) = delete;
    PdfFormLayer& operator=(const PdfFormLayer&) = delete;

    // Draws `draw` once onto a page like the printer's, through a canvas with the units and
    // scales of `job`. False when its file could not be written whole.
    bool Record(const QPrinter& printer, const TBaseReport& job,
                const std::function<void(TBaseReport&)>& draw);
    bool Recorded() const { return recorded; }
    // The drawing once more on sheet `sheet` (from 0), moved by `offset` device pixels.
    void Place(int sheet, const QPoint& offset);
    bool Placed() const { return !placements.empty(); }
    // Writes `in` (the job's file, from the same printer) into `out` with the drawing under each
    // sheet's own drawing wherever it was placed. ReportError when a file cannot be read or written.
    void Compose(const QString& in, const QString& out) const;

private:
    QString pageFile;
    bool recorded = false;
    ReportDeviceCaps caps;
    std::vector<std::vector<QPoint>> placements;
};
