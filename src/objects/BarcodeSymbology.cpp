/*
 * Holds the fixed table of barcode families the program offers. Each entry pairs a shown name with
 * a zint symbology, a rules text for messages, an error-correction scheme, a matrix flag and the
 * digit counts it accepts. Lookups go by the exact name that BarcodeOptions stores.
 * errorCorrectionLevels gives the choices for a family's level picker, and takesDigitCount screens
 * all-digit data before the library sees it.
 */
#include "BarcodeSymbology.h"

#include <zint.h>

#include <algorithm>

const std::vector<BarcodeSymbology>& BarcodeSymbology::all()
{
    using S = BarcodeSymbology;
    // Built once on the first call and never changed, so the pointers find returns stay valid for
    // the whole run. EAN-13 and EAN-8 share BARCODE_EANX and differ here only by name and accepted
    // digit counts.
    static const std::vector<S> list = {
        {QStringLiteral("Code 128"),
         BARCODE_CODE128,
         QStringLiteral("Code 128: letters, digits and signs of ISO 8859-1, up to 102 characters"),
         QStringLiteral("STICKWELL-0042"),
         S::ecNone,
         false,
         {}},
        {QStringLiteral("Code 39"),
         BARCODE_CODE39,
         QStringLiteral("Code 39: capital letters, digits, space and - . $ / + %, up to 85 characters"),
         QStringLiteral("ASSET-1207"),
         S::ecNone,
         false,
         {}},
        {QStringLiteral("EAN-13"),
         BARCODE_EANX,
         QStringLiteral("EAN-13: 12 or 13 digits (the check digit is added, or checked when given)"),
         QStringLiteral("400638133393"),
         S::ecNone,
         false,
         {12, 13}},
        {QStringLiteral("EAN-8"),
         BARCODE_EANX,
         QStringLiteral("EAN-8: 7 or 8 digits (the check digit is added, or checked when given)"),
         QStringLiteral("9638507"),
         S::ecNone,
         false,
         {7, 8}},
        {QStringLiteral("UPC-A"),
         BARCODE_UPCA,
         QStringLiteral("UPC-A: 11 or 12 digits (the check digit is added, or checked when given)"),
         QStringLiteral("03600029145"),
         S::ecNone,
         false,
         {11, 12}},
        {QStringLiteral("UPC-E"),
         BARCODE_UPCE,
         QStringLiteral("UPC-E: 6 or 7 digits, or 8 with the check digit"),
         QStringLiteral("0123456"),
         S::ecNone,
         false,
         {6, 7, 8}},
        {QStringLiteral("ITF-14"),
         BARCODE_ITF14,
         QStringLiteral("ITF-14: 13 digits (the check digit is added)"),
         QStringLiteral("1540014128876"),
         S::ecNone,
         false,
         {13}},
        {QStringLiteral("Codabar"),
         BARCODE_CODABAR,
         QStringLiteral("Codabar: A, B, C or D, then digits and - $ : / . +, then A, B, C or D"),
         QStringLiteral("A40156B"),
         S::ecNone,
         false,
         {}},
        {QStringLiteral("GS1-128"),
         BARCODE_GS1_128,
         QStringLiteral("GS1-128: application identifiers in brackets, e.g. [01]09501101530003[10]ABC1"),
         QStringLiteral("[01]09501101530003[10]ABC1"),
         S::ecNone,
         false,
         {}},
        {QStringLiteral("DataMatrix"),
         BARCODE_DATAMATRIX,
         QStringLiteral("DataMatrix: any text up to 2,335 characters (error correction fixed, ECC 200)"),
         QStringLiteral("Stickwell DataMatrix"),
         S::ecNone,
         true,
         {}},
        {QStringLiteral("QR"),
         BARCODE_QRCODE,
         QStringLiteral("QR: any text up to 2,953 bytes, less at a higher error-correction level"),
         QStringLiteral("https://example.org/badge/0042"),
         S::ecQr,
         true,
         {}},
        {QStringLiteral("PDF417"),
         BARCODE_PDF417,
         QStringLiteral("PDF417: any text up to 1,850 characters"),
         QStringLiteral("Stickwell PDF417"),
         S::ecPdf417,
         true,
         {}},
        {QStringLiteral("Aztec"),
         BARCODE_AZTEC,
         QStringLiteral("Aztec: any text up to 3,067 characters"),
         QStringLiteral("Stickwell Aztec"),
         S::ecAztec,
         true,
         {}},
        {QStringLiteral("Postnet"),
         BARCODE_POSTNET,
         QStringLiteral("Postnet: 5, 9 or 11 digits of the ZIP code (the check digit is added)"),
         QStringLiteral("12345678901"),
         S::ecNone,
         false,
         {5, 9, 11}},
        {QStringLiteral("Intelligent Mail"),
         BARCODE_USPS_IMAIL,
         QStringLiteral("Intelligent Mail: 20 digits of tracking code, then a dash and 0, 5, 9 or 11 "
                        "digits of routing code"),
         QStringLiteral("01234567094987654321-01234567891"),
         S::ecNone,
         false,
         {}},
    };
    return list;
}

// Keeps the table's order.
QStringList BarcodeSymbology::names()
{
    QStringList out;
    for (const BarcodeSymbology& s : all())
        out << s.name;
    return out;
}

const BarcodeSymbology* BarcodeSymbology::find(const QString& name)
{
    // A linear search by exact, case-sensitive name over the fifteen entries. An unknown name
    // gives null, which encode reports as an unknown type.
    for (const BarcodeSymbology& s : all())
        if (s.name == name) return &s;
    return nullptr;
}

QStringList BarcodeSymbology::errorCorrectionLevels() const
{
    // Entry 0 of each list is "Automatic", matching errorCorrection 0. So list index i is the
    // level i that setOptions passes on.
    switch (errorCorrection) {
    case ecQr:
        return {QStringLiteral("Automatic"), QStringLiteral("L (7 %)"), QStringLiteral("M (15 %)"),
                QStringLiteral("Q (25 %)"), QStringLiteral("H (30 %)")};
    case ecPdf417: {
        QStringList levels{QStringLiteral("Automatic")};
        // Nine numbered levels. Picker index 1 shows "Level 0", and setOptions turns level 1 back
        // into the library's 0.
        for (int level = 0; level <= 8; ++level)
            levels << QStringLiteral("Level %1").arg(level);
        return levels;
    }
    case ecAztec:
        // Four levels after Automatic, the most setOptions accepts for Aztec, as for QR.
        return {QStringLiteral("Automatic"), QStringLiteral("10 % + 3 words"),
                QStringLiteral("23 % + 3 words"), QStringLiteral("36 % + 3 words"),
                QStringLiteral("50 % + 3 words")};
    case ecNone:
        break;
    }
    // A family without a scheme gets an empty list.
    return {};
}

bool BarcodeSymbology::takesDigitCount(const QString& data) const
{
    // A family with no digit counts accepts any length here, and the library alone judges its
    // data.
    if (digitCounts.empty()) return true;
    for (const QChar c : data)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return true; // the library names the bad character
    // For all-digit data the length must be one of the counts. For EAN-13, "400638133393" (12
    // digits) passes and an 11-digit string fails.
    return std::find(digitCounts.begin(), digitCounts.end(), int(data.size())) != digitCounts.end();
}
