#pragma once
// Reads barcodes back from pictures with an independent decoder (zxing-cpp), the way a scanner
// would: the tests check what a label says, not how it was drawn.
#include <QImage>
#include <QString>

namespace swtest {

// The text of the one barcode of the family found in the picture; empty when none reads. A picture
// holding only the symbol on white is also read as such (see the decoder's "pure" mode).
QString readBarcode(const QImage& picture, const QString& symbology);
// Whether the decoder knows the family at all (postal bar codes it does not).
bool decoderReads(const QString& symbology);
// The text the decoder gives for data as stored: GS1 brackets and separators dropped.
QString comparable(const QString& text);

} // namespace swtest
