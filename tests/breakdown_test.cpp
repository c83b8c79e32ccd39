// The line for a count of seconds, against three references: the stepwise
// subtraction of whole days, hours and minutes; exact integer arithmetic
// on the count's significand, formatted by the C library's snprintf; and,
// for whole counts past 2^53, decimal arithmetic on the line itself.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "breakdown.h"
#include "reference.h"

namespace {

std::string lineof(double elapsoyear)
{
	char line[ELAPSOLINEMAX];
	std::size_t length = ELAPSOtoLINE(elapsoyear, line);
	return std::string(line, length);
}

// Counts of every kind: random bit patterns, random magnitudes, whole
// units and the few ulps around them, counts within half a thousandth of a
// whole unit, three-decimal counts, subnormals and zeros.
std::vector<double> generated(std::size_t each, std::uint64_t seed)
{
	std::mt19937_64 random(seed);
	std::uniform_real_distribution<double> unitfraction(0.0, 1.0);
	std::vector<double> counts;
	const double units[] = {60, 3600, 86400};

	for (std::size_t i = 0; i < each; i++)
		counts.push_back(frombits(random()));
	for (std::size_t i = 0; i < each; i++) {
		std::uniform_int_distribution<int> exponent(-1074, 1023);
		counts.push_back(
		    std::ldexp(1 + unitfraction(random), exponent(random)));
	}
	for (std::size_t i = 0; i < each; i++) {
		// Whole multiples of every size, the 32-bit day limit among
		// them.
		double unit = units[random() % 3];
		int bits = static_cast<int>(random() % 80);
		double whole =
		    std::ldexp(static_cast<double>(random() >> 11), bits - 53);
		double count = std::floor(whole) * unit;
		if (i % 17 == 0)
			count = (2147483647.0 +
			         static_cast<double>(random() % 5) - 2) *
			        86400;
		int ulps = static_cast<int>(random() % 9) - 4;
		for (; ulps < 0; ulps++)
			count = std::nextafter(count, 0.0);
		for (; ulps > 0; ulps--)
			count = std::nextafter(count, HUGE_VAL);
		counts.push_back(count);
	}
	for (std::size_t i = 0; i < each; i++) {
		double unit = units[random() % 3];
		double whole =
		    std::floor(std::ldexp(unitfraction(random),
		                          static_cast<int>(random() % 40))) *
		    unit;
		double offset = 0.0005 * unitfraction(random);
		counts.push_back(random() % 2 ? whole - offset
		                              : whole + offset);
	}
	for (std::size_t i = 0; i < each; i++)
		counts.push_back(
		    static_cast<double>(random() % 40000000000000) / 1000);
	for (std::size_t i = 0; i < each / 16; i++)
		counts.push_back(frombits(random() & 0x800fffffffffffff));
	counts.insert(counts.end(), {0.0, -0.0, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN,
	                             DBL_MAX, -DBL_MAX, HUGE_VAL, -HUGE_VAL,
	                             std::nan(""), -std::nan("")});
	return counts;
}

TEST(Line, EdgeCases)
{
	struct {
		double count;
		const char *line;
	} cases[] = {
	    {0, "               0.000 = 001:00:00:00.000\n"},
	    {61.5, "              61.500 = 001:00:01:01.500\n"},
	    {3600, "            3600.000 = 001:01:00:00.000\n"},
	    {86400, "           86400.000 = 002:00:00:00.000\n"},
	    {86399.999, "           86399.999 = 001:23:59:59.999\n"},
	    {90061.5, "           90061.500 = 002:01:01:01.500\n"},
	    // Rounded in the text alone: no carry from the seconds to the
	    // minutes.
	    {86400 - 0.0004, "           86400.000 = 001:23:59:60.000\n"},
	    {std::nextafter(86400.0, 0.0),
	     "           86400.000 = 001:23:59:60.000\n"},
	    {-5, "              -5.000 = 001:00:00:-5.000\n"},
	    {-0.0, "              -0.000 = 001:00:00:-0.000\n"},
	    {-59.9996, "             -60.000 = 001:00:00:-60.000\n"},
	    {DBL_TRUE_MIN, "               0.000 = 001:00:00:00.000\n"},
	    {86313599.5, "        86313599.500 = 999:23:59:59.500\n"},
	    {86313600, "        86313600.000 = 1000:00:00:00.000\n"},
	    {185542587187199.5,
	     " 185542587187199.500 = 2147483648:23:59:59.500\n"},
	    {185542587187200.0,
	     " 185542587187200.000 = 2147483649:00:00:00.000\n"},
	    // Either side of 2^53, where every double turns whole.
	    {9007199254740991.0,
	     "9007199254740991.000 = 104249991375:07:36:31.000\n"},
	    {9007199254740992.0,
	     "9007199254740992.000 = 104249991375:07:36:32.000\n"},
	    {9007199254740994.0,
	     "9007199254740994.000 = 104249991375:07:36:34.000\n"},
	    {std::nan(""), "                 nan = 001:00:00:   nan\n"},
	    {-std::nan(""), "                -nan = 001:00:00:  -nan\n"},
	    {HUGE_VAL, "                 inf = 001:00:00:   inf\n"},
	    {-HUGE_VAL, "                -inf = 001:00:00:  -inf\n"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(lineof(c.count), c.line) << "count " << c.count;
}

TEST(Line, MatchesStepwiseBreakdown)
{
	std::mt19937_64 random(20261222);
	std::uniform_real_distribution<double> days(-1.0, 1000.0);
	for (int i = 0; i < 20000; i++) {
		double count = days(random) * 86400;
		if (i % 2)
			count = std::round(count * 1000) / 1000;
		if (i % 5 == 0)
			count = std::nextafter(std::round(count / 60) * 60,
			                       i % 3 ? 0.0 : HUGE_VAL);
		ASSERT_EQ(lineof(count), stepwiseline(count))
		    << "count " << count;
	}
}

TEST(Line, MatchesExactIntegerBreakdown)
{
	for (double count : generated(200000, 1)) {
		ASSERT_EQ(lineof(count), exactline(count))
		    << "bits of count " << std::hexfloat << count;
	}
}

TEST(Line, WholeCountsGiveBackTheirDecimal)
{
	for (double count : generated(20000, 2)) {
		if (!std::isfinite(count) || count < TWOTO53)
			continue;
		ASSERT_EQ(wholemismatch(count, lineof(count)), "")
		    << lineof(count);
	}
	for (double count :
	     {DBL_MAX, std::ldexp(1.0, 1023), std::ldexp(1.0, 53)})
		EXPECT_EQ(wholemismatch(count, lineof(count)), "")
		    << lineof(count);
}

// The first and the last moment of day numbers either side of each power
// of ten, where the day field gains a digit and the way it is written
// changes (shapes_test.cpp reads them as text).
TEST(Line, DayNumbersOfEveryLength)
{
	for (std::uint64_t power = 10; power <= 10000000000000; power *= 10)
		for (std::uint64_t day : {power - 1, power, power + 1})
			for (std::uint64_t whole :
			     {(day - 1) * 86400, day * 86400 - 1}) {
				auto count = static_cast<double>(whole);
				EXPECT_EQ(lineof(count), exactline(count));
			}
}

// Whole counts past 2^63 whose whole days end in 32 or more one bits:
// adding the first day carries out of the lowest 32 bits of the day count.
// odd * 2^(32 + j) days at 86400 s are the midnight of day odd * 2^(32 + j)
// + 1; the double just below it, where that is less than a day below, is
// in day odd * 2^(32 + j), odd * 2^(32 + j) - 1 whole days.
TEST(Line, WideDayNumbersCarryThroughTheirLowBits)
{
	int tried = 0;
	for (double odd : {1.0, 3.0, 675.0, 12345.0})
		for (int j = 0; j < 32; j++) {
			double midnight = std::ldexp(86400 * odd, 32 + j);
			double count = std::nextafter(midnight, 0.0);
			if (count < std::ldexp(1.0, 63) ||
			    midnight - count >= 86400)
				continue;
			tried++;
			for (double each : {count, midnight}) {
				EXPECT_EQ(lineof(each), exactline(each))
				    << std::hexfloat << each;
				EXPECT_EQ(wholemismatch(each, lineof(each)), "")
				    << lineof(each);
			}
		}
	EXPECT_GE(tried, 12);
}

} // namespace
