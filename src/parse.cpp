#include "parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "binary.h"
#include "words.h"

namespace {

// The value of c as a digit: above 9 for any other character.
unsigned digitvalue(char c)
{
	return static_cast<unsigned char>(c) - unsigned{'0'};
}

bool decimaldigit(char c)
{
	return digitvalue(c) <= 9;
}

// Reads text that is nothing but digits[.digits], with a digit somewhere
// and nothing but zeros after the third decimal: sets whole to the number
// that its integer digits make and milli to its first three decimals as
// thousandths. False for any other text, and for more than 19 integer
// digits, which could make 2^64 or more.
[[gnu::always_inline]] inline bool
plaindecimal(const char *text, std::uint64_t &whole, unsigned &milli)
{
	constexpr std::ptrdiff_t MAXDIGITS = 19;
	// In locals, which the text cannot alias, not in the references.
	std::uint64_t integer = 0;
	const char *next = text;
	// Two digits a step where there are two: half the steps, each
	// waiting on the one before.
	for (;;) {
		unsigned first = digitvalue(next[0]);
		if (first > 9)
			break;
		unsigned second = digitvalue(next[1]);
		if (second > 9) {
			integer = integer * 10 + first;
			next++;
			break;
		}
		integer = integer * 100 + (first * 10 + second);
		next += 2;
	}
	if (next - text > MAXDIGITS)
		return false;
	bool seen = next != text;
	unsigned thousandths = 0;
	if (*next == '.') {
		next++;
		unsigned place = 1000;
		for (; decimaldigit(*next); next++) {
			seen = true;
			place /= 10;
			if (place > 0)
				thousandths += place * digitvalue(*next);
			else if (*next != '0')
				return false;
		}
	}
	whole = integer;
	milli = thousandths;
	return seen && *next == '\0';
}

// The thousandths that the last three bytes of a word of digits make.
unsigned lastthree(std::uint64_t text)
{
	std::uint64_t digits = (text >> 40) - (ZEROS >> 40);
	return static_cast<unsigned>(
	    (digits & 0xff) * 100 + (digits >> 8 & 0xff) * 10 + (digits >> 16));
}

#if defined(__cpp_lib_to_chars)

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

// What negativeplain found, returned whole: references to the caller's
// variables would keep them out of registers on the other texts' way too.
struct negativedigits {
	bool plain;
	std::uint64_t whole;
	unsigned milli;
};

// Reads arg, a minus sign and then plain digits (plaindecimal) below
// 2^42, which are then the count's own (see ARGtoWHOLEMILLI): sets plain
// where it is so. Kept out of line, where the other texts do not pay for
// it.
[[gnu::noinline]] negativedigits negativeplain(const char *arg)
{
	std::uint64_t whole = 0;
	unsigned milli = 0;
	bool plain = plaindecimal(arg + 1, whole, milli) &&
	             whole < std::uint64_t{1} << 42;
	return {plain, whole, milli};
}

} // namespace

reading ARGtoWHOLEMILLI(const char *arg, std::size_t length,
                        std::uint64_t &whole, unsigned &milli, double &value)
{
	std::uint64_t last = 0;
	bool own = false;
	if (length - 8 <= 12 && pointthree(arg, length - 4, whole, last)) {
		// 12 integer digits are below 10^12, and so below 2^42 (see
		// below): nothing rounds the text.
		own = arg[0] != '0';
		milli = lastthree(last);
		if (own && length <= 16)
			return reading::owntext;
	} else if (!plaindecimal(arg, whole, milli)) {
		if (__builtin_expect(arg[0] == '-', 0)) {
			negativedigits found = negativeplain(arg);
			if (found.plain) {
				whole = found.whole;
				milli = found.milli;
				return reading::negativeparts;
			}
		}
		value = standardnumber(arg);
		return reading::value;
	}
	// Below 2^42 seconds the doubles lie at most 2^-11 apart, so the one
	// nearest to a count of thousandths lies within 2^-12 of it, nearer
	// than the half thousandth at which %.3f would round it elsewhere; and
	// it lies in the same whole second, or is that second exactly. The
	// line of that double is then the line of the text's own digits.
	if (whole < std::uint64_t{1} << 42)
		return reading::parts;
	// From there on the double rounds the text, and may take it to
	// another whole second: up to 2^53 the double keeps its fraction.
	if (whole < std::uint64_t{1} << 53) {
		std::uint64_t textwhole = whole;
		nearestthousandths(whole, milli);
		return own && whole == textwhole ? reading::ownwhole
		                                 : reading::parts;
	}
	// Its bits give its whole seconds up to 2^63.
	std::uint64_t significand = 0;
	int exponent = 0;
	nearestbinary(whole, milli, significand, exponent);
	if (splitbinary(significand, exponent, whole, milli))
		return reading::parts;
	value = binaryvalue(significand, exponent);
	return reading::value;
}
