#include "parse.h"
#include "format.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

// Texts of digits with at most three decimals, whose whole part is below
// 2^64: most arguments are of this form, and are read here in integer
// arithmetic, exactly, without strtod or from_chars.
constexpr std::uint64_t POWERS[] = {1, 10, 100, 1000};

// Reads text that is nothing but digits[.digits], with a digit somewhere
// and no more than three decimals but zeros: sets whole to the number of
// its integer digits, fraction to that of its decimals, and decimals to how
// many there are. False for any other text, and for more than 19 integer
// digits, which could make 2^64 or more.
bool plaindecimal(const char *text, std::uint64_t &whole,
                  std::uint64_t &fraction, int &decimals)
{
	constexpr std::ptrdiff_t MAXDIGITS = 19;
	// In locals, which the text cannot alias, not in the references.
	std::uint64_t integer = 0;
	const char *next = text;
	for (;; next++) {
		auto digit = static_cast<unsigned char>(*next - '0');
		if (digit > 9)
			break;
		integer = integer * 10 + digit;
	}
	if (next - text > MAXDIGITS)
		return false;
	bool seen = next != text;
	std::uint64_t part = 0;
	int count = 0;
	if (*next == '.') {
		for (next++;; next++) {
			auto digit = static_cast<unsigned char>(*next - '0');
			if (digit > 9)
				break;
			seen = true;
			if (count < 3) {
				part = part * 10 + digit;
				count++;
			} else if (digit != 0) {
				return false;
			}
		}
	}
	whole = integer;
	fraction = part;
	decimals = count;
	return seen && *next == '\0';
}

