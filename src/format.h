// Decimal text for the fields of a line, written without printf but byte
// for byte as printf writes it in the C locale. fixed3 and total3 write
// three decimals, as "%.3f" does.
#ifndef ELAPSO_FORMAT_H
#define ELAPSO_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "digits.h"
#include "words.h"

// The line's layout, "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n": the total
// takes TOTALWIDTH columns at least, its digits the TOTALDIGITS in front of
// its ".ddd" (two words of text, words.h); a count that holds no whole
// unit has the fields NOUNITFIELDS after its total, and its seconds after
// them, in SECONDSWIDTH columns at least.
constexpr std::size_t TOTALWIDTH = 20;
constexpr std::size_t DECIMALSWIDTH = 4;
constexpr std::size_t TOTALDIGITS = TOTALWIDTH - DECIMALSWIDTH;
constexpr char NOUNITFIELDS[] = " = 001:00:00:";
constexpr std::size_t SECONDSWIDTH = 6;

// A word of a field's text with blanks for the zero bytes in front of it:
// setting bit 5 of each byte makes a zero byte a blank, and leaves every
// byte of the line's text (digits, the point, the sign, inf and nan), which
// has it set, as it is. Every blank in front of a total is made so.
constexpr std::uint64_t blankedcolumn(std::uint64_t column)
{
	return column | BLANKS;
}

// Writes a total field of TOTALWIDTH columns from its digit columns, high
// and low, with zero bytes in front of the digits, and decimals, the word
// ".ddd". Returns the end, and stores four bytes past it.
inline char *columnstotal(char *out, std::uint64_t high, std::uint64_t low,
                          std::uint32_t decimals)
{
	static_assert(TOTALDIGITS == 16, "the digit columns are two words");
	storeword(out, blankedcolumn(high));
	storeword(out + 8, blankedcolumn(low));
	storeword(out + TOTALDIGITS, decimals);
	return out + TOTALWIDTH;
}

// Takes the carry into the whole seconds out of milli thousandths, up to
// 1000 where a fraction rounded up to a whole second (splitthousandths,
// binary.h), and returns it: 1 for 1000, which leaves 0 thousandths to
// show, and 0 below.
constexpr unsigned secondcarry(unsigned &milli)
{
	unsigned carry = milli / 1000;
	milli -= 1000 * carry;
	return carry;
}

// Writes the total field of value as printf's "%20.3f" does: the exact
// binary value rounded to three decimals, ties to even, right-aligned in
// TOTALWIDTH columns with blanks. Returns the end of the text, and may
// store up to four bytes past it, which are the caller's to write over.
char *fixed3(char *out, double value);

// Writes whole + milli / 1000 (whole below 2^64 - 1, milli below 1000) as
// "%20.3f" writes a value that rounds to it. Returns the end of the text,
// and may store up to four bytes past it.
char *total3(char *out, std::uint64_t whole, unsigned milli);

// Writes a day number n of 1000 or more as "%.0f" writes it (a line
// writes the ones below 100000 itself). May store up to four NUL
// bytes past the end of the text: out needs that room, and the bytes are
// the caller's to write over.
char *longdayfield(char *out, std::uint64_t n);

// Writes the lowest top limbs of a wide integer (binary.h) in decimal,
// with no zero-fill, and returns the end of the text. The limbs are used
// up.
char *widedecimal(char *out, std::uint32_t *limbs, int top);

// Writes the total field of a whole count of 2^63 or more, given as the
// lowest top limbs of a wide integer, which are used up: its digits and
// ".000", wider than TOTALWIDTH. Returns the end of the text.
char *widetotal(char *out, std::uint32_t *limbs, int top);

// "00" to "99", one after the other.
struct digitpairs {
	char text[200];
};

constexpr digitpairs makedigitpairs()
{
	digitpairs pairs{};
	for (std::size_t n = 0; n < 100; n++) {
		pairs.text[2 * n] = static_cast<char>('0' + n / 10);
		pairs.text[2 * n + 1] = static_cast<char>('0' + n % 10);
	}
	return pairs;
}

inline constexpr digitpairs DIGITPAIRS = makedigitpairs();

// Writes n < 100 as two digits, as "%02u" does, and returns the end.
inline char *twodigits(char *out, unsigned n)
{
	std::memcpy(out, DIGITPAIRS.text + std::size_t{2} * n, 2);
	return out + 2;
}

// Writes n < 1000 as three digits, as "%03u" does, and returns the end.
inline char *threedigits(char *out, unsigned n)
{
	std::uint32_t text = threedigitword(n);
	for (int i = 0; i < 3; i++)
		out[i] = static_cast<char>(text >> (8 * i));
	return out + 3;
}

#endif
