/*
 * Appends tagged values to a growing buffer in the layout StreamReader decodes, choosing the
 * narrowest integer and text encodings. writeName, used for names, identifiers and set members,
 * throws StreamError for a name over 255 bytes, since its length must fit one byte.
 */
#include "StreamWriter.h"

#include "ExtendedFloat.h"
#include "StreamError.h"
#include "platform/Win1252.h"

#include <limits>

void StreamWriter::writeName(const QByteArray& name)
{
    if (name.size() > 255) throw StreamError(QStringLiteral("Name too long: ") + QString::fromLatin1(name));
    out.append(char(name.size()));
    out.append(name);
}

void StreamWriter::writeLength32(uint32_t n)
{
    // Little-endian, lowest byte first, as StreamReader's readUInt32 expects.
    for (int i = 0; i < 4; ++i)
        out.append(char(n >> (8 * i)));
}

void StreamWriter::writeInteger(int32_t value)
{
    // For example 200 falls outside int8 and is written as the Int16 tag followed by bytes C8 00.
    if (value >= -128 && value <= 127) {
        writeTag(ValueTag::Int8);
        out.append(char(int8_t(value)));
    } else if (value >= -32768 && value <= 32767) {
        writeTag(ValueTag::Int16);
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    } else {
        writeTag(ValueTag::Int32);
        writeLength32(uint32_t(value));
    }
}

void StreamWriter::writeFloat(double value)
{
    writeTag(ValueTag::Extended);
    const Extended80 e = toExtended(value);
    out.append(reinterpret_cast<const char*>(e.data()), int(e.size()));
}

void StreamWriter::writeText(const QString& text)
{
    const auto ansi = sw::encodeWin1252(text);
    // Text with no Windows-1252 form goes out as UTF-8 with a 32-bit length; otherwise up to 255
    // bytes fit the one-byte length of short text.
    if (!ansi) {
        const QByteArray utf8 = text.toUtf8();
        writeTag(ValueTag::Utf8Text);
        writeLength32(uint32_t(utf8.size()));
        out.append(utf8);
    } else if (ansi->size() <= 255) {
        writeTag(ValueTag::ShortText);
        out.append(char(ansi->size()));
        out.append(*ansi);
    } else {
        writeTag(ValueTag::LongText);
        writeLength32(uint32_t(ansi->size()));
        out.append(*ansi);
    }
}

void StreamWriter::writeIdent(const QByteArray& ident)
{
    // The match ignores case, so "TRUE" is stored as the True tag and reads back as "True" through
    // readIdent.
    if (ident.compare("False", Qt::CaseInsensitive) == 0) return writeTag(ValueTag::False);
    if (ident.compare("True", Qt::CaseInsensitive) == 0) return writeTag(ValueTag::True);
    if (ident.compare("nil", Qt::CaseInsensitive) == 0) return writeTag(ValueTag::Nil);
    writeTag(ValueTag::Ident);
    writeName(ident);
}

void StreamWriter::writeSet(const QList<QByteArray>& members)
{
    writeTag(ValueTag::Set);
    for (const auto& m : members)
        writeName(m);
    // A zero length byte ends the set, which is where readSet stops.
    out.append(char(0));
}

void StreamWriter::writeBinary(const QByteArray& data)
{
    writeTag(ValueTag::Binary);
    writeLength32(uint32_t(data.size()));
    out.append(data);
}
