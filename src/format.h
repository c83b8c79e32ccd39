// Decimal text for the fields of a line, written without printf but byte
// for byte as printf writes it in the C locale. fixed3 and total3 write
// three decimals, as "%.3f" does.
#ifndef ELAPSO_FORMAT_H
#define ELAPSO_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "words.h"

// Writes value as printf's "%*.3f" does: the exact binary value rounded to
// three decimals, ties to even, right-aligned in width columns with
// spaces. Returns the end of the text.
char *fixed3(char *out, double value, int width);

// Writes whole + milli / 1000 (whole below 2^64 - 1, milli below 1000) as
// "%20.3f" writes a value that rounds to it. Returns the end of the text.
char *total3(char *out, std::uint64_t whole, unsigned milli);

// Writes a day number n of 1000 or more as "%.0f" writes it (a line
// writes the ones below 100000 itself). May store up to four NUL
// bytes past the end of the text: out needs that room, and the bytes are
// the caller's to write over.
[[gnu::noinline]] char *longdayfield(char *out, std::uint64_t n);

// Writes the lowest top limbs of a wide integer (binary.h) in decimal,
// with no zero-fill, and returns the end of the text. The limbs are used
// up.
char *widedecimal(char *out, std::uint32_t *limbs, int top);

// The powers of ten that a 64-bit word holds, 10^0 to 10^19.
struct powersoften {
	std::uint64_t power[20];
};

constexpr powersoften makepowersoften()
{
	powersoften table{};
	std::uint64_t power = 1;
	for (int p = 0; p < 20; p++) {
		table.power[p] = power;
		power *= 10;
	}
	return table;
}

inline constexpr powersoften POWERS = makepowersoften();

// "00" to "99", one after the other.
struct digitpairs {
	char text[200];
};

constexpr digitpairs makedigitpairs()
{
	digitpairs pairs{};
	for (std::size_t n = 0; n < 100; n++) {
		pairs.text[2 * n] = static_cast<char>('0' + n / 10);
		pairs.text[2 * n + 1] = static_cast<char>('0' + n % 10);
	}
	return pairs;
}

inline constexpr digitpairs DIGITPAIRS = makedigitpairs();

// Writes n < 100 as two digits, as "%02u" does, and returns the end.
inline char *twodigits(char *out, unsigned n)
{
	std::memcpy(out, DIGITPAIRS.text + std::size_t{2} * n, 2);
	return out + 2;
}

// Each n < 1000 as "%03u" writes it, as a word of text (words.h) with a
// NUL after.
struct threedigittexts {
	std::uint32_t text[1000];
};

constexpr threedigittexts makethreedigittexts()
{
	threedigittexts texts{};
	for (unsigned n = 0; n < 1000; n++)
		texts.text[n] = ('0' + n / 100) | ('0' + n / 10 % 10) << 8 |
		                ('0' + n % 10) << 16;
	return texts;
}

inline constexpr threedigittexts THREEDIGITTEXTS = makethreedigittexts();

// n < 1000 as "%03u" writes it, as a word of text with a NUL after.
constexpr std::uint32_t threedigitword(unsigned n)
{
	return THREEDIGITTEXTS.text[n];
}

// ".ddd": the three decimals of milli < 1000 thousandths as a word of
// text.
constexpr std::uint32_t decimalsword(unsigned milli)
{
	return '.' | threedigitword(milli) << 8;
}

// Writes n < 1000 as three digits, as "%03u" does, and returns the end.
inline char *threedigits(char *out, unsigned n)
{
	std::uint32_t text = threedigitword(n);
	for (int i = 0; i < 3; i++)
		out[i] = static_cast<char>(text >> (8 * i));
	return out + 3;
}

#endif
