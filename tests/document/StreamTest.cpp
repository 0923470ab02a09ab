/*
 * Tests the binary property stream: conversion between doubles and 10-byte extended floats, the
 * tags StreamWriter chooses for integers, text, identifiers, sets and binary, and the messages
 * StreamReader raises on bad input. Writer cases compare hex dumps byte for byte and then read the
 * same bytes back, so encoding and decoding are tested together. Reader failures are caught as
 * StreamError by readError and compared by their message text.
 */
#include "TestSupport.h"
#include "document/ExtendedFloat.h"
#include "document/StreamError.h"
#include "document/StreamReader.h"
#include "document/StreamWriter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using swtest::fromHex;
using swtest::hex;

namespace {
// Copies the ten bytes of the extended encoding into a byte array so it can be compared as hex.
QByteArray ext(double v)
{
    const Extended80 e = toExtended(v);
    return QByteArray(reinterpret_cast<const char*>(e.data()), 10);
}
// Builds an Extended80 from test bytes. It starts from a zeroed value, so any bytes beyond those
// given stay zero.
Extended80 fromBytes(const QByteArray& b)
{
    Extended80 e{};
    std::copy(b.begin(), b.end(), e.begin());
    return e;
}
// Runs one read on the bytes and returns the StreamError message, or "(no error)" when the read
// succeeds. A read that should have failed therefore shows up as a mismatched string rather than a
// passing test. Exceptions of other types still propagate.
QString readError(const QByteArray& bytes, void (*read)(StreamReader&))
{
    StreamReader in(bytes);
    try {
        read(in);
    } catch (const StreamError& e) {
        return e.message();
    }
    return "(no error)";
}
} // namespace

TEST(ExtendedFloat, KnownEncodings)
{
    EXPECT_EQ(hex(ext(1.0)), hex(fromHex("00 00 00 00 00 00 00 80 FF 3F")));
    EXPECT_EQ(hex(ext(11.0)), hex(fromHex("00 00 00 00 00 00 00 B0 02 40")));
    // Going through float makes the expected value carry float precision, not the double nearest
    // 2.65.
    EXPECT_EQ(hex(ext(double(2.65f))), hex(fromHex("00 00 00 00 00 9A 99 A9 00 40")));
    EXPECT_EQ(hex(ext(0.0)), hex(QByteArray(10, '\0')));
    EXPECT_EQ(hex(ext(-2.0)), hex(fromHex("00 00 00 00 00 00 00 80 00 C0")));
}

TEST(ExtendedFloat, EveryDoubleRoundTrips)
{
    // The fixed seed keeps the 2000 random bit patterns the same on every run.
    std::mt19937_64 random(42);
    std::vector<double> values{0.5,
                               -0.0,
                               1e-310,
                               -4.9e-324,
                               1.7976931348623157e308,
                               2.765,
                               0.188,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    for (const double v : values) {
        const double back = fromExtended(toExtended(v));
        // NaN compares unequal to itself and its payload is not checked, so only NaN-ness is
        // tested. Every other value must come back bit for bit, including the sign of zero.
        if (std::isnan(v))
            EXPECT_TRUE(std::isnan(back));
        else
            EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(v)) << v;
    }
}

TEST(ExtendedFloat, WiderValuesRoundToNearestAndSaturate)
{
    // 1 + 2^-63: below half a double ulp, rounds down to 1.
    EXPECT_EQ(fromExtended(fromBytes(fromHex("01 00 00 00 00 00 00 80 FF 3F"))), 1.0);
    // 1 + 2^-52 + 2^-53 + 2^-63: above half, rounds up.
    EXPECT_EQ(fromExtended(fromBytes(fromHex("01 0C 00 00 00 00 00 80 FF 3F"))),
              1.0 + 2 * std::ldexp(1.0, -52));
    // Exponent far beyond a double's range.
    EXPECT_TRUE(std::isinf(fromExtended(fromBytes(fromHex("00 00 00 00 00 00 00 80 FE 7F")))));
    EXPECT_EQ(fromExtended(fromBytes(fromHex("00 00 00 00 00 00 00 80 01 00"))), 0.0);
    EXPECT_TRUE(std::isnan(fromExtended(fromBytes(fromHex("00 00 00 00 00 00 00 C0 FF 7F")))));
}

TEST(StreamWriter, IntegersTakeTheSmallestTag)
{
    // Each case pairs a value with the exact bytes the writer must produce for it.
    struct Case {
        int32_t v;
        const char* bytes;
    };
    // The cases straddle the signed 8-bit and 16-bit limits, so an off-by-one in the range checks
    // changes the byte count and fails.
    for (const Case c : {Case{3, "02 03"},
                         {-128, "02 80"},
                         {127, "02 7F"},
                         {128, "03 80 00"},
                         {-129, "03 7F FF"},
                         {32767, "03 FF 7F"},
                         {32768, "04 00 80 00 00"},
                         {-32769, "04 FF 7F FF FF"},
                         {INT32_MIN, "04 00 00 00 80"}}) {
        StreamWriter out;
        out.writeInteger(c.v);
        EXPECT_EQ(hex(out.bytes()), hex(fromHex(c.bytes))) << c.v;
        QByteArray bytes = out.bytes();
        StreamReader in(bytes);
        EXPECT_EQ(in.readInteger(), c.v);
        // A second reader starts again at the first byte, because the first reader has already
        // consumed the value.
        StreamReader asFloat(bytes);
        EXPECT_EQ(asFloat.readFloat(), double(c.v)); // floats may come with integer tags
    }
}

