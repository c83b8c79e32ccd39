// A count's text read exactly as the C standard's strtod reads it, for
// the texts that the fast ways (parse.cpp) leave.
#ifndef ELAPSO_STANDARD_H
#define ELAPSO_STANDARD_H

#include <cstddef>

// strtod's reading of arg, of length bytes, in the C locale: decimal
// numbers, inf and nan by fast_float, which rounds every one correctly,
// hexadecimal ones (exact but where they pass 53 bits) by the C library.
// Where the machine multiplies doubles in a wider precision and rounds
// twice (x87), the C library's strtod reads them all.
double standardnumber(const char *arg, std::size_t length);

#endif
