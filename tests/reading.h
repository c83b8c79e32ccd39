// An argument's reading and line checked against the references, and the
// texts of counts that the tests of the reader build.
#ifndef ELAPSO_READING_H
#define ELAPSO_READING_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The line of an argument is the exact line of strtod's double; where the
// reader makes a double, it is strtod's, bit for bit, and where it makes
// whole seconds and thousandths instead, they give that double's line.
// A gtest assertion: a failure is fatal to the test.
void expectread(const std::string &text);

// The bits of a double mixed into a bucket's number. The bits themselves
// would do where size_t holds 64, but a 32-bit size_t keeps only their
// low half, which is 0 for every short decimal, so that all of them would
// share one bucket.
struct bitshash {
	std::size_t operator()(std::uint64_t bits) const
	{
		return static_cast<std::size_t>(
		    (bits ^ bits >> 29) * 0xbf58476d1ce4e5b9 >> 32);
	}
};

// The exact lines of the doubles that a test has met, by their bits: most
// of the texts of the exhaustive tests read as a few values, whose lines
// are made once.
using exactlines = std::unordered_map<std::uint64_t, std::string, bitshash>;

// expectread, with the exact lines taken from seen where they are there.
void expectread(const std::string &text, exactlines &seen);

// whole and milli thousandths as "%llu.%03u" writes them: a count's own
// "%.3f".
std::string thousandthstext(std::uint64_t whole, unsigned milli);

// text as midpointtext writes it, "d.ddd...e<exponent>", in fixed
// notation: digits with a point and decimals where it has a fraction.
std::string fixednotation(const std::string &text);

// The texts at, a hair above and a hair below the midpoints between the
// doubles about whole and milli thousandths and a half (the count's text
// with a 5 after it) and about whole + 1, in fixed notation: where the
// doubles fall either side of a rounding of "%.3f", at their spacing
// there. None where those midpoints are whole.
std::vector<std::string> hairtexts(std::uint64_t whole, unsigned milli);

#endif