// 2^exponent, for -1022 <= exponent <= 1023, from its bits.
double power2(int exponent)
{
	auto bits = static_cast<std::uint64_t>(exponent + 1023) << 52;
	double value = 0;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

// The double nearest to whole + fraction / 10^decimals, ties to even, for
// whole of 1 or more and fraction below 10^decimals: its 53 bits are whole
// bits and fraction bits, and the rest of the fraction tells which way to
// round. Every step is in integers, and the double is made from 53 bits
// and a power of two, exactly, whatever precision the arithmetic keeps
// (x87).
double nearestquotient(std::uint64_t whole, std::uint64_t fraction,
                       int decimals)
{
	std::uint64_t divisor = POWERS[decimals];
	std::uint64_t rest = fraction;
	int length = bitlength(whole);
	if (length <= 53) {
		// shift fraction bits below the whole ones: rest << shift stays
		// below 1000 * 2^52.
		int shift = 53 - length;
		std::uint64_t scaled = rest << shift;
		std::uint64_t bits = whole << shift | scaled / divisor;
		std::uint64_t left = scaled % divisor;
		if (2 * left > divisor ||
		    (2 * left == divisor && (bits & 1) != 0))
			bits++;
		return static_cast<double>(bits) * power2(-shift);
	}
	int shift = length - 53;
	std::uint64_t bits = whole >> shift;
	std::uint64_t dropped = whole & ((std::uint64_t{1} << shift) - 1);
	std::uint64_t half = std::uint64_t{1} << (shift - 1);
	if (dropped > half ||
	    (dropped == half && (rest != 0 || (bits & 1) != 0)))
		bits++;
	return static_cast<double>(bits) * power2(shift);
}

#if defined(__cpp_lib_to_chars)

bool isdigitin(char c, bool hex)
{
	if (c >= '0' && c <= '9')
		return true;
	return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// For a number from_chars found out of range, from text to end: whether it
// is too large, rather than too small, for a double. Such a number lies
// far from 1, so the power of the base of its first significant digit and
// its exponent are enough to tell.
bool overflows(const char *text, const char *end, bool hex)
{
	std::int64_t lead = 0;
	bool point = false;
	bool significant = false;
	const char *next = text;
	for (; next < end && (isdigitin(*next, hex) || *next == '.'); next++) {
		if (*next == '.')
			point = true;
		else if (*next != '0')
			significant = true;
		// Integer digits from the first significant one raise the
		// power; zeros after the point before it lower it.
		if (*next != '.' && significant && !point)
			lead++;
		else if (*next == '0' && !significant && point)
			lead--;
	}
	std::int64_t exponent = 0;
	if (next < end) {
		next++;
		bool negative = *next == '-';
		if (*next == '-' || *next == '+')
			next++;
		// No more than a few thousand powers can matter beside the
		// digits.
		for (; next < end && exponent < INT64_C(1) << 40; next++)
			exponent = exponent * 10 + (*next - '0');
		if (negative)
			exponent = -exponent;
	}
	return (hex ? 4 * lead : lead) + exponent > 0;
}

// The end of the digits, the point and the exponent at the start of text,
// as strtod takes them: an exponent counts only with a digit. Null where
// text begins with no digit, as inf and nan do. from_chars is left to find
// no more than this: libstdc++ 12 takes "p+-1" for an exponent.
const char *numberend(const char *text, bool hex)
{
	const char *next = text;
	bool seen = false;
	for (; isdigitin(*next, hex); next++)
		seen = true;
	if (*next == '.')
		for (next++; isdigitin(*next, hex); next++)
			seen = true;
	if (!seen)
		return nullptr;
	if (*next == (hex ? 'p' : 'e') || *next == (hex ? 'P' : 'E')) {
		const char *exponent = next + 1;
		if (*exponent == '+' || *exponent == '-')
			exponent++;
		if (*exponent >= '0' && *exponent <= '9') {
			while (*exponent >= '0' && *exponent <= '9')
				exponent++;
			next = exponent;
		}
	}
	return next;
}

// Reads text, with its sign taken off, as strtod reads what follows the
// sign: a decimal number with an optional exponent, "0x" and a hexadecimal
// one with an optional binary exponent, or inf, infinity, nan and
// nan(chars) in any case. False for text that is none of these.
bool unsignednumber(const char *text, double &value)
{
	auto format = std::chars_format::general;
	const char *digits = text;
	// "0x" counts only where a hexadecimal digit follows, maybe after the
	// point; otherwise the number is the "0" before the "x".
	if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
	    (isdigitin(text[2], true) ||
	     (text[2] == '.' && isdigitin(text[3], true)))) {
		format = std::chars_format::hex;
		digits = text + 2;
	}
	// from_chars takes a minus sign of its own, where strtod takes one
	// sign only.
	if (*digits == '-')
		return false;
	const char *end = numberend(digits, format == std::chars_format::hex);
	if (end == nullptr)
		end = digits + std::strlen(digits);
	auto [stop, error] = std::from_chars(digits, end, value, format);
	if (error == std::errc::result_out_of_range) {
		bool hex = format == std::chars_format::hex;
		value = overflows(digits, stop, hex) ? HUGE_VAL : 0;
		return true;
	}
	return error == std::errc();
}

// strtod's reading of arg, done by from_chars wherever the library has
// it: a C library's strtod may round some texts wrongly (mingw-w64's does,
// between subnormals), and from_chars rounds every one correctly.
double standardnumber(const char *arg)
{
	const char *next = arg;
	while (*next == ' ' || (*next >= '\t' && *next <= '\r'))
		next++;
	bool negative = *next == '-';
	if (*next == '-' || *next == '+')
		next++;
	// Text that is no number gives 0, whatever sign it begins with.
	double value = 0;
	if (!unsignednumber(next, value))
		return 0;
	return negative ? -value : value;
}

#else

// Without from_chars for doubles the C library reads it.
double standardnumber(const char *arg)
{
	return std::strtod(arg, nullptr);
}

#endif

} // namespace

bool ARGtoWHOLEMILLI(const char *arg, std::uint64_t &whole, unsigned &milli,
                     double &value)
{
	std::uint64_t fraction = 0;
	int decimals = 0;
	if (!plaindecimal(arg, whole, fraction, decimals)) {
		value = standardnumber(arg);
		return false;
	}
	// Below 2^42 seconds the doubles lie at most 2^-11 apart, so the one
	// nearest to a count of thousandths lies within 2^-12 of it, nearer
	// than the half thousandth at which %.3f would round it elsewhere; and
	// it lies in the same whole second, or is that second exactly. The
	// line of that double is then the line of the text's own digits.
	if (whole < std::uint64_t{1} << 42) {
		milli = static_cast<unsigned>(fraction * POWERS[3 - decimals]);
		return true;
	}
	value = nearestquotient(whole, fraction, decimals);
	return false;
}

double ARGtoELAPSO(const char *arg)
{
	std::uint64_t whole = 0;
	std::uint64_t fraction = 0;
	int decimals = 0;
	if (plaindecimal(arg, whole, fraction, decimals) && whole >= 1)
		return nearestquotient(whole, fraction, decimals);
	return standardnumber(arg);
}
