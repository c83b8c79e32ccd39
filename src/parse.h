// The count of seconds in a command-line argument.
#ifndef ELAPSO_PARSE_H
#define ELAPSO_PARSE_H

#include <cstdint>

// Reads arg as atof (strtod, in the C locale) reads it: leading blanks
// skipped, a sign, decimal or hexadecimal digits with an exponent, inf and
// nan; reading stops at the first character that cannot continue the
// number, and text that does not begin with one gives 0. Text beyond the
// range of a double gives +-HUGE_VAL or 0, as strtod defines it.
//
// For digits with at most three decimals (and zeros after them) whose
// double is below 2^63, sets the whole seconds and thousandths of that
// double and returns true: no double is needed. For any other text sets
// value to the double and returns false.
bool ARGtoWHOLEMILLI(const char *arg, std::uint64_t &whole, unsigned &milli,
                     double &value);

#endif
