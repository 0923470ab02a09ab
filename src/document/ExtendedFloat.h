#pragma once
// The 80-bit extended-precision float of the stream, converted bit by bit (not through long double,
// whose size differs between compilers and machines).
#include <array>
#include <cstdint>

using Extended80 = std::array<uint8_t, 10>;

// Exact: every double is representable.
Extended80 toExtended(double value);
// Rounded to nearest even; out-of-range values become infinities, tiny ones zero or subnormal.
double fromExtended(const Extended80& bytes);
