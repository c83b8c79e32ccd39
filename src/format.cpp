#include "format.h"

#include <cmath>
#include <cstring>

namespace {

// The fields of a binary64 double.
constexpr int MANTISSABITS = 52;
constexpr int EXPONENTMASK = 0x7ff;
// The biased exponent of the ones place of the significand: 1023 + 52.
constexpr int EXPONENTBIAS = 1075;

// 10^9, the most that a 32-bit limb of decimal digits holds.
constexpr std::uint32_t NINEDIGITS = 1000000000;

// A word of eight bytes, one for each of ASCII '0' and ' '.
constexpr std::uint64_t ZEROS = 0x3030303030303030;
constexpr std::uint64_t BLANKS = 0x2020202020202020;

// Bit 7 of each byte of a word.
constexpr std::uint64_t HIGHBITS = 0x8080808080808080;

// Stores the bytes of word, its lowest byte first, whatever the machine's
// byte order: one store where the compiler tells that order, a byte at a
// time where it does not.
void storeword(char *out, std::uint64_t word)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
	std::memcpy(out, &word, sizeof word);
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
	word = __builtin_bswap64(word);
	std::memcpy(out, &word, sizeof word);
#else
	for (int i = 0; i < 8; i++)
		out[i] = static_cast<char>(word >> (8 * i));
#endif
}

// The place of the lowest byte of word that is not 0, for word not 0: for
// a word of text, how many bytes come before it.
int lowestbyte(std::uint64_t word)
{
	return (bitlength(word & (0 - word)) - 1) / 8;
}

// The eight decimal digits of n < 10^8, with its zeros in front, as the
// values 0 to 9 of the bytes of a word, the first digit in the lowest
// byte. The halves, then their pairs, then their digits, are split in
// lanes side by side, each by a multiply that is exact in its range:
// x / 100 is x * 10486 >> 20 for x below 10^4, and y / 10 is y * 103 >> 10
// for y below 100.
std::uint64_t digitword(std::uint32_t n)
{
	std::uint64_t lanes = n / 10000 | std::uint64_t{n % 10000} << 32;
	std::uint64_t high = (lanes * 10486 >> 20) & 0x0000007f0000007f;
	lanes = high | (lanes - high * 100) << 16;
	high = (lanes * 103 >> 10) & 0x000f000f000f000f;
	return high | (lanes - high * 10) << 8;
}

// The text of a digit word with the zeros in front of its first other
// digit as blanks; keep has bit 7 set in the bytes that are to stay
// digits whatever they are.
std::uint64_t blanked(std::uint64_t digits, std::uint64_t keep)
{
	// Bit 7 of each byte that is not 0, then of each byte after one.
	std::uint64_t seen = ((digits + 0x7f7f7f7f7f7f7f7f) & HIGHBITS) | keep;
	seen |= seen << 8;
	seen |= seen << 16;
	seen |= seen << 32;
	// '0' - ' ' is 0x10, bit 7 moved down by three.
	return digits + ZEROS - ((~seen & HIGHBITS) >> 3);
}

// Writes the eight digits of n < 10^8, zeros in front, backwards, ending at
// end.
void eightdigits(char *end, std::uint32_t n)
{
	storeword(end - 8, digitword(n) + ZEROS);
}

// Writes n in decimal backwards, ending at end; returns where it begins.
// Eight digits at a time leave the 64-bit arithmetic, where a division
// costs most.
char *backwards(char *end, std::uint64_t n)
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

// Fills out with what width columns need beyond length, if anything, and
// returns where the text goes.
char *pad(char *out, int length, int width, char fill)
{
	if (length >= width)
		return out;
	std::memset(out, fill, static_cast<std::size_t>(width - length));
	return out + (width - length);
}

// The number of decimal digits of n, from its bit length: 1233 / 4096 is
// just above log10(2), so the estimate is right or one too many.
int digitcount(std::uint64_t n)
{
	static constexpr std::uint64_t POWERS[] = {
	    1,
	    10,
	    100,
	    1000,
	    10000,
	    100000,
	    1000000,
	    10000000,
	    100000000,
	    1000000000,
	    10000000000,
	    100000000000,
	    1000000000000,
	    10000000000000,
	    100000000000000,
	    1000000000000000,
	    10000000000000000,
	    100000000000000000,
	    1000000000000000000,
	    10000000000000000000u,
	};
	int estimate = (bitlength(n | 1) * 1233 >> 12) + 1;
	return estimate > 1 && n < POWERS[estimate - 1] ? estimate - 1
	                                                : estimate;
}

} // namespace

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

int widewhole(double value, std::uint32_t *limbs)
{
	std::uint64_t significand = 0;
	int exponent = 0;
	binaryparts(value, significand, exponent);
	// A whole value loses only zeros to the right.
	if (exponent < 0) {
		significand >>= -exponent;
		exponent = 0;
	}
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
	out = decimal(out, nines[--ninecount], 1);
	while (ninecount > 0)
		out = decimal(out, nines[--ninecount], 9);
	return out;
}

