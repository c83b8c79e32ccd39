// Text eight bytes at a time: a 64-bit word holds eight characters, the
// first in its lowest byte whatever the machine's byte order, so that the
// same shifts and masks work on every target.
#ifndef ELAPSO_WORDS_H
#define ELAPSO_WORDS_H

#include <cstdint>
#include <cstring>

// Eight ASCII '0' bytes in a word, and eight ' ' bytes.
constexpr std::uint64_t ZEROS = 0x3030303030303030;
constexpr std::uint64_t BLANKS = 0x2020202020202020;

// Bit 7 of each byte of a word.
constexpr std::uint64_t HIGHBITS = 0x8080808080808080;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__

// Stores the eight bytes of word at out, its lowest byte first.
inline void storeword(char *out, std::uint64_t word)
{
	std::memcpy(out, &word, sizeof word);
}

// The eight bytes at text as a word, the first in its lowest byte.
inline std::uint64_t loadword(const char *text)
{
	std::uint64_t word = 0;
	std::memcpy(&word, text, sizeof word);
	return word;
}

// The four bytes at text as a word, the first in its lowest byte.
inline std::uint32_t loadfour(const char *text)
{
	std::uint32_t word = 0;
	std::memcpy(&word, text, sizeof word);
	return word;
}

#else

// A byte at a time on any other machine, which the compiler may merge
// into a load or store that swaps them.
inline void storeword(char *out, std::uint64_t word)
{
	for (int i = 0; i < 8; i++)
		out[i] = static_cast<char>(word >> (8 * i));
}

inline std::uint64_t loadword(const char *text)
{
	std::uint64_t word = 0;
	for (int i = 0; i < 8; i++)
		word |= std::uint64_t{static_cast<unsigned char>(text[i])}
		        << (8 * i);
	return word;
}

inline std::uint32_t loadfour(const char *text)
{
	std::uint32_t word = 0;
	for (int i = 0; i < 4; i++)
		word |= std::uint32_t{static_cast<unsigned char>(text[i])}
		        << (8 * i);
	return word;
}

#endif

// The place of the lowest byte of word that is not 0, for word not 0: for
// a word of text, how many bytes come before it.
inline unsigned lowestbyte(std::uint64_t word)
{
	return static_cast<unsigned>(__builtin_ctzll(word)) / 8;
}

// Bit 7 of each byte of a word of text that lies outside the range from
// the same byte of low to that of high, where low <= high <= 0x7f: 0 when
// every byte lies within it. A byte b in range takes b - low and
// b + 0x7f - high to 0x7f at most; below it the one wraps past 0x80, and
// above it the other reaches it (from 0x80 up, whichever does not wrap).
// Only a byte out of range borrows or carries into the next one, so the
// lowest such byte is always seen.
inline std::uint64_t outside(std::uint64_t text, std::uint64_t low,
                             std::uint64_t high)
{
	return ((text - low) | (text + (0x7f7f7f7f7f7f7f7f - high))) & HIGHBITS;
}

// Bit 7 of each byte of a word of text that is not a digit '0' to '9'.
inline std::uint64_t nondigits(std::uint64_t text)
{
	return outside(text, ZEROS, 0x3939393939393939);
}

// The number that eight digits make, given as their values 0 to 9 in the
// bytes of a word (a word of digits less ZEROS), the first digit the
// highest. Neighbouring digits, then pairs, then fours, are joined side by
// side in their lanes by one multiply each: 10 * high + low is high * 10
// << 8 plus low, read one lane up.
inline std::uint32_t eightdigitvalue(std::uint64_t digits)
{
	std::uint64_t pairs =
	    (digits * (10 << 8 | 1)) >> 8 & 0x00ff00ff00ff00ff;
	std::uint64_t fours =
	    (pairs * (100 << 16 | 1)) >> 16 & 0x0000ffff0000ffff;
	return static_cast<std::uint32_t>(
	    (fours * (std::uint64_t{10000} << 32 | 1)) >> 32);
}

#endif
