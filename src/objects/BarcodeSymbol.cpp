/*
 * Wraps the zint library. encode checks the options against the named family, configures a zint
 * symbol through setOptions, encodes the data, and asks for vector output at the rotation. fill
 * then copies the vector's shapes into plain vectors. Every failure, whether before or inside the
 * library, leaves only a problem text, so valid() is false. The zint symbol is freed on every
 * return from encode.
 */
#include "BarcodeSymbol.h"

#include "BarcodeSymbology.h"

#include <memory>
#include <zint.h>

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// The library's messages begin with its own error number ("Error 204: "): the user reads the reason.
QString reasonOf(const zint_symbol& symbol)
{
    QString text = QString::fromUtf8(symbol.errtxt);
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    // "Error 204: Invalid data" becomes "Invalid data". A text not starting with "Error " is kept
    // whole.
    if (text.startsWith(QLatin1String("Error ")) && colon > 0) text = text.mid(colon + 2);
    return text.isEmpty() ? QStringLiteral("The data cannot be encoded") : text;
}

void setOptions(zint_symbol& symbol, const BarcodeSymbology& family, const BarcodeOptions& options)
{
    symbol.symbology = family.library;
    symbol.scale = 0.5f; // one module is one unit of the vector output
    symbol.show_hrt = options.showText ? 1 : 0;
    // GS1-128 data is read as bracketed application identifiers. Every other family takes UTF-8
    // text.
    symbol.input_mode = family.library == BARCODE_GS1_128 ? GS1_MODE : UNICODE_MODE;
    symbol.output_options = options.quietZones ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;
    if (options.barHeight > 0.0) symbol.height = float(options.barHeight);
    // Square symbols only: every reader takes them, and they fill a label's square corner.
    if (family.library == BARCODE_DATAMATRIX) symbol.option_3 = DM_SQUARE;
    const int level = options.errorCorrection;
    // A level of 0, or one beyond the family's range, leaves the library's own choice. PDF417's
    // levels 1 to 9 become the library's 0 to 8, so level 1 gives 0.
    if (level > 0) switch (family.errorCorrection) {
        case BarcodeSymbology::ecQr:
        case BarcodeSymbology::ecAztec:
            if (level <= 4) symbol.option_1 = level;
            break;
        case BarcodeSymbology::ecPdf417:
            if (level <= 9) symbol.option_1 = level - 1;
            break;
        case BarcodeSymbology::ecNone:
            break;
        }
}

} // namespace

BarcodeSymbol BarcodeSymbol::encode(const BarcodeOptions& options)
{
    BarcodeSymbol out;
    const BarcodeSymbology* family = BarcodeSymbology::find(options.symbology);
    if (!family) {
        out.problem = QStringLiteral("Unknown barcode type \"%1\"").arg(options.symbology.left(40));
        return out;
    }
    if (!family->takesDigitCount(options.data)) {
        out.problem = QStringLiteral("Wrong number of digits for ") + family->rules;
        return out;
    }
    const QByteArray data = options.data.toUtf8();
    if (data.isEmpty()) {
        out.problem = QStringLiteral("No data to encode");
        return out;
    }
    if (data.size() > ZINT_MAX_DATA_LEN) {
        out.problem = QStringLiteral("The data is too long");
        return out;
    }
    ZintSymbol symbol(ZBarcode_Create());
    if (!symbol) {
        out.problem = QStringLiteral("Out of memory");
        return out;
    }
    setOptions(*symbol, *family, options);
    // Any other angle lays the symbol out unturned.
    const int rotation =
        (options.rotation == 90 || options.rotation == 180 || options.rotation == 270) ? options.rotation : 0;
    int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                 int(data.size()));
    // A warning from encoding, which is below ZINT_ERROR, still goes on to the vector layout.
    if (status < ZINT_ERROR) status = ZBarcode_Buffer_Vector(symbol.get(), rotation);
    // A missing vector also counts as a failure, since fill reads it.
    if (status >= ZINT_ERROR || !symbol->vector) {
        out.problem = reasonOf(*symbol);
        return out;
    }
    out.fill(*symbol);
    return out;
}

void BarcodeSymbol::fill(const zint_symbol& symbol)
{
    const zint_vector& v = *symbol.vector;
    extent = QSizeF(v.width, v.height);
    // The bar height the library settled on. BarcodeFigure subtracts it from the whole height to
    // find the texts and quiet zones.
    bars = symbol.height;
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        rectangles.emplace_back(r->x, r->y, r->width, r->height);
    for (const zint_vector_hexagon* h = v.hexagons; h; h = h->next)
        hexagons.push_back({QPointF(h->x, h->y), h->diameter, h->rotation});
    for (const zint_vector_circle* c = v.circles; c; c = c->next)
        circles.push_back({QPointF(c->x, c->y), c->diameter, c->width, c->colour != 0});
    for (const zint_vector_string* s = v.strings; s; s = s->next)
        texts.push_back({QPointF(s->x, s->y), s->fsize, s->width, s->rotation, s->halign,
                         QString::fromUtf8(reinterpret_cast<const char*>(s->text))});
}