bool splitbinary(std::uint64_t significand, int exponent, std::uint64_t &whole,
                 unsigned &milli)
{
	// The value is significand * 2^-shift exactly, so the rounding looks
	// at the exact bits that fall away.
	int shift = -exponent;
	if (shift <= 0) {
		// 53 bits moved up by 10 stay below 2^63.
		if (shift < -10)
			return false;
		whole = significand << -shift;
		milli = 0;
		return true;
	}
	if (shift >= 64) {
		// Below 2^53 * 2^-64, under half a thousandth.
		whole = 0;
		milli = 0;
		return true;
	}
	whole = significand >> shift;
	// The fraction is below 2^min(shift, 53), so a thousand times it fits.
	std::uint64_t scaled =
	    (significand & ((std::uint64_t{1} << shift) - 1)) * 1000;
	std::uint64_t rounded = scaled >> shift;
	std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
	std::uint64_t half = std::uint64_t{1} << (shift - 1);
	if (rest > half || (rest == half && (rounded & 1) != 0))
		rounded++;
	milli = static_cast<unsigned>(rounded);
	return true;
}

bool splitthousandths(double value, std::uint64_t &whole, unsigned &milli)
{
	if (!std::isfinite(value))
		return false;
	std::uint64_t significand = 0;
	int exponent = 0;
	binaryparts(value, significand, exponent);
	return splitbinary(significand, exponent, whole, milli);
}

char *fixed3(char *out, double value, int width, bool zerofill)
{
	char text[FIXED3MAX] = {};
	char *start = text;
	char *end = text;
	std::uint64_t whole = 0;
	unsigned milli = 0;
	bool negative = std::signbit(value);

	if (negative)
		*end++ = '-';
	if (splitthousandths(value, whole, milli)) {
		if (milli == 1000) {
			whole++;
			milli = 0;
		}
		end += digitcount(whole) + 4;
		threedigits(end - 3, milli);
		end[-4] = '.';
		backwards(end - 4, whole);
	} else if (std::isfinite(value)) {
		// From 2^63 up every double is whole.
		std::uint32_t limbs[WIDELIMBS];
		end = widedecimal(end, limbs, widewhole(value, limbs));
		std::memcpy(end, ".000", 4);
		end += 4;
	} else {
		// printf's words, the same in every C library that this is
		// built with, whatever its own printf writes.
		const char *word = std::isnan(value) ? "nan" : "inf";
		std::memcpy(end, word, 3);
		end += 3;
		zerofill = false;
	}

	auto length = static_cast<int>(end - start);
	// The sign goes before the zeros, the digits after them.
	if (zerofill && negative && length < width)
		*out++ = *start++;
	out = pad(out, length, width, zerofill ? '0' : ' ');
	std::memcpy(out, start, static_cast<std::size_t>(end - start));
	return out + (end - start);
}

char *total3(char *out, std::uint64_t whole, unsigned milli)
{
	// Below 10^16 the digits fill 16 columns, the zeros in front shown
	// as blanks, but for the ones place.
	constexpr std::uint64_t ONES = std::uint64_t{0x80} << 56;
	char *end = out + 20;
	if (whole < 100000000) {
		storeword(out, BLANKS);
		storeword(out + 8,
		          blanked(digitword(static_cast<std::uint32_t>(whole)),
		                  ONES));
	} else if (whole < 10000000000000000) {
		storeword(out, blanked(digitword(static_cast<std::uint32_t>(
		                           whole / 100000000)),
		                       0));
		storeword(out + 8, digitword(static_cast<std::uint32_t>(
		                       whole % 100000000)) +
		                       ZEROS);
	} else {
		end = out + digitcount(whole) + 4;
		backwards(end - 4, whole);
	}
	end[-4] = '.';
	threedigits(end - 3, milli);
	return end;
}

char *decimal3(char *out, std::uint64_t n)
{
	if (n >= 10000000000000000)
		return decimal(out, n, 3);
	// The digits of a word start at its lowest byte that is not 0; the
	// last three always count, or the last one of the high digits.
	constexpr std::uint64_t LASTTHREE = 0x0101010000000000;
	constexpr std::uint64_t LASTONE = 0x0100000000000000;
	std::uint64_t low =
	    digitword(static_cast<std::uint32_t>(n % 100000000));
	auto high = static_cast<std::uint32_t>(n / 100000000);
	if (high == 0) {
		int zeros = lowestbyte(low | LASTTHREE);
		storeword(out, (low + ZEROS) >> (8 * zeros));
		return out + 8 - zeros;
	}
	std::uint64_t top = digitword(high);
	int zeros = lowestbyte(top | LASTONE);
	storeword(out, (top + ZEROS) >> (8 * zeros));
	out += 8 - zeros;
	storeword(out, low + ZEROS);
	return out + 8;
}

char *decimal(char *out, std::uint64_t n, int width)
{
	int length = digitcount(n);
	char *end = pad(out, length, width, '0') + length;
	backwards(end, n);
	return end;
}
