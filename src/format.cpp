#include "format.h"

#include <cmath>
#include <cstring>

#include "binary.h"
#include "words.h"

namespace {

// Room for any double as "%.3f" writes it: a sign, 309 digits, the point
// and three decimals.
constexpr int FIXED3MAX = 314;

// 10^9, the most that a 32-bit limb of decimal digits holds.
constexpr std::uint32_t NINEDIGITS = 1000000000;

// The eight decimal digits of n < 10^8, with its zeros in front, as the
// values 0 to 9 of the bytes of a word, the first digit in the lowest
// byte. The halves, then their pairs, then their digits, are split in
// lanes side by side, each by a multiply that is exact in its range:
// x / 100 is x * 10486 >> 20 for x below 10^4, and y / 10 is y * 103 >> 10
// for y below 100. Each split keeps the quotients q in place and moves
// the remainders x - q * d up by w bits, to their own lanes: that is
// (x << w) + q * (1 - (d << w)) in unsigned arithmetic, one multiply.
std::uint64_t digitword(std::uint32_t n)
{
	std::uint64_t high = n / 10000;
	std::uint64_t lanes = (std::uint64_t{n} << 32) +
	                      high * (1 - (std::uint64_t{10000} << 32));
	high = (lanes * 10486 >> 20) & 0x0000007f0000007f;
	lanes = (lanes << 16) + high * (1 - (std::uint64_t{100} << 16));
	high = (lanes * 103 >> 10) & 0x000f000f000f000f;
	return (lanes << 8) + high * (1 - (std::uint64_t{10} << 8));
}

// The text of a digit word with zero bytes for the zeros in front of its
// first other digit; keep has bit 7 set in the bytes that are to stay
// digits whatever they are.
std::uint64_t zerofront(std::uint64_t digits, std::uint64_t keep)
{
	// Bit 7 of each byte that is not 0, then of each byte after one.
	std::uint64_t seen = ((digits + 0x7f7f7f7f7f7f7f7f) & HIGHBITS) | keep;
	seen |= seen << 8;
	seen |= seen << 16;
	seen |= seen << 32;
	// Each byte seen is 1 moved down, and 0xff once multiplied.
	return (digits + ZEROS) & ((seen >> 7) * 0xff);
}

// Writes the eight digits of n < 10^8, zeros in front, in the eight bytes
// that end at end.
void eightdigits(char *end, std::uint32_t n)
{
	storeword(end - 8, digitword(n) + ZEROS);
}

// Writes n in decimal from its last digit to its first, so that the text
// ends at end, and returns where it begins. Eight digits at a time leave
// the 64-bit arithmetic, where a division costs most.
char *endingat(char *end, std::uint64_t n)
{
	while (n >= 100000000) {
		eightdigits(end, static_cast<std::uint32_t>(n % 100000000));
		end -= 8;
		n /= 100000000;
	}
	auto small = static_cast<std::uint32_t>(n);
	while (small >= 100) {
		end -= 2;
		twodigits(end, small % 100);
		small /= 100;
	}
	if (small >= 10) {
		end -= 2;
		twodigits(end, small);
	} else {
		*--end = static_cast<char>('0' + small);
	}
	return end;
}

// The number of decimal digits of n, from its bit length: 1233 / 4096 is
// just above log10(2), so the estimate is right or one too many.
std::size_t digitcount(std::uint64_t n)
{
	auto estimate =
	    static_cast<std::size_t>(bitlength(n | 1) * 1233 >> 12) + 1;
	return estimate > 1 && n < POWERS.power[estimate - 1] ? estimate - 1
	                                                      : estimate;
}

// Writes n in decimal, as "%llu" does, and returns the end of the text.
char *decimal(char *out, std::uint64_t n)
{
	char *end = out + digitcount(n);
	endingat(end, n);
	return end;
}

} // namespace

