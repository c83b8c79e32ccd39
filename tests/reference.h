// Slow, obvious references for the line of a count and the reading of an
// argument, shared by the unit tests and the fuzzer. They take a double
// apart with frexp and compute with a plain arbitrary-size integer, where
// the program reads the bits and keeps to fixed sizes, and they leave the
// text to snprintf; like the program they are exact.
#ifndef ELAPSO_REFERENCE_H
#define ELAPSO_REFERENCE_H

#include <cstdint>
#include <string>

// 2^53: from here on every double is whole, and wholemismatch applies.
constexpr double TWOTO53 = 9007199254740992.0;

// value as the C library's snprintf writes it with "%*.3f", or with
// "%0*.3f" where zerofill is set. Not-a-number is written here, as "nan"
// or "-nan" in blanks: some C libraries' printf (mingw-w64's) drops its
// sign.
std::string printffixed3(double value, int width, bool zerofill);

// The line as the C library's snprintf writes it from these fields, with
// the day number given as decimal digits, and the count and the seconds as
// printffixed3 writes them.
std::string printfline(double elapsoyear, const std::string &day, double hour,
                       double min, double sec);

// The breakdown one day, hour and minute at a time, with 32-bit counters:
// for counts small enough to step.
std::string stepwiseline(double elapsoyear);

// The breakdown of any count in exact integer arithmetic on its
// significand, written by printfline.
std::string exactline(double elapsoyear);

// For a whole count from 2^53 up, checks the line with decimal arithmetic: the
// total is the count's exact decimal (snprintf's "%.0f"), the fields are in
// range, and (day - 1) * 86400 plus the seconds of the fields gives back
// the count digit for digit. Returns what is wrong, or "" if nothing is.
std::string wholemismatch(double elapsoyear, const std::string &line);

// The double that the C standard's strtod gives for text: the C library's
// strtod, corrected in exact arithmetic where its rounding is wrong (as
// mingw-w64's is for some decimal midpoints between subnormals).
double exactstrtod(const char *text);

// The midpoint between positive finite low and the next double up, in
// exact decimal: "d.ddd...e-ddd", no trailing zeros.
std::string midpointtext(double low);

// Whether a and b are the same double: the same bits, or both not a number
// with the same sign (a payload is the C library's own business).
bool samedouble(double a, double b);

double frombits(std::uint64_t bits);
std::uint64_t bitsof(double value);

#endif
