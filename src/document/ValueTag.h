#pragma once
// Tag bytes of the component streaming format. Every value starts with one.
#include <cstdint>

enum class ValueTag : uint8_t {
    End = 0x00,
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    ShortText = 0x06,
    Ident = 0x07,
    False = 0x08,
    True = 0x09,
    Binary = 0x0A,
    Set = 0x0B,
    LongText = 0x0C,
    Nil = 0x0D,
    Collection = 0x0E,
    // Text that Windows-1252 cannot hold, as later versions of the format write it: 4-byte length, UTF-8.
    Utf8Text = 0x14,
};
