#include "standard.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "binary.h"

// fast_float's fast path multiplies two doubles, which x87 rounds to 64
// bits and then again to 53, one unit off for some texts; glibc's strtod
// is exact there for decimal texts.
#if FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1
#define ELAPSO_FAST_FLOAT 1
#include <system_error>

#include <fast_float/fast_float.h>
#endif

namespace {

bool blank(char c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of c as a hexadecimal digit: above 15 for any other character.
unsigned hexvalue(char c)
{
	auto byte = static_cast<unsigned char>(c);
	if (byte - unsigned{'0'} <= 9)
		return byte - unsigned{'0'};
	unsigned lower = byte | 0x20;
	return lower - unsigned{'a'} <= 5 ? lower - unsigned{'a'} + 10 : 16;
}

// Whether text, after the sign, is a hexadecimal number: "0x" counts only
// where a digit follows, maybe after the point; otherwise the number is
// the "0" in front of the "x".
bool hexadecimal(const char *text)
{
	return text[0] == '0' && (text[1] | 0x20) == 'x' &&
	       (hexvalue(text[2]) <= 15 ||
	        (text[2] == '.' && hexvalue(text[3]) <= 15));
}

// A hexadecimal number's digits, read to the first character that cannot
// continue them: its first 16 significant digits, whether any digit after
// them is not 0, the power of two of the last kept digit's place, and
// where the digits end.
struct hexdigits {
	std::uint64_t significand;
	bool sticky;
	std::int64_t exponent;
	const char *end;
};

hexdigits readhexdigits(const char *text)
{
	hexdigits found = {0, false, 0, text};
	bool point = false;
	int kept = 0;
	for (;; found.end++) {
		if (*found.end == '.' && !point) {
			point = true;
			continue;
		}
		unsigned digit = hexvalue(*found.end);
		if (digit > 15)
			return found;
		// 16 digits fill 64 bits; the zeros in front of the first other
		// digit take none.
		if (kept < 16) {
			found.significand = found.significand << 4 | digit;
			kept += found.significand != 0;
			found.exponent -= point ? 4 : 0;
		} else {
			found.sticky |= digit != 0;
			found.exponent += point ? 0 : 4;
		}
	}
}

// The binary exponent at text, after a hexadecimal number's digits: p or P,
// a sign, decimal digits; 0 where there is none, a p without a digit
// being no part of the number. Its size is held at 2^40: the digits of
// any text move the power by far less.
std::int64_t binaryexponent(const char *text)
{
	if ((*text | 0x20) != 'p')
		return 0;
	text++;
	bool negative = *text == '-';
	if (*text == '-' || *text == '+')
		text++;
	std::int64_t exponent = 0;
	for (; static_cast<unsigned char>(*text) - unsigned{'0'} <= 9; text++)
		if (exponent < INT64_C(1) << 40)
			exponent = exponent * 10 + (*text - '0');
	return negative ? -exponent : exponent;
}

// The double nearest significand * 2^exponent, which sticky makes a hair
// larger: ties to even, as strtod rounds, and infinity past the largest.
double nearestdouble(std::uint64_t significand, bool sticky,
                     std::int64_t exponent)
{
	if (significand == 0)
		return 0;
	// The leading bit moved to bit 63, at the power of two top.
	int shift = 64 - bitlength(significand);
	significand <<= shift;
	std::int64_t top = exponent - shift + 63;
	if (top > 1023)
		return HUGE_VAL;
	// A normal double keeps 53 bits, so 11 fall away; a subnormal one
	// keeps those from 2^-1074 up. Below 2^-1075 all round to 0.
	std::int64_t drop = top >= -1022 ? 11 : 11 + (-1022 - top);
	if (drop > 64)
		return 0;
	std::uint64_t kept = drop == 64 ? 0 : significand >> drop;
	std::uint64_t rest =
	    drop == 64 ? significand
	               : significand & ((std::uint64_t{1} << drop) - 1);
	std::uint64_t half = std::uint64_t{1} << (drop - 1);
	if (rest > half || (rest == half && (sticky || (kept & 1) != 0)))
		kept++;
	// A normal double's kept bits hold its leading one, which the biased
	// exponent less one, added, makes whole; a carry out of them raises
	// the exponent, to infinity past the largest.
	std::uint64_t bits =
	    top >= -1022 ? (static_cast<std::uint64_t>(top + 1022) << 52) + kept
	                 : kept;
	double value = 0;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

// The hexadecimal number at text, after its "0x", exactly: its digits are
// binary already, and only the rounding to 53 bits is left.
double hexnumber(const char *text)
{
	hexdigits found = readhexdigits(text);
	return nearestdouble(found.significand, found.sticky,
	                     found.exponent + binaryexponent(found.end));
}

// The decimal number, inf or nan at text, after its sign, which ends at
// end, negated where negative is set; 0 for text that is no number,
// whatever sign it has.
double decimalnumber(const char *text, const char *end, bool negative)
{
	double value = 0;
#ifdef ELAPSO_FAST_FLOAT
	// A number beyond the range of a double is given as infinity or 0,
	// as strtod gives it: fast_float 3 says nothing of it, later versions
	// say result_out_of_range.
	std::errc error = fast_float::from_chars(text, end, value).ec;
	if (error != std::errc() && error != std::errc::result_out_of_range)
		return 0;
#else
	(void)end;
	char *stop = nullptr;
	value = std::strtod(text, &stop);
	if (stop == text)
		return 0;
#endif
	return negative ? -value : value;
}

} // namespace

double standardnumber(const char *arg, std::size_t length)
{
	const char *next = arg;
	while (blank(*next))
		next++;
	bool negative = *next == '-';
	if (*next == '-' || *next == '+')
		next++;
	// The number follows its one sign at once.
	if (*next == '-' || *next == '+' || blank(*next))
		return 0;
	if (!hexadecimal(next))
		return decimalnumber(next, arg + length, negative);
	double value = hexnumber(next + 2);
	return negative ? -value : value;
}
