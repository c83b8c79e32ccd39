#include "parse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

// 2^53: every whole number up to here is a double.
constexpr std::uint64_t EXACTWHOLE = std::uint64_t{1} << 53;

// The powers of ten that are doubles exactly.
constexpr double TENS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int TENSMAX = 22;

// Reads text that is nothing but [-]digits[.digits], with at least one
// digit, whose digits make a whole number up to 2^53 and that has at most
// 22 decimals, into value. Both the digits and the power of ten are then
// doubles exactly, and one division, rounded once to nearest, gives the
// double nearest to the text, as strtod does. False for any other text.
bool plaindecimal(const char *text, double &value)
{
	const char *next = text[0] == '-' ? text + 1 : text;
	std::uint64_t digits = 0;
	int decimals = -1;
	bool seen = false;
	for (;; next++) {
		if (*next >= '0' && *next <= '9') {
			digits = digits * 10 + static_cast<std::uint64_t>(*next - '0');
			if (digits > EXACTWHOLE)
				return false;
			seen = true;
			if (decimals >= 0 && ++decimals > TENSMAX)
				return false;
		} else if (*next == '.' && decimals < 0) {
			decimals = 0;
		} else {
			break;
		}
	}
	if (*next != '\0' || !seen)
		return false;
	value = static_cast<double>(digits) / TENS[decimals < 0 ? 0 : decimals];
	if (text[0] == '-')
		value = -value;
	return true;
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
		// Integer digits from the first significant one raise the power;
		// zeros after the point before it lower it.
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
		// No more than a few thousand powers can matter beside the digits.
		for (; next < end && exponent < INT64_C(1) << 40; next++)
			exponent = exponent * 10 + (*next - '0');
		if (negative)
			exponent = -exponent;
	}
	return (hex ? 4 * lead : lead) + exponent > 0;
}

// Reads text, with its sign taken off, as strtod reads what follows the
// sign: a decimal number with an optional exponent, "0x" and a hexadecimal
// one with an optional binary exponent, or inf, infinity, nan and
// nan(chars) in any case. False for text that is none of these.
bool unsignednumber(const char *text, double &value)
{
	const char *end = text + std::strlen(text);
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

double ARGtoELAPSO(const char *arg)
{
	// The division above rounds once only where arithmetic is done at
	// double precision; x87 keeps more.
	double value = 0;
	if (FLT_EVAL_METHOD == 0 && plaindecimal(arg, value))
		return value;
	return standardnumber(arg);
}
