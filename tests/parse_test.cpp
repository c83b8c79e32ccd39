// Arguments read by the program, against the C standard's strtod: the C
// library's own, corrected in exact arithmetic where it rounds wrongly.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "breakdown.h"
#include "parse.h"
#include "reading.h"
#include "reference.h"

namespace {

TEST(Argument, ReadsLikeStrtodOnEveryForm)
{
	const char *texts[] = {
	    "",
	    "0",
	    "-0",
	    "00000",
	    "0.",
	    ".0",
	    ".",
	    "-",
	    "-.",
	    "+",
	    "..5",
	    "1..5",
	    "1.5.5",
	    "61.5",
	    "-5",
	    "+7",
	    // Every blank that isspace takes in the C locale, and the bytes
	    // beside them, which are no blanks.
	    " 12",
	    "\t5",
	    "\n-3",
	    "\v7",
	    "\f7",
	    "\r7",
	    " \t\n\v\f\r-7.5",
	    // Octal escapes, three digits each, then a 7: backspace, shift
	    // out, unit separator, delete, no-break space and next line.
	    "\0107",
	    "\0167",
	    "\0377",
	    "\1777",
	    "\2407",
	    "\2057",
	    "2e2",
	    "2E+2",
	    "1e",
	    "1e+",
	    "5e-",
	    "1e-3x",
	    "12abc",
	    "1,5",
	    "0x10",
	    "0X1P3",
	    "0x1p-1074",
	    "-0x.8",
	    "0x",
	    "0x.",
	    "0x.p1",
	    "0x12ep4",
	    "0X1.Ep1",
	    // A fraction whose first digit is a letter.
	    "0x.a",
	    "0x.Cp4",
	    "-0X.fP-1",
	    "0xe",
	    "0x-1",
	    "0xinf",
	    "+-5",
	    "-+5",
	    "0x1p+-1",
	    "0x1p-",
	    "1e+-1",
	    "0x1.8p",
	    "inf",
	    "-INF",
	    "Infinity",
	    "infx",
	    "nan",
	    "-nan",
	    "NaN(123)",
	    "nan(",
	    "1e400",
	    "-1e400",
	    "1e-400",
	    "-1e-400",
	    "4.9e-324",
	    "2.4703282292062327e-324",
	    "2.4703282292062328e-324",
	    "1.7976931348623157e308",
	    "1.7976931348623158e308",
	    "1.797693134862315808e308",
	    "9007199254740993",
	    "9007199254740993.0000000000000000001",
	    "0.1",
	    "0.3",
	    "31535999.9996",
	    "123456789.123",
	    "1e23",
	    "8.98846567431158e307",
	    "2.2250738585072011e-308",
	    "2.2250738585072012e-308",
	    // Either side of the limits of the division: 2^53 in the digits,
	    // 22 decimals.
	    "9007199254740992",
	    "-9007199254740991",
	    "9007199254740992.5",
	    "900719925474099.25",
	    "0.0000000000000000000001",
	    "0.00000000000000000000001",
	    "61.500000000000000000000",
	    "1.0000000000000000000000",
	    "0000000000000000000000000000061.5",
	    "5.",
	    "-.5",
	    "4503599627370497.5",
	    "0.000000000000000000000000000000000001",
	    // Long digit strings, past what the division takes: 17 to 20
	    // digits, and ties among them.
	    "9999999999999999999",
	    "10000000000000000000",
	    "18446744073709551615",
	    "9007199254740993.5",
	    "185542587100799.999",
	    "1125899906842624.125",
	    "1125899906842625.375",
	    "4503599627370495.75",
	    "9007199254740991.5",
	    "9007199254740992.50",
	    "9007199.254740993",
	    "9007199254.740993",
	    "9007199254.7409935",
	    "90071992.54740993",
	    "0000000000000000000000000009007199254740993.0",
	    // Digits and a power of ten, and what is no such thing.
	    "17e3",
	    "1E15",
	    "9e15",
	    "1e16",
	    "9007199254740991e0",
	    "9007199254740992e0",
	    "9007199254740993e0",
	    "900719925474099e1",
	    "900719925474100e1",
	    "5e+2",
	    "5e+",
	    "5e-2",
	    "5e",
	    "5ex",
	    "5e2x",
	    "5e+2x",
	    "05e2",
	    "0e0",
	    "0e4",
	    "0E+7",
	    "1e015",
	    "1e+015",
	    "-5e3",
	    "1.5e3",
	    "5.e3",
	    // More than three decimals, at and beside a half thousandth and
	    // the next whole second, and either side of 2^34.
	    "59.9995",
	    "59.99950000001",
	    "59.99949999999",
	    "59.999499",
	    "59.9994999",
	    "59.9995001",
	    "0.0625",
	    "0.0005",
	    "0.00049999999999",
	    "86399.9999995",
	    "86399.9999994999",
	    "86399.99999949999",
	    "86399.99999999999999",
	    "8589934591.9999",
	    "8589934591.99999999",
	    "8589934592.1234",
	    "17179869183.9999995",
	    "17179869183.99949999",
	    "17179869184.1234",
	    "-59.9995",
	    "-0.0004999",
	    "-1.99999999",
	    "-1.999999999999",
	    "12345678.1234567890123456789",
	    "1.2345a",
	    "1.23456789a",
	    "1.2345678901234a",
	    // Signs and digits of every length about the words.
	    "-1",
	    "-12",
	    "-123",
	    "-1234567",
	    "-12345678",
	    "-123456789012345",
	    "-1234567890123456",
	    "1234567890123456",
	    "12345678901234567",
	    "9999999999999999",
	    "-0.5",
	    "-00.5",
	    "00",
	    "-0.",
	    "7.",
	    "7.1",
	    "7.12",
	    "7.123",
	    "7.1234",
	    // Plain digits with at most three decimals, either side of each
	    // length that they are read by, with a zero in front or none.
	    "0.000",
	    "86400",
	    "86399.999",
	    ".5",
	    "0000.0010",
	    "4398046511103.999",
	    "4398046511104",
	    "4398046511104.999",
	    "9223372036854774784.999",
	    "9223372036854775295.999",
	    "9223372036854775296",
	    "9999999999999999999.999",
	    "31535999.9995000",
	    "999.999",
	    "1000.000",
	    "0999.999",
	    "01000.000",
	    "99999999.999",
	    "100000000.000",
	    "999999999999.999",
	    "1000000000000.000",
	    "0100000000000.000",
	    "4398046511104.000",
	    "04398046511104.000",
	    "9007199254740991.999",
	    "9007199254740992.000",
	    "9999999999999999.999",
	    "10000000000000000.000",
	};
	for (const char *text : texts)
		expectread(text);
}

// Each generator below writes 100,000 texts of one kind and checks the
// reader on every one.
constexpr int GENERATED = 100000;

// Any double, by its bits, as the shortest-but-one text that gives it.
TEST(Generated, EveryDoubleByItsBits)
{
	std::mt19937_64 random(5);
	char text[64];
	for (int i = 0; i < GENERATED && !HasFatalFailure(); i++) {
		std::snprintf(text, sizeof text, "%.17g", frombits(random()));
		expectread(text);
	}
}

// Doubles of every magnitude with 0 to 24 decimals and an exponent.
TEST(Generated, ExponentForms)
{
	std::mt19937_64 random(6);
	std::uniform_int_distribution<int> exponent(-1074, 1023);
	std::uniform_real_distribution<double> unit(1.0, 2.0);
	char text[64];
	for (int i = 0; i < GENERATED && !HasFatalFailure(); i++) {
		std::snprintf(text, sizeof text, "%.*e",
		              static_cast<int>(random() % 25),
		              std::ldexp(unit(random), exponent(random)));
		expectread(text);
	}
}

// Counts past 2^43 with up to six decimals, and halves, quarters, eighths
// and sixteenths above 2^49: ties, where the doubles there are farther
// apart.
TEST(Generated, LargeCountsAndTies)
{
	std::mt19937_64 random(8);
	char text[64];
	for (int i = 0; i < GENERATED && !HasFatalFailure(); i++) {
		std::uint64_t whole = (std::uint64_t{1} << 43) +
		                      random() % (std::uint64_t{1} << 53);
		std::snprintf(
		    text, sizeof text, "%llu.%0*llu",
		    static_cast<unsigned long long>(whole >> 1),
		    static_cast<int>(1 + random() % 6),
		    static_cast<unsigned long long>(random() % 1000000));
		expectread(text);
		std::uint64_t above =
		    (std::uint64_t{1} << 49) + whole % (std::uint64_t{1} << 52);
		std::snprintf(text, sizeof text, "%llu.%04u",
		              static_cast<unsigned long long>(above),
		              static_cast<unsigned>(random() % 16 * 625));
		expectread(text);
	}
}

// Random digits, 1 to 40, with a point anywhere, an exponent or none, and
// a sign or none.
TEST(Generated, DigitsWithAPointAnywhere)
{
	std::mt19937_64 random(10);
	for (int i = 0; i < GENERATED && !HasFatalFailure(); i++) {
		std::string digits(static_cast<std::size_t>(1 + random() % 40),
		                   '0');
		for (char &digit : digits)
			digit = static_cast<char>('0' + random() % 10);
		digits.insert(
		    static_cast<std::size_t>(random() % (digits.size() + 1)),
		    ".");
		if (random() % 2)
			digits +=
			    "e" + std::to_string(
			              static_cast<int>(random() % 700) - 350);
		expectread(random() % 2 ? digits : "-" + digits);
	}
}

// Hexadecimal numbers of 1 to 24 digits, the point anywhere or nowhere, in
// either case, with a binary exponent that takes them from past the
// largest double to below the least: their roundings to 53 bits, and to
// fewer among the subnormals, where a C library may go wrong (glibc 2.36
// reads 0x8796093022208.cp-1074 one unit low).
TEST(Generated, HexadecimalNumbers)
{
	std::mt19937_64 random(12);
	const char digits[] = "0123456789abcdefABCDEF";
	for (int i = 0; i < GENERATED && !HasFatalFailure(); i++) {
		std::string text = "0x";
		auto count = static_cast<std::size_t>(1 + random() % 24);
		for (std::size_t d = 0; d < count; d++)
			text += digits[random() % 22];
		if (random() % 2)
			text.insert(2 + static_cast<std::size_t>(random() %
			                                         (count + 1)),
			            ".");
		int scale = static_cast<int>(random() % 2300) - 1150;
		text += (random() % 2 ? "p" : "P") + std::to_string(scale);
		expectread(random() % 2 ? text : "-" + text);
	}
	expectread("0x8796093022208.cp-1074");
}

// Just at, above and below the midpoint of two neighbouring doubles,
// written out in full: the hardest text to round.
TEST(Generated, Midpoints)
{
	std::mt19937_64 random(11);
	std::uniform_int_distribution<int> exponent(-1074, 1023);
	std::uniform_real_distribution<double> unit(1.0, 2.0);
	for (int i = 0; i < GENERATED && !HasFatalFailure(); i++) {
		double low = std::ldexp(unit(random), exponent(random));
		std::string at = midpointtext(low);
		std::size_t e = at.find('e');
		std::size_t last = e - 1;
		expectread(at);
		expectread(at.substr(0, e) + "1" + at.substr(e));
		std::string below = at;
		below[last] = static_cast<char>(below[last] - 1);
		expectread(below.substr(0, e) + "9999" + below.substr(e));
	}
}

// Counts below 2^36 written with more than three decimals: the text's
// own rounding gives the line, but for texts within a hair of a half
// thousandth or of the next whole second, where the double decides. The
// texts at, just above and just below the midpoints of the doubles about
// each half thousandth and each whole second are those hairs, and their
// doubles fall either side; random decimals of every length beside them.
TEST(Argument, ReadsManyDecimalsLikeStrtod)
{
	std::mt19937_64 random(9);
	for (int i = 0; i < 30000; i++) {
		int bits = static_cast<int>(random() % 37);
		std::uint64_t whole =
		    bits == 0 ? 0
		              : (std::uint64_t{1} << (bits - 1)) +
		                    random() % (std::uint64_t{1} << (bits - 1));
		auto milli = static_cast<unsigned>(random() % 1000);
		std::string count = thousandthstext(whole, milli);
		for (const std::string &text : hairtexts(whole, milli)) {
			expectread(text);
			expectread("-" + text);
		}
		for (int places = 1; places <= 20; places++)
			count += static_cast<char>('0' + random() % 10);
		for (std::size_t end = count.find('.') + 4; end <= count.size();
		     end++)
			expectread(count.substr(0, end));
		if (HasFatalFailure())
			return;
	}
}

// Plain digits with at most three decimals, of every length up to 20
// digits: the texts that are read in integer arithmetic.
std::string plaintext(std::mt19937_64 &random)
{
	std::uint64_t digits = random() >> (random() % 64);
	int decimals = static_cast<int>(random() % 4);
	switch (random() % 4) {
	case 0:
		// A tie: a whole part past 2^53 with a half ulp below its last
		// kept bit, or a half second just past 2^52.
		digits = (std::uint64_t{1} << 63 | random()) >> (random() % 11);
		digits |= digits >> 1 & ~(digits >> 2);
		decimals = 0;
		break;
	case 1:
		digits = ((std::uint64_t{1} << 52) +
		          random() % (std::uint64_t{1} << 52)) *
		             10 +
		         5;
		decimals = 1;
		break;
	default:
		break;
	}
	std::string text = std::to_string(digits);
	if (decimals > 0) {
		if (text.size() <= static_cast<std::size_t>(decimals))
			text.insert(0,
			            static_cast<std::size_t>(decimals) + 1 -
			                text.size(),
			            '0');
		text.insert(text.size() - static_cast<std::size_t>(decimals),
		            ".");
	}
	if (random() % 8 == 0)
		text += "000";
	return text;
}

// Numbers whose digits alone would leave a double's range, and exponents
// that pull them back in or push them further out: whether a number out of
// range is too large or too small takes both, and hexadecimal digits count
// four bits each.
TEST(Argument, ReadsLikeStrtodAtTheEdgesOfTheRange)
{
	const std::string zeros(400, '0');
	const std::string texts[] = {
	    // 16^400 * 2^-500 = 2^1100, and 16^-401 * 2^500 = 2^-1104: the
	    // exponent pulls back, but not far enough.
	    "0x1" + zeros + "p-500",
	    "-0x1" + zeros + "p-500",
	    "0x0." + zeros + "1p+500",
	    "-0x0." + zeros + "1p+500",
	    "0x1" + zeros + "p-1700",
	    "0x0." + zeros + "1p+1700",
	    // Just inside and just outside: 2^1023 and 2^1024, 2^-1072 and
	    // 2^-1076.
	    "0x1" + zeros.substr(0, 255) + "p+3",
	    "0x1" + zeros.substr(0, 255) + "p+4",
	    "0x1" + zeros.substr(0, 255) + ".8p+3",
	    "0x0." + zeros.substr(0, 267) + "1",
	    "0x0." + zeros.substr(0, 268) + "1",
	    "0x0." + zeros.substr(0, 268) + "3",
	    // Hexadecimal digits past a double's 53 bits, which strtod rounds:
	    // ties to even both ways and a hair above one, among the normal
	    // doubles, the subnormals and at the top of the range.
	    "0x1.00000000000008p0",
	    "0x1.00000000000018p0",
	    "-0x1.000000000000080000001p0",
	    "0x1.8p-1074",
	    "0x1p-1075",
	    "0x1.0000000000001p-1075",
	    "0x0.00000000000018p-1022",
	    "0x1.fffffffffffff8p1023",
	    "0x1.fffffffffffff7ffp1023",
	    // 10^500 * 10^-100 and 10^-501 * 10^100, with long and zero-led
	    // exponents: decimals that the exponent pulls back, but not into
	    // the range.
	    "1" + zeros + zeros.substr(0, 100) + "e-100",
	    "-1" + zeros + zeros.substr(0, 100) + "E-0100",
	    "0." + zeros + zeros.substr(0, 100) + "1e100",
	    "-0." + zeros + zeros.substr(0, 100) + "1e+000100",
	    "1" + zeros + zeros.substr(0, 100) + "e-00000000000000000000100",
	    // 10^400 * 10^-100, 10^-401 * 10^50 and their neighbours in range.
	    "1" + zeros + "e-100",
	    "-1" + zeros + "e-100",
	    "0." + zeros + "1e+50",
	    "1" + zeros + "e-392",
	    "0." + zeros + "1e+100",
	    "9" + zeros + ".5e-91",
	    "1" + zeros,
	    "0." + zeros + "1",
	    // Exponents past any integer type.
	    "1e99999999999999999999",
	    "1e-99999999999999999999",
	    "1" + zeros + "e-99999999999999999999",
	    "0x1p99999999999999999999",
	    "0x1p-99999999999999999999",
	    "0x0." + zeros + "1p+99999999999999999999",
	};
	for (const std::string &text : texts)
		expectread(text);
}

// Out of range, whether a number is too large or too small is told from
// the place of its first significant digit and its exponent. Digits after
// that digit, hundreds of them past the point, move neither; more than a
// thousand zeros or digits in front of it, beside powers of ten far past
// 2^10, each move it by their full count.
TEST(Argument, TellsTooLargeFromTooSmallPastLongDigitsAndPowers)
{
	const std::string zeros(1500, '0');
	const std::string sevens(900, '7');
	const std::string effs(900, 'f');
	const std::string texts[] = {
	    // 10^-400 and 10^-350, however many decimals follow the first
	    // significant digit.
	    "1." + sevens + "e-400",
	    "-1." + sevens + "e-400",
	    "0." + zeros.substr(0, 50) + sevens + "e-300",
	    "0x1." + effs + "p-1200",
	    "0x0.0" + effs + "p-1100",
	    // 10^401, 10^-399, 10^-400 and 10^400, and past them with a power
	    // of five digits.
	    "1" + zeros + "e-1100",
	    "1" + zeros + "e-1900",
	    "0." + zeros + "1e+1100",
	    "0." + zeros + "1e+1900",
	    "1" + zeros + "e-11000",
	    "-1" + zeros + "e-11000",
	    "0." + zeros + "1e11000",
	    "0x1" + zeros + "p-12000",
	    "0x0." + zeros + "1p+12000",
	};
	for (const std::string &text : texts)
		expectread(text);
}

TEST(Argument, ReadsPlainDecimalsLikeStrtod)
{
	std::mt19937_64 random(6);
	for (int i = 0; i < 300000; i++) {
		std::string text = plaintext(random);
		expectread(text);
		// A negative count is its own digits, with the sign in both
		// fields.
		expectread("-" + text);
		if (HasFatalFailure())
			return;
	}
	random.seed(7);
	for (int i = 0; i < 300000; i++) {
		expectread(plaintext(random));
		std::uint64_t whole = random() >> (1 + random() % 63);
		expectread(thousandthstext(
		    whole, static_cast<unsigned>(random() % 1000)));
		if (HasFatalFailure())
			return;
	}
}

// Every three decimals of counts at each binary scale, from one bit to 53
// and past: the doubles from 2^42 up round them, to every fraction that a
// double can hold there, and ties among them.
TEST(Argument, ReadsEveryThousandthAtEveryScale)
{
	std::mt19937_64 random(8);
	for (int bits = 1; bits <= 55; bits++) {
		std::uint64_t low = std::uint64_t{1} << (bits - 1);
		for (std::uint64_t whole :
		     {low, low + random() % low, 2 * low - 1}) {
			for (unsigned milli = 0; milli < 1000; milli++) {
				std::string text =
				    thousandthstext(whole, milli);
				expectread(text);
			}
			if (HasFatalFailure())
				return;
		}
	}
}

// Every second of a day, on days from 1 to 400, each with its own
// thousandths: every time of day and every short day number that the line
// takes from its tables.
TEST(Argument, ReadsEverySecondOfTheDay)
{
	for (unsigned second = 0; second < 86400; second++) {
		expectread(thousandthstext(second + 86400ull * (second % 400),
		                           second % 1000));
		if (HasFatalFailure())
			return;
	}
}

// The first and the last second of every day up to 10^8 seconds, the
// counts of 7 and 8 digits among them: where a division into days that
// is off by any part of a second shows.
TEST(Argument, ReadsBothEndsOfEveryDay)
{
	for (std::uint64_t day = 0; day * 86400 < 100000000; day++)
		for (std::uint64_t whole : {day * 86400, day * 86400 + 86399}) {
			expectread(thousandthstext(
			    whole, static_cast<unsigned>(day % 1000)));
			if (HasFatalFailure())
				return;
		}
}

// The product of a and b, as its high and low 64 bits.
struct product {
	std::uint64_t high;
	std::uint64_t low;
};

product multiply(std::uint64_t a, std::uint64_t b)
{
	constexpr std::uint64_t LOW32 = 0xffffffff;
	std::uint64_t lowlow = (a & LOW32) * (b & LOW32);
	std::uint64_t highlow = (a >> 32) * (b & LOW32);
	std::uint64_t lowhigh = (a & LOW32) * (b >> 32);
	std::uint64_t middle =
	    (lowlow >> 32) + (highlow & LOW32) + (lowhigh & LOW32);
	return {(a >> 32) * (b >> 32) + (highlow >> 32) + (lowhigh >> 32) +
	            (middle >> 32),
	        (middle << 32) | (lowlow & LOW32)};
}

// Whether digits * 10^power, whose significand digits * 5^power has 65 to
// 117 bits, gives another double when rounded twice, to 64 bits and then
// to 53 (as x87 rounds a product of two doubles), than when rounded once:
// where its bits below the 53rd lie one unit of the 64th from a half, the
// first rounding makes a tie of them that the second takes to even.
bool roundstwicewrong(std::uint64_t digits, std::uint64_t fivepower)
{
	product exact = multiply(digits, fivepower);
	if (exact.high == 0)
		return false;
	int extra = 64 - __builtin_clzll(exact.high); // bits beyond 64
	// The bits below the 53rd, 11 + extra of them, with the kept bits'
	// lowest.
	int below = 11 + extra;
	std::uint64_t rest = exact.low & ((std::uint64_t{1} << below) - 1);
	std::uint64_t half = std::uint64_t{1} << (below - 1);
	std::uint64_t unit = std::uint64_t{1} << extra;
	bool odd = ((exact.low >> below) & 1) != 0;
	if (rest == half || rest + unit / 2 < half || rest > half + unit / 2)
		return false;
	// A tie to even goes up from an odd significand; the true rounding
	// goes up from above the half.
	return odd != (rest > half);
}

// Digits and a power of ten, from 10^16 to 10^22, that a reader which
// multiplies two doubles in x87's precision reads one unit off, such as
// 7605865E18, and the same numbers written out in full: the line is that
// of the double nearest the text.
TEST(Argument, ReadsPowersOfTenThatRoundingTwiceWouldMiss)
{
	std::uint64_t fivepower = 152587890625; // 5^16
	int found = 0;
	for (int power = 16; power <= 22; power++, fivepower *= 5)
		for (std::uint64_t digits = 1; digits < 20000000; digits += 7)
			if (roundstwicewrong(digits, fivepower)) {
				expectread(std::to_string(digits) + "E" +
				           std::to_string(power));
				expectread(
				    std::to_string(digits) +
				    std::string(static_cast<std::size_t>(power),
				                '0'));
				found++;
				if (HasFatalFailure())
					return;
			}
	expectread("7605865E18");
	EXPECT_GT(found, 100);
}

} // namespace
