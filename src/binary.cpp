#include "binary.h"

#include <cstring>

namespace {

// The fields of a binary64 double.
constexpr int MANTISSABITS = 52;
constexpr int EXPONENTMASK = 0x7ff;
// The biased exponent of the ones place of the significand: 1023 + 52.
constexpr int EXPONENTBIAS = 1075;

// Takes finite value apart: |value| is significand * 2^exponent exactly.
void binaryparts(double value, std::uint64_t &significand, int &exponent)
{
	std::uint64_t bits = 0;
	std::memcpy(&bits, &value, sizeof bits);
	auto biased = static_cast<int>((bits >> MANTISSABITS) & EXPONENTMASK);
	significand = bits & ((std::uint64_t{1} << MANTISSABITS) - 1);
	// Subnormals have no implicit leading bit and the exponent of the
	// smallest normal.
	if (biased != 0)
		significand |= std::uint64_t{1} << MANTISSABITS;
	exponent = (biased == 0 ? 1 : biased) - EXPONENTBIAS;
}

// A quotient rounded down, with the rest of its dividend and half the
// divisor, rounded to nearest as printf rounds: ties to even.
template <typename T>
constexpr T tiestoeven(T rounded, T rest, T half)
{
	return rest > half || (rest == half && (rounded & 1) != 0) ? rounded + 1
	                                                           : rounded;
}

// The most fraction bits that nearestthousandths sees: 53 bits in all
// from 2^42 up leave 10 below the point.
constexpr int FRACTIONBITS = 10;

// Each fraction of FRACTIONBITS bits in thousandths, rounded as %.3f
// rounds them: j / 1024 is exact, and so is 1000 * j, so the rest tells a
// tie. None rounds up to a whole: 1023 / 1024 is 999.02 thousandths.
struct fractionthousandths {
	std::uint16_t milli[1 << FRACTIONBITS];
};

constexpr fractionthousandths makefractionthousandths()
{
	fractionthousandths fractions{};
	for (unsigned j = 0; j < 1 << FRACTIONBITS; j++) {
		unsigned scaled = j * 1000;
		unsigned rounded = scaled >> FRACTIONBITS;
		unsigned rest = scaled & ((1 << FRACTIONBITS) - 1);
		unsigned half = 1 << (FRACTIONBITS - 1);
		fractions.milli[j] =
		    static_cast<std::uint16_t>(tiestoeven(rounded, rest, half));
	}
	return fractions;
}

constexpr fractionthousandths FRACTIONS = makefractionthousandths();

// splitthousandths for significand * 2^exponent, significand below 2^53
// and the value below 2^63.
thousandths splitbinary(std::uint64_t significand, int exponent)
{
	// The value is significand * 2^-shift exactly, so the rounding looks
	// at the exact bits that fall away.
	int shift = -exponent;
	if (shift <= 0)
		return {significand << -shift, 0};
	// Below 2^53 * 2^-64, under half a thousandth.
	if (shift >= 64)
		return {0, 0};
	// The fraction is below 2^min(shift, 53), so a thousand times it fits.
	std::uint64_t scaled =
	    (significand & ((std::uint64_t{1} << shift) - 1)) * 1000;
	std::uint64_t rounded = scaled >> shift;
	std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
	std::uint64_t half = std::uint64_t{1} << (shift - 1);
	return {significand >> shift,
	        static_cast<unsigned>(tiestoeven(rounded, rest, half))};
}

} // namespace

thousandths nearestthousandths(std::uint64_t whole, unsigned milli)
{
	// The double's 53 bits are the whole bits and the fraction bits below
	// them, and the rest of the fraction tells which way to round. Every
	// step is in integers: milli << shift stays below 1000 * 2^10, where
	// x / 1000 is x * 1073742 >> 30, for 1073742 / 2^30 is 1 / 1000 and
	// 176 / (1000 * 2^30) more, which adds less than 0.0002 to x / 1000,
	// whose fraction is 999 / 1000 at most.
	int shift = 53 - bitlength(whole);
	std::uint64_t scaled = std::uint64_t{milli} << shift;
	std::uint64_t quotient = scaled * 1073742 >> 30;
	std::uint64_t significand = whole << shift | quotient;
	std::uint64_t left = scaled - quotient * 1000;
	// Up past half, and at half onto an even significand: with the low
	// bit added, only those pass 500, and so reach 1024 with 523 more
	// (999 + 1 + 523 is below 2048). No branch, for the way goes either
	// way as often.
	significand += (left + (significand & 1) + 523) >> 10;
	// A carry into a 54th bit leaves the next power of two, whole. The
	// fraction bits, moved up to the top of FRACTIONBITS, index the table.
	return {significand >> shift,
	        FRACTIONS.milli[(significand << (FRACTIONBITS - shift)) &
	                        ((1 << FRACTIONBITS) - 1)]};
}

thousandths splitthousandths(double value)
{
	std::uint64_t significand = 0;
	int exponent = 0;
	binaryparts(value, significand, exponent);
	return splitbinary(significand, exponent);
}

int widewhole(double value, std::uint32_t *limbs)
{
	std::uint64_t significand = 0;
	int exponent = 0;
	binaryparts(value, significand, exponent);
	std::memset(limbs, 0, WIDELIMBS * sizeof *limbs);
	// 53 bits moved up by less than 32 span three limbs at most, and
	// reach the third only below the top of the largest double.
	int at = exponent / 32;
	int offset = exponent % 32;
	std::uint64_t low = significand << offset;
	limbs[at] = static_cast<std::uint32_t>(low);
	limbs[at + 1] = static_cast<std::uint32_t>(low >> 32);
	if (offset > 0 && at + 2 < WIDELIMBS)
		limbs[at + 2] =
		    static_cast<std::uint32_t>(significand >> (64 - offset));
	int top = at + 3 < WIDELIMBS ? at + 3 : WIDELIMBS;
	while (top > 0 && limbs[top - 1] == 0)
		top--;
	return top;
}

std::uint32_t widedivide(std::uint32_t *limbs, int top, std::uint32_t divisor)
{
	std::uint64_t rest = 0;
	for (int i = top - 1; i >= 0; i--) {
		std::uint64_t part = rest << 32 | limbs[i];
		limbs[i] = static_cast<std::uint32_t>(part / divisor);
		rest = part % divisor;
	}
	return static_cast<std::uint32_t>(rest);
}
