#include "standard.h"

#include <cfloat>
#include <cstdlib>

// fast_float's fast path multiplies two doubles, which x87 rounds to 64
// bits and then again to 53, one unit off for some texts; glibc's strtod
// is exact there.
#if FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1

#include <system_error>

#include <fast_float/fast_float.h>

namespace {

bool hexdigit(char c)
{
	return (c >= '0' && c <= '9') ||
	       ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// Whether text, after the sign, is a hexadecimal number: "0x" counts only
// where a digit follows, maybe after the point; otherwise the number is
// the "0" in front of the "x".
bool hexadecimal(const char *text)
{
	return text[0] == '0' && (text[1] | 0x20) == 'x' &&
	       (hexdigit(text[2]) || (text[2] == '.' && hexdigit(text[3])));
}

} // namespace

double standardnumber(const char *arg, std::size_t length)
{
	const char *next = arg;
	while (*next == ' ' || (*next >= '\t' && *next <= '\r'))
		next++;
	bool negative = *next == '-';
	if (*next == '-' || *next == '+')
		next++;
	// fast_float takes a minus sign of its own, where strtod takes one
	// sign only.
	if (*next == '-')
		return 0;
	if (hexadecimal(next))
		return std::strtod(arg, nullptr);
	// Text that is no number gives 0. A number beyond the range of a
	// double is given as infinity or 0, as strtod gives it: fast_float 3
	// says nothing of it, later versions say result_out_of_range.
	double value = 0;
	std::errc error = fast_float::from_chars(next, arg + length, value).ec;
	if (error != std::errc() && error != std::errc::result_out_of_range)
		return 0;
	return negative ? -value : value;
}

#else

double standardnumber(const char *arg, std::size_t /*length*/)
{
	return std::strtod(arg, nullptr);
}

#endif
