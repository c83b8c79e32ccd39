// The decimal tables that the reader and the writer share: the powers of
// ten, and the digits of a number below 1000 as a word of text (words.h).
#ifndef ELAPSO_DIGITS_H
#define ELAPSO_DIGITS_H

#include <cstdint>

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

#endif
