// The count of seconds in a command-line argument.
#ifndef ELAPSO_PARSE_H
#define ELAPSO_PARSE_H

// The double that atof (strtod, in the C locale) reads from arg: leading
// blanks skipped, a sign, decimal or hexadecimal digits with an exponent,
// inf and nan; reading stops at the first character that cannot continue
// the number, and text that does not begin with one gives 0. Text beyond
// the range of a double gives ±HUGE_VAL or 0, as strtod defines it.
double ARGtoELAPSO(const char *arg);

#endif
