#pragma once
// One what's-this entry: the note shown for a control, and the help topic its "more" link opens.
// The two small numbers are carried through the stored form unchanged; they play no part in showing.
#include <QByteArray>
#include <cstdint>
#include <optional>

struct HelpEntry {
    int16_t value = 0;
    std::optional<QByteArray> text; // single-byte (Windows-1252) characters, no terminating zero
    uint8_t flag = 1;
    int32_t topic = 0; // 0: no topic of its own

    bool operator==(const HelpEntry&) const = default;
};
