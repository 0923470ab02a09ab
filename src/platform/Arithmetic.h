#pragma once
// The rounding rules the program's arithmetic is defined with. Each formula names the one it uses.
#include <cstdint>

namespace sw {

// Nearest integer, halves to the even neighbour (banker's rounding).
int rnd(double value);
// Drops the fraction (towards zero).
int trunc(double value);
// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace sw
