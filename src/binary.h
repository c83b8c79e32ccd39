// The exact arithmetic of a double: its bits taken apart, split into whole
// seconds and thousandths, a count of thousandths rounded to 53 bits, and
// the whole integers past 2^64 that the largest doubles hold.
#ifndef ELAPSO_BINARY_H
#define ELAPSO_BINARY_H

#include <cstdint>

// The number of bits of n up to its highest one: 0 for 0. Every target's
// compiler (GCC, Clang) counts the zeros above it in one instruction.
inline int bitlength(std::uint64_t n)
{
	return n == 0 ? 0 : 64 - __builtin_clzll(n);
}

// A count of whole seconds and thousandths of one, up to 1000 where a
// fraction rounded up to a whole second.
struct thousandths {
	std::uint64_t whole;
	unsigned milli;
};

// Below it a double's whole part fits in 64 bits; from it on every double
// is whole.
constexpr double TWOTO63 = 0x1p63;

// |value|, finite and below TWOTO63, as its whole part and its fraction in
// thousandths, rounded as printf rounds the third decimal: the exact
// binary value, ties to even.
thousandths splitthousandths(double value);

// The whole part and thousandths of the double nearest to whole + milli /
// 1000 (ties to even), for 2^42 <= whole < 2^53 and milli below 1000: the
// thousandths as splitthousandths gives them.
thousandths nearestthousandths(std::uint64_t whole, unsigned milli);

// A whole number of up to 1024 bits, in 32-bit limbs, lowest first: the
// whole part of any double.
constexpr int WIDELIMBS = 32;

// Sets limbs to |value|, finite and 2^52 or more, so whole, and returns
// how many of them are in use.
int widewhole(double value, std::uint32_t *limbs);

// Divides the lowest top limbs by divisor and returns the remainder.
std::uint32_t widedivide(std::uint32_t *limbs, int top, std::uint32_t divisor);

#endif
