#include "parse.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

// 2^53: every whole number up to here is a double.
constexpr std::uint64_t exactwhole = std::uint64_t{1} << 53;

// The powers of ten that are doubles exactly.
constexpr double tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int tensmax = 22;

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
			if (digits > exactwhole)
				return false;
			seen = true;
			if (decimals >= 0 && ++decimals > tensmax)
				return false;
		} else if (*next == '.' && decimals < 0) {
			decimals = 0;
		} else {
			break;
		}
	}
	if (*next != '\0' || !seen)
		return false;
	value = static_cast<double>(digits) / tens[decimals < 0 ? 0 : decimals];
	if (text[0] == '-')
		value = -value;
	return true;
}

} // namespace

double ARGtoELAPSO(const char *arg)
{
	// The division above rounds once only where arithmetic is done at
	// double precision; x87 keeps more.
	double value = 0;
	if (FLT_EVAL_METHOD == 0 && plaindecimal(arg, value))
		return value;

	// from_chars reads the rest of plain decimal text, exponents and long
	// digit strings, several times faster than strtod and, where it reads
	// the text whole and in range, rounds it to the same double.
	// Everything else goes to strtod: blanks, a plus sign, hexadecimal, inf
	// and nan, trailing text, and counts out of range.
	const char *digits = arg[0] == '-' ? arg + 1 : arg;
	if ((*digits >= '0' && *digits <= '9') || *digits == '.') {
		const char *end = arg + std::strlen(arg);
		auto [stop, error] = std::from_chars(arg, end, value);
		if (error == std::errc() && stop == end)
			return value;
	}
	return std::strtod(arg, nullptr);
}
