// A count's text read exactly as the C standard's strtod reads it, for
// the texts that the fast ways (parse.cpp) leave.
#ifndef ELAPSO_STANDARD_H
#define ELAPSO_STANDARD_H

// strtod's reading of arg in the C locale, done by from_chars wherever the
// C++ library has it for doubles: a C library's strtod may round some
// texts wrongly (mingw-w64's does, between subnormals), and from_chars
// rounds every one correctly. Without it, the C library's strtod.
double standardnumber(const char *arg);

#endif
