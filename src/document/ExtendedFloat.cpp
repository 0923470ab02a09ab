#include "ExtendedFloat.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {
constexpr int extendedBias = 16383;
constexpr int doubleBias = 1023;

void put(Extended80& out, uint64_t mantissa, uint16_t signExponent)
{
    for (int i = 0; i < 8; ++i)
        out[size_t(i)] = uint8_t(mantissa >> (8 * i));
    out[8] = uint8_t(signExponent);
    out[9] = uint8_t(signExponent >> 8);
}
} // namespace

Extended80 toExtended(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    const uint16_t sign = (bits >> 63) ? 0x8000 : 0;
    const int exponent = int((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    Extended80 out{};
    if (exponent == 0 && fraction == 0) {
        put(out, 0, sign);
    } else if (exponent == 0x7FF) {
        // Infinity, or a quiet NaN with the payload kept.
        put(out, (uint64_t(1) << 63) | (fraction << 11), uint16_t(sign | 0x7FFF));
    } else if (exponent == 0) {
        // Subnormal double: normalise, the extended range holds it.
        const int shift = std::countl_zero(fraction); // fraction < 2^52, so shift >= 12
        const uint64_t mantissa = fraction << shift;
        const int e = 1 - doubleBias - (shift - 11) + extendedBias;
        put(out, mantissa, uint16_t(sign | e));
    } else {
        const uint64_t mantissa = (uint64_t(1) << 63) | (fraction << 11);
        put(out, mantissa, uint16_t(sign | (exponent - doubleBias + extendedBias)));
    }
    return out;
}

double fromExtended(const Extended80& in)
{
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | in[size_t(i)];
    const int signExponent = in[8] | (in[9] << 8);
    const bool negative = signExponent & 0x8000;
    const int exponent = signExponent & 0x7FFF;
    double result;
    if (exponent == 0x7FFF) {
        const bool isNan = (mantissa << 1) != 0;
        result = isNan ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    } else if (mantissa == 0) {
        result = 0.0;
    } else {
        // value = mantissa * 2^(exponent - bias - 63); ldexp rounds to nearest even and handles
        // overflow and subnormals. Split the mantissa so the conversion to double is exact.
        const int scale = (exponent == 0 ? 1 : exponent) - extendedBias - 63;
        const double high = double(mantissa >> 32) * 4294967296.0;
        const double low = double(mantissa & 0xFFFFFFFFu);
        // high + low may round once; acceptable for the values of label files, and exact for
        // every extended value that came from a double (its low 11 bits are zero).
        result = std::ldexp(high + low, scale);
    }
    return negative ? -result : result;
}