char *widedecimal(char *out, std::uint32_t *limbs, int top)
{
	// Nine digits at a time, lowest first: 2^1024 has 309 digits.
	std::uint32_t nines[(FIXED3MAX + 8) / 9];
	int ninecount = 0;
	do {
		nines[ninecount++] = widedivide(limbs, top, NINEDIGITS);
		while (top > 0 && limbs[top - 1] == 0)
			top--;
	} while (top > 0);
	out = decimal(out, nines[--ninecount]);
	// Then every nine digits, zeros in front: one and eight.
	while (ninecount > 0) {
		std::uint32_t nine = nines[--ninecount];
		*out = static_cast<char>('0' + nine / 100000000);
		eightdigits(out + 9, nine % 100000000);
		out += 9;
	}
	return out;
}

char *widetotal(char *out, std::uint32_t *limbs, int top)
{
	out = widedecimal(out, limbs, top);
	std::memcpy(out, ".000", DECIMALSWIDTH);
	return out + DECIMALSWIDTH;
}

char *fixed3(char *out, double value)
{
	char text[FIXED3MAX] = {};
	char *end = text;
	if (std::signbit(value))
		*end++ = '-';
	if (std::fabs(value) < TWOTO63) {
		thousandths split = splitthousandths(value);
		std::uint64_t whole = split.whole + secondcarry(split.milli);
		end += digitcount(whole) + DECIMALSWIDTH;
		threedigits(end - 3, split.milli);
		*(end - DECIMALSWIDTH) = '.';
		endingat(end - DECIMALSWIDTH, whole);
	} else if (std::isfinite(value)) {
		std::uint32_t limbs[WIDELIMBS];
		end = widetotal(end, limbs, widewhole(value, limbs));
	} else {
		// printf's words, the same in every C library that this is
		// built with, whatever its own printf writes.
		const char *word = std::isnan(value) ? "nan" : "inf";
		std::memcpy(end, word, 3);
		end += 3;
	}

	auto length = static_cast<std::size_t>(end - text);
	if (length >= TOTALWIDTH) {
		std::memcpy(out, text, length);
		return out + length;
	}
	// A shorter text ends the field, after zero bytes that are blanked.
	char field[TOTALWIDTH + 4] = {};
	std::memcpy(field + TOTALWIDTH - length, text, length);
	for (std::size_t at = 0; at < sizeof field; at += 8)
		storeword(out + at, blankedcolumn(loadword(field + at)));
	return out + TOTALWIDTH;
}

char *total3(char *out, std::uint64_t whole, unsigned milli)
{
	// Below 10^16 the digits fill the total's digit columns: the zeros in
	// front of the first other digit show as blanks, and the ones place
	// shows even when it is a zero, as the low word does whole where the
	// high one holds a digit.
	constexpr std::uint64_t ONES = std::uint64_t{0x80} << 56;
	if (whole < 10000000000000000) {
		auto high = static_cast<std::uint32_t>(whole / 100000000);
		auto low = static_cast<std::uint32_t>(whole % 100000000);
		return columnstotal(
		    out, zerofront(digitword(high), 0),
		    zerofront(digitword(low), high == 0 ? ONES : HIGHBITS),
		    decimalsword(milli));
	}
	char *end = out + digitcount(whole) + DECIMALSWIDTH;
	endingat(end - DECIMALSWIDTH, whole);
	*(end - DECIMALSWIDTH) = '.';
	threedigits(end - 3, milli);
	return end;
}

char *longdayfield(char *out, std::uint64_t n)
{
	// Ten digits hold the days of 27 million years; longer numbers go
	// the long way.
	if (n >= 10000000000)
		return decimal(out, n);
	// All but the last two digits as a word, which begins with the first
	// byte that is not 0 (n / 100 is 10 at least), then the last two.
	// n / 4 is below 2^32, and its quotient by 25 is n / 100: a 32-bit
	// division, one multiply, where n / 100 would take a wide one.
	auto hundreds = static_cast<std::uint32_t>(n >> 2) / 25;
	auto last = static_cast<unsigned>(n - std::uint64_t{hundreds} * 100);
	std::uint64_t digits = digitword(hundreds);
	unsigned zeros = lowestbyte(digits);
	storeword(out, (digits + ZEROS) >> (8 * zeros));
	return twodigits(out + 8 - zeros, last);
}
