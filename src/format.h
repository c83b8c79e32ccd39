// Decimal text for the fields of a line, written without printf but byte
// for byte as printf writes it in the C locale.
#ifndef ELAPSO_FORMAT_H
#define ELAPSO_FORMAT_H

#include <cstdint>

// Room for any double as "%.3f" writes it: a sign, 309 digits, the point
// and three decimals.
constexpr int FIXED3MAX = 314;

// Writes value as printf's "%*.3f" and "%0*.3f" do: the exact binary
// value rounded to three decimals, ties to even, right-aligned in width
// columns with spaces, or with zeros after the sign when zerofill is set
// (but not for inf and nan, which printf pads with spaces). Returns the
// end of the text.
char *fixed3(char *out, double value, int width, bool zerofill);

// Writes n in decimal, zero-filled to at least width digits, as "%0*llu"
// does. Returns the end of the text.
char *decimal(char *out, std::uint64_t n, int width);

#endif
