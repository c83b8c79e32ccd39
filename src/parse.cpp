#include "parse.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

double ARGtoELAPSO(const char *arg)
{
	// from_chars reads plain decimal text several times faster than strtod
	// and, where it reads the text whole and in range, rounds it to the same
	// double. Everything else goes to strtod: blanks, a plus sign,
	// hexadecimal, inf and nan, trailing text, and counts out of range.
	const char *digits = arg[0] == '-' ? arg + 1 : arg;
	if ((*digits >= '0' && *digits <= '9') || *digits == '.') {
		const char *end = arg + std::strlen(arg);
		double value = 0;
		auto [stop, error] = std::from_chars(arg, end, value);
		if (error == std::errc() && stop == end)
			return value;
	}
	return std::strtod(arg, nullptr);
}
