/*
 * Decodes the component stream by advancing one position through the buffer; each typed reader
 * consumes one tag and its payload. Every read checks the position against the buffer size and
 * throws StreamError rather than running past the end. skipValue dispatches on the peeked tag so
 * values can be stepped over unread, recursing through lists and collections with a depth counter
 * capped at 64.
 */
#include "StreamReader.h"

#include "ExtendedFloat.h"
#include "StreamError.h"
#include "platform/Win1252.h"

namespace {
// Nested lists and collections deeper than this are not something the program writes.
constexpr int maxDepth = 64;
} // namespace

uint8_t StreamReader::readByte()
{
    if (pos >= in.size()) throw StreamError::readError();
    return uint8_t(in[pos++]);
}

uint32_t StreamReader::readUInt32()
{
    uint32_t v = 0;
    // Little-endian: byte i fills bits 8i to 8i+7, so bytes 01 02 00 00 give 0x201, that is 513.
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(readByte()) << (8 * i);
    return v;
}

QByteArray StreamReader::readBytes(qsizetype n)
{
    // Checking n against what remains before mid means a huge declared length fails without
    // allocating.
    if (n < 0 || n > remaining()) throw StreamError::readError();
    QByteArray out = in.mid(pos, n);
    pos += n;
    return out;
}

ValueTag StreamReader::peekTag() const
{
    if (pos >= in.size()) throw StreamError::readError();
    return ValueTag(uint8_t(in[pos]));
}

ValueTag StreamReader::readTag()
{
    return ValueTag(readByte());
}

bool StreamReader::endOfList()
{
    // The position is left untouched when the next tag is not End, so the caller can go on to read
    // the item it begins.
    if (peekTag() != ValueTag::End) return false;
    ++pos;
    return true;
}

void StreamReader::expectListBegin()
{
    if (readTag() != ValueTag::List) throw StreamError::invalidValue();
}

void StreamReader::expectListEnd()
{
    if (readTag() != ValueTag::End) throw StreamError::invalidValue();
}

void StreamReader::readSignature()
{
    if (readBytes(4) != QByteArrayLiteral("TPF0")) throw StreamError::invalidFormat();
}

void StreamReader::skipPrefix()
{
    // The prefix is present only when the high nibble is F; bit 0x02 of the low nibble marks a
    // child position, stored as an integer and discarded.
    if (pos < in.size() && (uint8_t(in[pos]) & 0xF0) == 0xF0) {
        const uint8_t flags = readByte() & 0x0F;
        if (flags & 0x02) readInteger();
    }
}

QByteArray StreamReader::readName()
{
    // A length byte of 0 gives an empty name, which readSet uses as its terminator.
    return readBytes(readByte());
}

int32_t StreamReader::readInteger()
{
    switch (readTag()) {
    case ValueTag::Int8:
        return int8_t(readByte());
    case ValueTag::Int16: {
        const uint16_t lo = readByte();
        const uint16_t hi = readByte();
        // Low byte first, then sign-extended through int16_t: bytes FF 7F give 32767 and bytes 00
        // 80 give -32768.
        return int16_t(uint16_t(lo | (hi << 8)));
    }
    case ValueTag::Int32:
        return int32_t(readUInt32());
    default:
        throw StreamError::invalidValue();
    }
}

double StreamReader::readFloat()
{
    const ValueTag tag = peekTag();
    // Integer tags are accepted and widened, so a whole number written compactly still reads as a
    // float.
    if (tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32) return readInteger();
    if (readTag() != ValueTag::Extended) throw StreamError::invalidValue();
    Extended80 e;
    const QByteArray bytes = readBytes(10);
    // readBytes has already ensured all ten bytes are present before they are copied into e.
    std::copy(bytes.begin(), bytes.end(), e.begin());
    return fromExtended(e);
}

bool StreamReader::readBool()
{
    const QByteArray ident = readIdent();
    // Going through readIdent means the True/False tags and identifiers spelt in any case both
    // work; nil or any other identifier throws.
    if (ident.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (ident.compare("False", Qt::CaseInsensitive) == 0) return false;
    throw StreamError::invalidValue();
}

QString StreamReader::readText()
{
    switch (readTag()) {
    case ValueTag::ShortText:
        return sw::decodeWin1252(readBytes(readByte()));
    case ValueTag::LongText:
        return sw::decodeWin1252(readBytes(qsizetype(readUInt32())));
    case ValueTag::Utf8Text:
        return QString::fromUtf8(readBytes(qsizetype(readUInt32())));
    default:
        throw StreamError::invalidValue();
    }
}

QByteArray StreamReader::readIdent()
{
    switch (readTag()) {
    case ValueTag::Ident:
        return readName();
    case ValueTag::False:
        return QByteArrayLiteral("False");
    case ValueTag::True:
        return QByteArrayLiteral("True");
    case ValueTag::Nil:
        return QByteArrayLiteral("nil");
    default:
        throw StreamError::invalidValue();
    }
}

QList<QByteArray> StreamReader::readSet()
{
    if (readTag() != ValueTag::Set) throw StreamError::invalidValue();
    QList<QByteArray> members;
    // Each name costs at least its length byte, so the loop either meets the zero terminator or
    // throws at the end of the buffer.
    for (QByteArray name = readName(); !name.isEmpty(); name = readName())
        members.append(name);
    return members;
}

QByteArray StreamReader::readBinary()
{
    if (readTag() != ValueTag::Binary) throw StreamError::invalidValue();
    return readBytes(qsizetype(readUInt32()));
}

void StreamReader::skipSetOrList(ValueTag tag)
{
    // More than 64 nested lists or collections are rejected rather than recursed into.
    if (++depth > maxDepth) throw StreamError::invalidValue();
    if (tag == ValueTag::List) {
        while (!endOfList())
            skipValue();
    } else { // collection: items of (optional integer position), list tag, properties, end tag
        while (!endOfList()) {
            const ValueTag t = peekTag();
            // An optional integer before an item's list tag is read and dropped.
            if (t == ValueTag::Int8 || t == ValueTag::Int16 || t == ValueTag::Int32) readInteger();
            expectListBegin();
            while (!endOfList()) {
                readName();
                skipValue();
            }
        }
    }
    --depth;
}

void StreamReader::skipValue()
{
    const ValueTag tag = peekTag();
    switch (tag) {
    case ValueTag::List:
    case ValueTag::Collection:
        // The container tag is consumed here; skipSetOrList starts at the first item and consumes
        // the closing End tag.
        ++pos;
        return skipSetOrList(tag);
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32:
        readInteger();
        return;
    case ValueTag::Extended:
        readFloat();
        return;
    case ValueTag::ShortText:
    case ValueTag::LongText:
    case ValueTag::Utf8Text:
        readText();
        return;
    case ValueTag::Ident:
    case ValueTag::False:
    case ValueTag::True:
    case ValueTag::Nil:
        readIdent();
        return;
    case ValueTag::Binary:
        readBinary();
        return;
    case ValueTag::Set:
        readSet();
        return;
    default:
        throw StreamError::invalidValue();
    }
}
