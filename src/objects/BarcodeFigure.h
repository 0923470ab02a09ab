#pragma once
// A barcode fitted into a box and painted there: the one drawing of a barcode object, used on the
// panel, in the dialog's preview and (in printer dots) on the page. The symbol is worked out for
// the box: a linear family's bars grow to fill the box's height, a matrix keeps its square
// modules. With a fixed module size the modules are whole device units when asked to snap, so
// bars land on printer dots exactly.
#include "BarcodeSymbol.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

class BarcodeFigure {
public:
    struct Look {
        QColor foreground = Qt::black;
        QColor background = Qt::white;
        bool transparent = false;
        QColor textColor = Qt::black;
        QFont font; // its face and style; the library sizes the text
    };

    // `box` in device units; `moduleSize` the module in device units, 0 to fit the box;
    // `snap`: the module and the symbol's corner become whole device units.
    BarcodeFigure(const BarcodeOptions& options, const QSizeF& box, double moduleSize, bool snap);

    const BarcodeSymbol& Symbol() const { return symbol; }
    // Device units per module.
    double Scale() const { return scale; }
    // Where the symbol lies in the box.
    QRectF SymbolRect() const;

    void paint(QPainter& painter, const Look& look) const;
    // A box that cannot be missed, with the reason inside, in place of a barcode; `unitsPerPixel`
    // sizes its pen and text as on the screen at zoom 1.
    static void paintError(QPainter& painter, const QSizeF& box, const QString& reason,
                           double unitsPerPixel = 1.0);

private:
    void paintText(QPainter& painter, const Look& look, const BarcodeSymbol::Text& text) const;
    QRectF device(const QRectF& modules) const;
    QPointF device(const QPointF& modules) const;

    BarcodeSymbol symbol;
    QSizeF box;
    double scale = 1.0;
    QPointF origin;
    bool snap = false;
};
