#pragma once
// The byte code pages RTF text comes in (\ansicpg, \mac, a font's \fcharset or \cpg): which code
// page a charset means, and bytes in a code page turned into text. Decoders are made once per
// code page; one the system cannot decode falls back to Windows-1252, so no byte is dropped.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>

class QStringDecoder;

class RtfCodePage {
public:
    static constexpr int Windows1252 = 1252;
    static constexpr int Macintosh = 10000;

    RtfCodePage();
    ~RtfCodePage();

    // The code page of a \fcharsetN value, or 0 for "the document's" (ANSI, default, symbol).
    static int ofCharset(int charset);
    // `bytes` in `codePage` (0 or unknown: Windows-1252); a multi-byte page takes lead and trail
    // bytes together, so callers pass a whole run of \'hh bytes at once.
    QString decode(const QByteArray& bytes, int codePage);

private:
    QStringDecoder* decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> decoders;
};
