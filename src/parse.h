// The count of seconds in a command-line argument.
#ifndef ELAPSO_PARSE_H
#define ELAPSO_PARSE_H

#include <cstddef>
#include <cstdint>

// What the reader finds in an argument, by what the line needs of it.
enum class reading {
	// A count from 0 up whose text is its own "%.3f" but for the
	// decimals: digits with no zero in front (but a lone one), and the
	// count's integer digits are those digits. The line's total field is
	// columns and decimals.
	digits,
	// The same for a negative count, with the minus sign in columns: its
	// line is that text twice, in the total and in the seconds.
	negative,
	// A count from 0 up, below 2^53, as whole seconds and thousandths,
	// with a carry of 1 where its fraction rounded up to a whole second.
	parts,
	// Any other count: value is its double.
	value,
};

// A count as the reader hands it to the line writer, which needs nothing
// else of the argument.
struct count {
	reading kind;
	// digits, negative, parts: the whole seconds (of the magnitude) and
	// the thousandths, below 1000.
	std::uint64_t whole;
	unsigned milli;
	unsigned carry;
	// digits, negative: the first 16 columns of the total field as two
	// words of text (words.h): the integer digits right-aligned, with
	// the sign, if any, and blanks in front; and ".ddd" as a word.
	std::uint64_t columns[2];
	std::uint32_t decimals;
	// negative: how many characters the sign and the digits take.
	unsigned signeddigits;
	// value: the double.
	double value;
};

// Reads arg, of length bytes, as atof (strtod, in the C locale) reads it:
// leading blanks skipped, a sign, decimal or hexadecimal digits with an
// exponent, inf and nan; reading stops at the first character that cannot
// continue the number, and text that does not begin with one gives 0. Text
// beyond the range of a double gives +-HUGE_VAL or 0, as strtod defines it.
count ARGtoCOUNT(const char *arg, std::size_t length);

#endif
