#define ZX_USE_UTF8 1
#include "BarcodeReader.h"

#include <QTransform>
#include <ZXing/ReadBarcode.h>
#include <map>

namespace {

const std::map<QString, ZXing::BarcodeFormat>& formats()
{
    using F = ZXing::BarcodeFormat;
    static const std::map<QString, F> table = {
        {QStringLiteral("Code 128"), F::Code128}, {QStringLiteral("Code 39"), F::Code39},
        {QStringLiteral("EAN-13"), F::EAN13},     {QStringLiteral("EAN-8"), F::EAN8},
        {QStringLiteral("UPC-A"), F::UPCA},       {QStringLiteral("UPC-E"), F::UPCE},
        {QStringLiteral("ITF-14"), F::ITF},       {QStringLiteral("Codabar"), F::Codabar},
        {QStringLiteral("GS1-128"), F::Code128},  {QStringLiteral("DataMatrix"), F::DataMatrix},
        {QStringLiteral("QR"), F::QRCode},        {QStringLiteral("PDF417"), F::PDF417},
        {QStringLiteral("Aztec"), F::Aztec},
    };
    return table;
}

ZXing::Result read(const QImage& grey, const ZXing::DecodeHints& hints)
{
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    return ZXing::ReadBarcode(view, hints);
}

} // namespace

namespace swtest {

bool decoderReads(const QString& symbology)
{
    return formats().count(symbology) != 0;
}

QString readBarcode(const QImage& picture, const QString& symbology)
{
    const auto format = formats().find(symbology);
    if (format == formats().end()) return {};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(format->second);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Result result = read(grey, hints);
    // The decoder's DataMatrix finder misses some clean symbols that it reads when told the picture
    // holds nothing but the one symbol, as its makers advise trying; that mode takes the symbol
    // upright only, so the picture is turned for it as a scanner would be.
    hints.setIsPure(true);
    for (int turn = 0; turn < 4 && !result.isValid(); ++turn)
        result = read(grey.transformed(QTransform().rotate(90 * turn)), hints);
    if (!result.isValid()) return {};
    return QString::fromStdString(result.text());
}

QString comparable(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c != QLatin1Char('[') && c != QLatin1Char(']') && c != QLatin1Char('(') &&
            c != QLatin1Char(')') && c != QChar(0x1D))
            out += c;
    return out;
}

} // namespace swtest
