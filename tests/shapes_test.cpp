// The reader's fast ways where they are most easily wrong: at each bound
// that they test, on both sides; with every byte value at every place that
// their word tricks read; and over every short text written with the
// characters of numbers. Each text's line is checked against the exact
// line of strtod's double (reading.h).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reading.h"
#include "reference.h"

namespace {

constexpr std::uint64_t ONE = 1;

// Every fraction of one to three decimals, and none.
std::vector<std::string> fewdecimals()
{
	std::vector<std::string> all = {"", "."};
	for (unsigned places = 1, scale = 10; places <= 3;
	     places++, scale *= 10)
		for (unsigned n = 0; n < scale; n++) {
			std::string digits = std::to_string(n);
			all.push_back("." +
			              std::string(places - digits.size(), '0') +
			              digits);
		}
	return all;
}

// Decimals about the places where only the double can tell how "%.3f"
// rounds a text of more than three: a half thousandth and the next whole
// second, at 1 us (the window that the reader leaves to the double) and
// half a microsecond from them, each with one unit of its last decimal
// more and less.
const char *const WINDOW[] = {
    ".0004985", ".0004990",  ".0004995", ".0005",        ".0005005",
    ".0005010", ".0005015",  ".4994985", ".4995",        ".4995015",
    ".5004985", ".5005",     ".5005015", ".9994985",     ".9995",
    ".9995015", ".9999985",  ".9999990", ".9999995",     ".99999999",
    ".0000001", ".00000001", ".1234",    ".12345678901",
};

std::vector<std::string> windowdecimals()
{
	std::vector<std::string> all;
	for (const char *decimals : WINDOW) {
		std::string text = decimals;
		all.push_back(text);
		for (int step : {1, -1}) {
			std::string moved = text;
			moved.back() = static_cast<char>(moved.back() + step);
			if (moved.back() >= '0' && moved.back() <= '9')
				all.push_back(moved);
		}
	}
	return all;
}

// The whole seconds at which a reader or the writer changes its way, each
// taken with the second before and after it: the number of digits (each
// power of ten, 10^8 where the total's digits pass one word); 2^34,
// below which the text rounds its own decimals; 2^43, below which the
// text of three decimals is its line; 2^53, the whole doubles; 2^63, past
// which a count is divided as a wide integer; and the first second of
// each day whose number gains a digit, to 10^13.
std::vector<std::uint64_t> boundseconds()
{
	std::vector<std::uint64_t> all;
	std::uint64_t power = 1;
	for (int p = 1; p <= 19; p++)
		all.push_back(power *= 10);
	for (int bits : {34, 43, 53, 63})
		all.push_back(ONE << bits);
	for (std::uint64_t day = 10; day <= 10000000000000; day *= 10)
		all.push_back((day - 1) * 86400);
	return all;
}

TEST(Bounds, EveryBoundOnBothSides)
{
	const std::vector<std::string> few = fewdecimals();
	const std::vector<std::string> window = windowdecimals();
	for (std::uint64_t bound : boundseconds())
		for (std::uint64_t whole : {bound - 1, bound, bound + 1}) {
			std::string digits = std::to_string(whole);
			std::vector<std::string> decimals = hairtexts(whole, 0);
			for (std::string &text : decimals)
				text.erase(0, text.find('.'));
			decimals.insert(decimals.end(), few.begin(), few.end());
			decimals.insert(decimals.end(), window.begin(),
			                window.end());
			for (const std::string &fraction : decimals) {
				std::string text = digits + fraction;
				expectread(text);
				expectread(text.insert(0, "-"));
			}
			if (HasFatalFailure())
				return;
		}
}

// Digits and a power of ten p are read as digits where they make 15
// digits at most, so lie below 10^15 and 2^53: for each p, the least and
// the largest digits that make 15 to 18 (up to 16 every such number is
// still a double, a multiple of ten below 2^54; from 17 not every one
// is), and those about 2^53, one either side of the largest whole number
// below it; and digits of every length to 19 with every power to 10^22,
// the largest that a double holds exactly.
TEST(Bounds, EveryPowerOfTenAtItsBounds)
{
	const std::string lengths = "9876543210123456789";
	std::uint64_t power = 1;
	for (int p = 0; p <= 22; p++) {
		std::vector<std::string> all;
		for (std::size_t n = 1; n <= lengths.size(); n++)
			all.push_back(lengths.substr(0, n));
		if (p <= 17) {
			std::uint64_t limit = ((ONE << 53) - 1) / power;
			for (std::uint64_t digits :
			     {limit - 1, limit, limit + 1})
				all.push_back(std::to_string(digits));
			std::uint64_t least = 1;
			for (int digits = 1; digits <= 18 - p;
			     digits++, least *= 10)
				if (digits >= 15 - p)
					for (std::uint64_t each :
					     {least, least * 10 - 1})
						all.push_back(
						    std::to_string(each));
			power *= 10;
		}
		for (const std::string &digits : all)
			for (const char *mark : {"e", "E+", "e0"})
				expectread(digits + mark + std::to_string(p));
		if (HasFatalFailure())
			return;
	}
}

// A text of each shape that a fast reader takes, n bytes long, where the
// shape fits in n with 16 integer digits at most, the most that it reads:
// digits alone, digits with a point and any number of decimals, digits
// with a power of ten, and each of these after a minus sign.
std::vector<std::string> shapes(std::size_t n)
{
	const std::string digits = "1234567890123456";
	const std::string decimals = "567890123456789012345678";
	std::vector<std::string> all;
	for (std::size_t sign = 0; sign <= 1; sign++) {
		if (n <= sign)
			continue;
		std::string minus(sign, '-');
		std::size_t rest = n - sign;
		if (rest <= digits.size())
			all.push_back(minus + digits.substr(0, rest));
		// Every number of decimals, the point first or last among
		// them.
		for (std::size_t places = 0; places + 1 <= rest; places++)
			if (rest - 1 - places <= digits.size())
				all.push_back(
				    minus +
				    digits.substr(0, rest - 1 - places) + "." +
				    decimals.substr(0, places));
		// A power of ten of one digit and of two.
		for (std::size_t power = 1; power <= 2; power++)
			if (rest >= power + 2 &&
			    rest - 1 - power <= digits.size())
				all.push_back(
				    minus + digits.substr(0, rest - 1 - power) +
				    "e" + digits.substr(1, power));
	}
	return all;
}

// Reads shape with each of its bytes, and the NUL after it, replaced by
// each of the other 255 values, and where runs is set, with every byte
// from there to its end replaced so.
void everybyte(const std::string &shape, bool runs, exactlines &seen)
{
	std::size_t n = shape.size();
	for (std::size_t at = 0; at <= n; at++)
		for (int byte = 0; byte < 256; byte++) {
			std::string one = shape + '\0';
			if (static_cast<unsigned char>(one[at]) == byte)
				continue;
			one[at] = static_cast<char>(byte);
			expectread(one.c_str(), seen);
			if (!runs)
				continue;
			std::string run = shape;
			run.replace(at, std::string::npos, n + 1 - at,
			            static_cast<char>(byte));
			expectread(run.c_str(), seen);
		}
}

// Every shape of every length up to 16 bytes, with every byte of it and
// every run of bytes to its end replaced: whatever the bytes, the line is
// strtod's (a NUL ends the text there). Wherever a word trick reads a
// byte, a byte that it misreads shows, alone among digits or where a
// misread run of them would pass for digits.
TEST(Bytes, EveryByteAtEveryPlace)
{
	exactlines seen;
	for (std::size_t n = 1; n <= 16; n++)
		for (const std::string &shape : shapes(n)) {
			expectread(shape);
			everybyte(shape, true, seen);
			if (HasFatalFailure())
				return;
		}
}

// Past 16 bytes only the decimals are read a word at a time: the eight
// after the point, to the eighth after 16 digits, the 25th byte, or the
// last seven bytes and the NUL. Every shape of 17 to 25 bytes with a
// point, each of its bytes replaced by each of the other 255 values.
TEST(Bytes, EveryByteAtEveryPlaceOfLongDecimals)
{
	exactlines seen;
	for (std::size_t n = 17; n <= 25; n++)
		for (const std::string &shape : shapes(n)) {
			if (shape.find('.') == std::string::npos ||
			    shape[0] == '-')
				continue;
			everybyte(shape, false, seen);
			if (HasFatalFailure())
				return;
		}
}

// Every text of up to most bytes over the characters that numbers are
// written with: digits, the point, the signs, the exponents' e, E and p,
// the x of hexadecimal and a blank.
void everytextupto(std::size_t most)
{
	const std::string alphabet = "0123456789.-+eExp ";
	exactlines seen;
	for (std::size_t n = 0; n <= most; n++) {
		std::vector<std::size_t> at(n, 0);
		std::string text(n, alphabet[0]);
		for (;;) {
			expectread(text, seen);
			if (::testing::Test::HasFatalFailure())
				return;
			// The next text, as the next number in base 18.
			std::size_t place = 0;
			for (; place < n; place++) {
				if (++at[place] < alphabet.size())
					break;
				at[place] = 0;
				text[place] = alphabet[0];
			}
			if (place == n)
				break;
			text[place] = alphabet[at[place]];
		}
	}
}

TEST(Texts, EveryTextOfUpToFiveBytes)
{
	everytextupto(5);
}

// About 36 million texts, a minute: run in CI on the native build alone
// (--gtest_also_run_disabled_tests).
TEST(Texts, DISABLED_EveryTextOfUpToSixBytes)
{
	everytextupto(6);
}

} // namespace
