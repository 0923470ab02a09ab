/*
 * Integer conversions for the program's formulas. rnd and trunc round a double and then saturate
 * it to the int range, with NaN giving 0. MulDiv does its work in 64-bit magnitudes.
 */
#include "Arithmetic.h"

#include <cmath>
#include <limits>

namespace sw {

namespace {
int clampToInt(double v)
{
    // NaN compares false with everything, so it has to be caught before the range checks.
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}
} // namespace

int rnd(double value)
{
    return clampToInt(std::nearbyint(value)); // default rounding mode: to nearest, ties to even
}

int trunc(double value)
{
    return clampToInt(std::trunc(value));
}

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const int64_t product = int64_t(a) * int64_t(b);
    const bool negative = (product < 0) != (c < 0);
    // The product of two ints fits in 62 bits, so negating it cannot overflow.
    const uint64_t num = uint64_t(product < 0 ? -product : product);
    const uint64_t den = uint64_t(c < 0 ? -int64_t(c) : int64_t(c));
    // Adding half the divisor rounds the magnitude, so halves go away from zero: MulDiv(7,1,2)
    // gives 4 and MulDiv(-7,1,2) gives -4.
    const uint64_t q = (num + den / 2) / den;
    if (q > uint64_t(std::numeric_limits<int>::max())) return -1;
    return negative ? -int(q) : int(q);
}

} // namespace sw
