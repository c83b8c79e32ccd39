// Decimal text for the fields of a line, written without printf but byte
// for byte as printf writes it in the C locale, and the exact arithmetic on
// a double that the fields need.
#ifndef ELAPSO_FORMAT_H
#define ELAPSO_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

// Room for any double as "%.3f" writes it: a sign, 309 digits, the point
// and three decimals.
constexpr int FIXED3MAX = 314;

// The number of bits of n up to its highest one: 0 for 0.
inline int bitlength(std::uint64_t n)
{
#if defined(__GNUC__)
	return n == 0 ? 0 : 64 - __builtin_clzll(n);
#else
	int length = 0;
	while (length < 64 && (n >> length) != 0)
		length++;
	return length;
#endif
}

// Takes finite value apart: |value| is significand * 2^exponent exactly.
void binaryparts(double value, std::uint64_t &significand, int &exponent);

// A whole number of up to 1024 bits, in 32-bit limbs, lowest first: the
// whole part of any double.
constexpr int WIDELIMBS = 32;

// Sets limbs to |value|, finite and whole, and returns how many of them
// are in use.
int widewhole(double value, std::uint32_t *limbs);

// Divides the top limbs by divisor and returns the remainder.
std::uint32_t widedivide(std::uint32_t *limbs, int top, std::uint32_t divisor);

// Writes the top limbs in decimal, with no zero-fill, and returns the end
// of the text. The limbs are used up.
char *widedecimal(char *out, std::uint32_t *limbs, int top);

// Splits significand * 2^exponent, for significand below 2^53, into its
// whole part and its fraction in thousandths, as splitthousandths does.
// False from 2^63 up.
bool splitbinary(std::uint64_t significand, int exponent, std::uint64_t &whole,
                 unsigned &milli);

// Splits finite |value| < 2^63 into its whole part and its fraction in
// thousandths, rounded as printf rounds the third decimal: the exact binary
// value, ties to even. milli is 1000 where the fraction rounds up to a
// whole one. False for the rest.
bool splitthousandths(double value, std::uint64_t &whole, unsigned &milli);

// Writes value as printf's "%*.3f" and "%0*.3f" do: the exact binary
// value rounded to three decimals, ties to even, right-aligned in width
// columns with spaces, or with zeros after the sign when zerofill is set
// (but not for inf and nan, which printf pads with spaces). Returns the
// end of the text.
char *fixed3(char *out, double value, int width, bool zerofill);

// Writes whole + milli / 1000 (milli below 1000) as "%20.3f" writes a
// value that rounds to it. Returns the end of the text.
char *total3(char *out, std::uint64_t whole, unsigned milli);

// Writes n in decimal, zero-filled to at least width digits, as "%0*llu"
// does. Returns the end of the text.
char *decimal(char *out, std::uint64_t n, int width);

// Writes n as decimal(out, n, 3) does, faster, and may store as many as
// five bytes of NUL past the end of the text: out needs that room, and the
// bytes are the caller's to write over.
char *decimal3(char *out, std::uint64_t n);

// "00" to "99", one after the other.
inline constexpr char DIGITPAIRS[] = "0001020304050607080910111213141516171819"
                                     "2021222324252627282930313233343536373839"
                                     "4041424344454647484950515253545556575859"
                                     "6061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";

// Writes n < 100 as two digits, as "%02u" does, and returns the end.
inline char *twodigits(char *out, unsigned n)
{
	std::memcpy(out, DIGITPAIRS + std::size_t{2} * n, 2);
	return out + 2;
}

// Writes n < 1000 as three digits, as "%03u" does, and returns the end.
inline char *threedigits(char *out, unsigned n)
{
	*out = static_cast<char>('0' + n / 100);
	return twodigits(out + 1, n % 100);
}

#endif
