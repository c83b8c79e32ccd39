// The count of seconds in a command-line argument.
#ifndef ELAPSO_PARSE_H
#define ELAPSO_PARSE_H

#include <cstddef>
#include <cstdint>

// What the reader hands the line writer for an argument, by kind.
enum class reading {
	// The total field's text, for a count from 0 up whose text is its
	// own "%.3f" but for the decimals (digits with no zero in front but
	// a lone one): columns and decimals; and its whole seconds.
	totaltext,
	// The same for a negative count, whose digits leave the first of the
	// 16 columns for the sign that the writer puts in front of them: its
	// line is that text twice, in the total and in the seconds.
	negativetext,
	// A count from 0 up, below 2^53, as whole seconds and thousandths,
	// 1000 where its fraction rounded up to a whole second.
	thousandths,
	// Any other count: value is its double.
	value,
	// What the reader's fast ways leave to its slow one, which reads the
	// count's double: never handed to the writer.
	unread,
};

// A count as the reader hands it to the line writer, which needs nothing
// else of the argument.
struct count {
	reading kind;
	// totaltext, thousandths: the whole seconds; thousandths: the
	// thousandths, up to 1000.
	std::uint64_t whole;
	unsigned milli;
	// totaltext, negativetext: the first 16 columns of the total field
	// as two words of text (words.h): the integer digits right-aligned,
	// with zero bytes in front, which the writer makes blanks and the
	// sign of a negative count; and ".ddd" as a word.
	std::uint64_t columns[2];
	std::uint32_t decimals;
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
