// The fields written without printf, against snprintf itself.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "format.h"
#include "reference.h"

namespace {

// Room for any field: the largest double has 309 digits.
constexpr std::size_t FIELDMAX = 400;

// The total field of value, as the line writes it.
void expectfields(double value)
{
	char text[FIELDMAX];
	ASSERT_EQ(std::string(text, fixed3(text, value)),
	          printffixed3(value, 20, false))
	    << std::hexfloat << value;
}

TEST(Fixed3, MatchesPrintfOnChosenValues)
{
	const double values[] = {
	    0.0,
	    -0.0,
	    0.0005,
	    -0.0005,
	    0.0004999,
	    0.0625,
	    0.1875,
	    -0.0625,
	    1.0005,
	    2.5e-4,
	    // Ties at the third decimal, rounded to even: odd multiples of
	    // 1/16.
	    1.0625,
	    2.0625,
	    3.3125,
	    1e6 + 0.0625,
	    4503599627370495.5,
	    2251799813685247.75,
	    0.9995,
	    0.99951,
	    9.9995,
	    59.9995,
	    59.99951,
	    99.9995,
	    999999.9995,
	    // Either side of 2^63, where the integer path ends, and of 2^53 and
	    // 2^64.
	    9223372036854774784.0,
	    9223372036854775808.0,
	    9223372036854777856.0,
	    9007199254740992.0,
	    9007199254740993.0,
	    18446744073709551616.0,
	    DBL_MIN,
	    DBL_TRUE_MIN,
	    -DBL_TRUE_MIN,
	    DBL_MAX,
	    -DBL_MAX,
	    1e22,
	    1e23,
	    -1e300,
	    HUGE_VAL,
	    -HUGE_VAL,
	    std::nan(""),
	    -std::nan(""),
	    12345678.123,
	    -12345678.123,
	    31535999.9996,
	    -5,
	    -59.9996,
	    123456789012.345,
	};
	for (double value : values)
		expectfields(value);
}

TEST(Fixed3, MatchesPrintfOnGeneratedValues)
{
	std::mt19937_64 random(3);
	std::uniform_int_distribution<int> exponent(-1074, 1023);
	std::uniform_real_distribution<double> unit(1.0, 2.0);
	for (int i = 0; i < 300000; i++) {
		expectfields(frombits(random()));
		expectfields(std::ldexp(unit(random), exponent(random)));
		// Values near the rounding boundaries: k / 2000 and odd
		// multiples of 1/16 at every size, and three-decimal counts.
		double boundary =
		    static_cast<double>(random() >> (11 + random() % 50)) /
		    2000;
		expectfields(
		    std::nextafter(boundary, (i & 1) ? 0.0 : HUGE_VAL));
		expectfields(static_cast<double>(
		                 (random() >> (12 + random() % 52)) | 1) /
		             16);
		expectfields(static_cast<double>(random() % 100000000000000) /
		             1000);
		if (HasFatalFailure())
			return;
	}
}

// Whole numbers at every power of ten and either side of it, where the
// writers change from one word of digits to two or to a division: 10^8 - 1,
// 10^8, 10^16 and their neighbours above all; then 100,000 drawn from
// random of every bit length.
std::vector<std::uint64_t> wholes(std::mt19937_64 &random)
{
	std::vector<std::uint64_t> values = {UINT64_MAX, UINT64_MAX - 1,
	                                     std::uint64_t{1} << 63};
	for (std::uint64_t power = 1;; power *= 10) {
		for (std::uint64_t near : {power - 1, power, power + 1})
			values.push_back(near);
		if (power > UINT64_MAX / 10)
			break;
	}
	for (int i = 0; i < 100000; i++)
		values.push_back(random() >> (random() % 64));
	return values;
}

// The fixed-point field that negative counts take, and the large ones,
// at every power of ten and either side of it, negative and positive:
// where the text grows by a digit.
TEST(Fixed3, MatchesPrintfAtEveryPowerOfTen)
{
	std::mt19937_64 random(6);
	for (std::uint64_t value : wholes(random)) {
		auto whole = static_cast<double>(value);
		expectfields(whole);
		expectfields(-whole);
		expectfields(-whole - 0.5);
	}
}

TEST(DayField, MatchesPrintf)
{
	std::mt19937_64 random(4);
	for (std::uint64_t value : wholes(random)) {
		// Shorter day numbers come from the line's own table.
		if (value < 1000)
			continue;
		// Room for the NUL bytes that it may store past the end.
		char text[40];
		char want[32];
		std::string got(text, longdayfield(text, value));
		int length =
		    std::snprintf(want, sizeof want, "%03llu",
		                  static_cast<unsigned long long>(value));
		ASSERT_EQ(got,
		          std::string(want, static_cast<std::size_t>(length)))
		    << value;
	}
}

// The total field of whole seconds and thousandths is their decimal text,
// right-aligned in 20 columns.
TEST(Total3, MatchesPrintf)
{
	std::mt19937_64 random(5);
	for (std::uint64_t value : wholes(random)) {
		if (value == UINT64_MAX)
			continue;
		for (unsigned milli :
		     {0u, 1u, 500u, 999u,
		      static_cast<unsigned>(random() % 1000)}) {
			char text[40];
			char want[40];
			std::string got(text, total3(text, value, milli));
			int length = std::snprintf(
			    want, sizeof want, "%16llu.%03u",
			    static_cast<unsigned long long>(value), milli);
			ASSERT_EQ(
			    got,
			    std::string(want, static_cast<std::size_t>(length)))
			    << value << " and " << milli << " thousandths";
		}
	}
}

} // namespace
