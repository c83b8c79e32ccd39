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

// For a number's digits and point, from text up to end: one more than
// the power of the base at which its first significant digit stands (3
// for 123, -2 for 0.001), and where the digits end.
struct leadingpower {
	std::int64_t lead;
	const char *end;
};

leadingpower significantpower(const char *text, const char *end, bool hex)
{
	leadingpower found = {0, text};
	bool point = false;
	bool significant = false;
	for (; found.end < end &&
	       (isdigitin(*found.end, hex) || *found.end == '.');
	     found.end++) {
		if (*found.end == '.') {
			point = true;
			continue;
		}
		significant |= *found.end != '0';
		// Integer digits from the first significant one raise the
		// power; zeros after the point before it lower it.
		if (significant && !point)
			found.lead++;
		else if (!significant && point)
			found.lead--;
	}
	return found;
}

// The exponent that follows a number's digits, from its mark at text up
// to end, 0 where there is none. No more than a few thousand powers can
// matter beside the digits, so its size is held at about 2^40.
std::int64_t exponentafter(const char *text, const char *end)
{
	if (text >= end)
		return 0;
	const char *next = text + 1;
	bool negative = *next == '-';
	if (*next == '-' || *next == '+')
		next++;
	std::int64_t exponent = 0;
	for (; next < end && exponent < INT64_C(1) << 40; next++)
		exponent = exponent * 10 + (*next - '0');
	return negative ? -exponent : exponent;
}

// For a number from_chars found out of range, from text to end: whether it
// is too large, rather than too small, for a double. Such a number lies
// far from 1, so the power of the base of its first significant digit and
// its exponent are enough to tell.
bool overflows(const char *text, const char *end, bool hex)
{
	leadingpower digits = significantpower(text, end, hex);
	std::int64_t power = hex ? 4 * digits.lead : digits.lead;
	return power + exponentafter(digits.end, end) > 0;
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
