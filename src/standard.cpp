#include "standard.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__cpp_lib_to_chars)

namespace {

bool decimaldigit(char c)
{
	return static_cast<unsigned char>(c) - unsigned{'0'} <= 9;
}

bool isdigitin(char c, bool hex)
{
	return decimaldigit(c) ||
	       (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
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
		if (decimaldigit(*exponent)) {
			while (decimaldigit(*exponent))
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

} // namespace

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

double standardnumber(const char *arg)
{
	return std::strtod(arg, nullptr);
}

#endif
