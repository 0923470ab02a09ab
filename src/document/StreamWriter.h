#pragma once
// Writes tagged values of the component streaming format into a byte buffer.
#include "ValueTag.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class StreamWriter {
public:
    const QByteArray& bytes() const { return out; }

    void writeTag(ValueTag tag) { out.append(char(tag)); }
    void writeListBegin() { writeTag(ValueTag::List); }
    void writeListEnd() { writeTag(ValueTag::End); }
    void writeSignature() { out.append("TPF0", 4); }
    // 1 length byte and the bytes, no tag: class, component and property names.
    void writeName(const QByteArray& name);

    // The smallest of int8, int16 and int32 that holds the value.
    void writeInteger(int32_t value);
    void writeFloat(double value); // always extended
    void writeBool(bool value) { writeTag(value ? ValueTag::True : ValueTag::False); }
    // Short text up to 255 bytes, else long text; UTF-8 text when Windows-1252 cannot hold it.
    void writeText(const QString& text);
    // "False", "True" and "nil" (any case) become their own tags.
    void writeIdent(const QByteArray& ident);
    void writeSet(const QList<QByteArray>& members);
    void writeBinary(const QByteArray& data);

private:
    void writeLength32(uint32_t n);
    QByteArray out;
};