TEST(StreamWriter, TextTagsByLengthAndEncoding)
{
    // The lengths straddle 255/256, where the short form's one-byte length no longer fits. 70000
    // also exceeds 16 bits.
    for (const int n : {0, 255, 256, 70000}) {
        StreamWriter out;
        // The size checks show é is written at one byte per character in both the short and the
        // long form.
        out.writeText(QString(n, QChar(0xE9)));
        const QByteArray b = out.bytes();
        if (n <= 255) {
            EXPECT_EQ(uint8_t(b[0]), 0x06);
            EXPECT_EQ(uint8_t(b[1]), n);
            EXPECT_EQ(b.size(), 2 + n);
        } else {
            EXPECT_EQ(uint8_t(b[0]), 0x0C);
            EXPECT_EQ(b.size(), 5 + n);
        }
        StreamReader in(b);
        EXPECT_EQ(in.readText(), QString(n, QChar(0xE9)));
        EXPECT_TRUE(in.atEnd());
    }
    StreamWriter out;
    // Text with characters the one-byte forms cannot hold is expected to take a different tag and
    // still read back unchanged.
    const QString japanese = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac");
    out.writeText(japanese);
    EXPECT_EQ(uint8_t(out.bytes()[0]), 0x14);
    QByteArray bytes = out.bytes();
    StreamReader in(bytes);
    EXPECT_EQ(in.readText(), japanese);
}

TEST(StreamWriter, IdentifiersSetsAndBinary)
{
    StreamWriter out;
    // The case of FALSE, true and Nil does not matter: they read back as booleans and as
    // lower-case "nil", while clBlack keeps its spelling.
    out.writeIdent("FALSE");
    out.writeIdent("true");
    out.writeIdent("Nil");
    out.writeIdent("clBlack");
    // A set reads back as a list in the order written, and an empty set reads back empty.
    out.writeSet({"fsBold", "fsItalic"});
    out.writeSet({});
    out.writeBinary("AB");
    EXPECT_EQ(hex(out.bytes()),
              hex(fromHex(
                  "08 09 0D 07 07 63 6C 42 6C 61 63 6B 0B 06 66 73 42 6F 6C 64 08 66 73 49 74 61 6C 69 63 00 "
                  "0B 00 0A 02 00 00 00 41 42")));
    QByteArray bytes = out.bytes();
    StreamReader in(bytes);
    EXPECT_FALSE(in.readBool());
    EXPECT_TRUE(in.readBool());
    EXPECT_EQ(in.readIdent(), "nil");
    EXPECT_EQ(in.readIdent(), "clBlack");
    EXPECT_EQ(in.readSet(), QList<QByteArray>({"fsBold", "fsItalic"}));
    EXPECT_TRUE(in.readSet().isEmpty());
    EXPECT_EQ(in.readBinary(), "AB");
    EXPECT_TRUE(in.atEnd());
}

TEST(StreamReader, FailuresCarryTheUsersMessage)
{
    // Each case gives the input bytes, one read to attempt, and the exact message expected.
    struct Case {
        const char* what;
        const char* bytes;
        void (*read)(StreamReader&);
        const char* message;
    };
    const Case cases[] = {
        {"integer with a text tag", "06 01 41", [](StreamReader& in) { in.readInteger(); },
         "Invalid property value"},
        {"integer with a float tag", "05 00 00 00 00 00 00 00 80 FF 3F",
         [](StreamReader& in) { in.readInteger(); }, "Invalid property value"},
        {"text with an integer tag", "02 01", [](StreamReader& in) { in.readText(); },
         "Invalid property value"},
        {"float with a text tag", "06 00", [](StreamReader& in) { in.readFloat(); },
         "Invalid property value"},
        {"cut inside a float", "05 00 00 00", [](StreamReader& in) { in.readFloat(); }, "Stream read error"},
        {"empty", "", [](StreamReader& in) { in.readInteger(); }, "Stream read error"},
        {"short text past the end", "06 05 41", [](StreamReader& in) { in.readText(); }, "Stream read error"},
        {"absurd long text", "0C FF FF FF 7F 41", [](StreamReader& in) { in.readText(); },
         "Stream read error"},
        {"absurd binary", "0A FF FF FF FF", [](StreamReader& in) { in.readBinary(); }, "Stream read error"},
        {"bad signature", "54 50 46 31", [](StreamReader& in) { in.readSignature(); },
         "Invalid stream format"},
        {"unknown tag skipped", "20", [](StreamReader& in) { in.skipValue(); }, "Invalid property value"},
        {"boolean from another identifier", "07 02 4E 6F", [](StreamReader& in) { in.readBool(); },
         "Invalid property value"},
        {"set without its end", "0B 02 66 73", [](StreamReader& in) { in.readSet(); }, "Stream read error"},
    };
    // Every case builds a fresh reader through readError, so a failure in one case cannot shift
    // the position for the next.
    for (const auto& c : cases)
        EXPECT_EQ(readError(fromHex(c.bytes), c.read), QString(c.message)) << c.what;
}

TEST(StreamReader, DeeplyNestedListsAreRefusedNotRecursedForever)
{
    // Per the test's name, these bytes nest lists 100000 deep. skipValue must stop with a message
    // rather than recursing once per level.
    const QByteArray bytes = QByteArray(100000, '\x01');
    EXPECT_EQ(readError(bytes, [](StreamReader& in) { in.skipValue(); }), "Invalid property value");
}

TEST(StreamReader, PrefixWithChildPositionIsSkipped)
{
    StreamReader in(fromHex("F2 02 05 07"));
    // The skip leaves the reader at position 3, the start of the value after the prefix. Without a
    // prefix the position stays at 0, so skipPrefix can be called whether or not one is present.
    in.skipPrefix();
    EXPECT_EQ(in.position(), 3);
    StreamReader none(fromHex("07"));
    none.skipPrefix();
    EXPECT_EQ(none.position(), 0);
}
