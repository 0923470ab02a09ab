#pragma once
// Reads tagged values of the component streaming format from a byte buffer. Every failure throws
// StreamError with the user's message; a length larger than what remains is an error, never an
// allocation.
#include "ValueTag.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class StreamReader {
public:
    // Keeps its own (shared, not deep) copy, so a temporary buffer is safe to pass.
    explicit StreamReader(QByteArray data) : in(std::move(data)) {}

    bool atEnd() const { return pos >= in.size(); }
    qsizetype position() const { return pos; }
    qsizetype remaining() const { return in.size() - pos; }

    ValueTag peekTag() const;
    ValueTag readTag();
    bool endOfList(); // consumes the end tag when it is next
    void expectListBegin();
    void expectListEnd();
    void readSignature(); // "Invalid stream format" unless "TPF0"
    // A component record's optional prefix byte (0xF0..0xFF), skipping its child position.
    void skipPrefix();
    QByteArray readName(); // 1 length byte and the bytes

    int32_t readInteger();  // int8, int16 or int32 tag only
    double readFloat();     // extended, or any integer tag
    bool readBool();        // false/true tags, or the identifiers False/True
    QString readText();     // short, long or UTF-8 text
    QByteArray readIdent(); // identifier, or the false/true/nil tags as their names
    QList<QByteArray> readSet();
    QByteArray readBinary();
    void skipValue();

private:
    uint8_t readByte();
    uint32_t readUInt32();
    QByteArray readBytes(qsizetype n);
    void skipSetOrList(ValueTag tag);

    const QByteArray in;
    qsizetype pos = 0;
    int depth = 0;
};
