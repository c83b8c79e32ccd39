// The count of seconds in a command-line argument.
#ifndef ELAPSO_PARSE_H
#define ELAPSO_PARSE_H

#include <cstdint>

// The double that atof (strtod, in the C locale) reads from arg: leading
// blanks skipped, a sign, decimal or hexadecimal digits with an exponent,
// inf and nan; reading stops at the first character that cannot continue
// the number, and text that does not begin with one gives 0. Text beyond
// the range of a double gives ±HUGE_VAL or 0, as strtod defines it.
double ARGtoELAPSO(const char *arg);

// Reads arg as ARGtoELAPSO does, but without a double where it can: for
// digits with at most three decimals (and zeros after them) that make less
// than 2^63 seconds, sets the whole seconds and thousandths of their double
// and returns true. For any other text sets value to the double and
// returns false.
bool ARGtoWHOLEMILLI(const char *arg, std::uint64_t &whole, unsigned &milli,
                     double &value);

#endif
