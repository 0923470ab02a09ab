#pragma once
// One barcode as the library lays it out: its bars, hexagons, rings and human-readable texts in
// modules (the narrowest bar is one unit wide), already turned by the rotation, or the library's
// reason why the data cannot be encoded. Plain values: painting is BarcodeFigure's.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

struct zint_symbol;

struct BarcodeOptions {
    QString symbology;
    QString data;
    bool showText = true;
    bool quietZones = true;
    int errorCorrection = 0; // 0 automatic, else the family's level counted from 1
    int rotation = 0;        // 0, 90, 180 or 270 degrees clockwise
    double barHeight = 0.0;  // of a linear family's bars, in modules; 0 for the library's own
    bool operator==(const BarcodeOptions&) const = default;
};

class BarcodeSymbol {
public:
    struct Hexagon {
        QPointF centre;
        double diameter = 0.0;
        int rotation = 0;
    };
    struct Circle {
        QPointF centre;
        double diameter = 0.0;
        double ring = 0.0; // width of the ring; 0 for a filled disc
        bool background = false;
    };
    struct Text {
        QPointF baseline; // the point the alignment refers to, on the baseline
        double size = 0.0;
        double width = 0.0; // the width the text should take; 0 when free
        int rotation = 0;
        int alignment = 0; // 0 centre, 1 left, 2 right
        QString text;
    };

    // The library's work for these options; a symbol with an error draws nothing.
    static BarcodeSymbol encode(const BarcodeOptions& options);

    bool valid() const { return problem.isEmpty(); }
    QString error() const { return problem; }
    // The whole symbol with its texts and quiet zones, in modules, as turned.
    QSizeF size() const { return extent; }
    // The bars' height that the options asked for, as the library took it (modules).
    double barHeight() const { return bars; }

    std::vector<QRectF> rectangles;
    std::vector<Hexagon> hexagons;
    std::vector<Circle> circles;
    std::vector<Text> texts;

private:
    void fill(const zint_symbol& symbol);

    QString problem;
    QSizeF extent;
    double bars = 0.0;
};
