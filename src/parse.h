// The count of seconds in a command-line argument.
#ifndef ELAPSO_PARSE_H
#define ELAPSO_PARSE_H

#include <cstddef>
#include <cstdint>

#include "words.h"

// What the reader finds in an argument.
enum class reading {
	// Digits, a point and three decimals, with no zero in front and 4 to
	// 12 digits before the point: the text is the count's own "%.3f",
	// and whole and milli are its whole seconds and thousandths.
	owntext,
	// Digits, a point and three decimals, with no zero in front and 13
	// to 16 digits before the point, whose double's whole seconds are
	// those digits: whole and milli are that double's whole seconds and
	// thousandths, and the text before the point is whole's own.
	ownwhole,
	// Any other digits with at most three decimals (and zeros after
	// them) whose double is below 2^63: whole and milli are that double's
	// whole seconds and thousandths, and no double is needed.
	parts,
	// A minus sign and then such digits, below 2^42: whole and milli are
	// the count's magnitude, its own whole seconds and thousandths.
	negativeparts,
	// Any other text: value is its double.
	value,
};

// Reads arg, of length bytes, as atof (strtod, in the C locale) reads it:
// leading blanks skipped, a sign, decimal or hexadecimal digits with an
// exponent, inf and nan; reading stops at the first character that cannot
// continue the number, and text that does not begin with one gives 0. Text
// beyond the range of a double gives +-HUGE_VAL or 0, as strtod defines it.
// Says what it found, and sets whole and milli, or value, to match.
reading ARGtoWHOLEMILLI(const char *arg, std::size_t length,
                        std::uint64_t &whole, unsigned &milli, double &value);

// The lowest and the highest bytes of four digits, a point and three
// decimals, the last eight bytes of a count as "%.3f" writes it from 1000
// up (outside, words.h).
constexpr std::uint64_t TAILLOWEST = 0x3030302e30303030;
constexpr std::uint64_t TAILHIGHEST = 0x3939392e39393939;

// The eight bytes of text that end at end, with '0' for any before the
// text: text holds eight bytes at least, and end is from 1 to 16.
[[gnu::always_inline]] inline std::uint64_t wordending(const char *text,
                                                       std::size_t end)
{
	if (end >= 8)
		return loadword(text + end - 8);
	auto kept = static_cast<unsigned>(8 * end);
	return loadword(text) << (64 - kept) | ZEROS >> kept;
}

// Reads text of integers + 4 bytes, 4 <= integers <= 16, that is integers
// digits, a point and three decimals, as "%.3f" writes a count, eight
// bytes at a time: its first and last eight bytes hold it whole. Sets
// whole to its integer digits and last to its last eight bytes; false for
// any other text. Always inlined: where integers is a constant, so is
// every place and shift.
[[gnu::always_inline]] inline bool pointthree(const char *text,
                                              std::size_t integers,
                                              std::uint64_t &whole,
                                              std::uint64_t &last)
{
	std::uint64_t tail = loadword(text + integers - 4);
	std::uint64_t low = wordending(text, integers);
	if ((outside(tail, TAILLOWEST, TAILHIGHEST) | nondigits(low)) != 0)
		return false;
	whole = eightdigitvalue(low - ZEROS);
	if (integers > 8) {
		// The digits before the last eight begin the first eight
		// bytes, which are all digits; their values moved to the top
		// of the word take zeros below them.
		std::uint64_t first = loadword(text);
		if (nondigits(first) != 0)
			return false;
		std::uint64_t high = (first - ZEROS) << (8 * (16 - integers));
		whole += std::uint64_t{eightdigitvalue(high)} * 100000000;
	}
	last = tail;
	return true;
}

// Reads text of length 11 or 12, 7 or 8 digits with no zero in front, a
// point and three decimals, as "%.3f" writes most counts of a year, with
// no branch between the two lengths, which come mixed. Sets whole to its
// digits, integers to the eight bytes before the point, with a NUL in
// front of seven digits, and last to the text's last eight bytes; false
// for any other text.
[[gnu::always_inline]] inline bool
yeartext(const char *text, std::size_t length, std::uint64_t &whole,
         std::uint64_t &integers, std::uint64_t &last)
{
	// The last eight bytes are four digits, the point and the decimals,
	// and the first four are digits, the first of them not 0: between
	// them they hold every byte, so the next four of the first eight
	// need only be below 0x80 here.
	constexpr std::uint64_t FIRSTLOWEST = 0x0000000030303031;
	constexpr std::uint64_t FIRSTHIGHEST = 0x7f7f7f7f39393939;
	// The low four bits of a digit are its value.
	constexpr std::uint64_t VALUES = 0x0f0f0f0f0f0f0f0f;
	std::uint64_t first = loadword(text);
	std::uint64_t tail = loadword(text + length - 8);
	if ((outside(tail, TAILLOWEST, TAILHIGHEST) |
	     outside(first, FIRSTLOWEST, FIRSTHIGHEST)) != 0)
		return false;
	// Seven digits move up a byte, and the point out.
	integers = first << (8 * (12 - length));
	whole = eightdigitvalue(integers & VALUES);
	last = tail;
	return true;
}

#endif
