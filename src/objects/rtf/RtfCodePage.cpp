/*
 * Maps RTF charsets to code pages and decodes byte runs through them. `decode` sends code page 0
 * and 1252 straight to the Windows-1252 decoder and asks `decoderFor` for the rest. `decoderFor`
 * builds one QStringDecoder per code page on first use and keeps it in `decoders`. A null entry is
 * also stored for a page with no name or no system support, so each miss is looked up once and its
 * bytes then decode as Windows-1252.
 */
#include "RtfCodePage.h"

#include "platform/Win1252.h"

#include <QStringDecoder>

RtfCodePage::RtfCodePage() = default;
RtfCodePage::~RtfCodePage() = default;

int RtfCodePage::ofCharset(int charset)
{
    // Any charset not listed here gives 0.
    switch (charset) {
    case 77:
        return Macintosh;
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 134:
        return 936; // GB2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    default:
        return 0;
    }
}

namespace {

QByteArray decoderName(int codePage)
{
    switch (codePage) {
    case RtfCodePage::Macintosh:
        return "macintosh";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "EUC-KR";
    case 950:
        return "Big5";
    case 874:
        return "windows-874";
    case 65001:
        return "UTF-8";
    default:
        // Code pages 1250 to 1258 are named by number, so 1251 gives "windows-1251"; any other
        // unlisted page gets an empty name and no decoder.
        if (codePage >= 1250 && codePage <= 1258) return "windows-" + QByteArray::number(codePage);
        return {};
    }
}

} // namespace

QStringDecoder* RtfCodePage::decoderFor(int codePage)
{
    auto found = decoders.find(codePage);
    if (found != decoders.end()) return found->second.get();
    std::unique_ptr<QStringDecoder> decoder;
    const QByteArray name = decoderName(codePage);
    if (!name.isEmpty()) {
        // Stateless: a byte sequence cut off at the end of one call does not carry into the next.
        decoder = std::make_unique<QStringDecoder>(name.constData(), QStringConverter::Flag::Stateless);
        if (!decoder->isValid()) decoder.reset();
    }
    return decoders.emplace(codePage, std::move(decoder)).first->second.get();
}

QString RtfCodePage::decode(const QByteArray& bytes, int codePage)
{
    if (codePage == 0 || codePage == Windows1252) return sw::decodeWin1252(bytes);
    QStringDecoder* decoder = decoderFor(codePage);
    if (!decoder) return sw::decodeWin1252(bytes);
    // State is cleared before each call, so a run never depends on the one decoded before it.
    decoder->resetState();
    return decoder->decode(bytes);
}
