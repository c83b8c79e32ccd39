// A count's text read exactly as the C standard's strtod reads it, for
// the texts that the fast ways (parse.cpp) leave.
#ifndef ELAPSO_STANDARD_H
#define ELAPSO_STANDARD_H

#include <cstddef>

// strtod's reading of arg, of length bytes, in the C locale: decimal
// numbers, inf and nan by fast_float, which rounds every one correctly (by
// the C library's strtod where the machine rounds a product of doubles
// twice: x87), and hexadecimal ones here, exactly, as their digits are
// binary already: a C library may round them wrongly (glibc 2.36 does,
// among the subnormals).
double standardnumber(const char *arg, std::size_t length);

#endif
