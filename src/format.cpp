#include "format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Writes n in decimal backwards, ending at end; returns where it begins.
char *backwards(char *end, std::uint64_t n)
{
	while (n >= 100) {
		end -= 2;
		std::memcpy(end, DIGITPAIRS + 2 * (n % 100), 2);
		n /= 100;
	}
	if (n >= 10) {
		end -= 2;
		std::memcpy(end, DIGITPAIRS + 2 * n, 2);
	} else {
		*--end = static_cast<char>('0' + n);
	}
	return end;
}

// Fills out with what width columns need beyond length, if anything, and
// returns where the text goes.
char *pad(char *out, int length, int width, char fill)
{
	if (length >= width)
		return out;
	std::memset(out, fill, static_cast<std::size_t>(width - length));
	return out + (width - length);
}

int digitcount(std::uint64_t n)
{
	int count = 1;
	for (; n >= 100; n /= 100)
		count += 2;
	return n >= 10 ? count + 1 : count;
}

} // namespace

bool splitthousandths(double value, std::uint64_t &whole, unsigned &milli)
{
	// value is significand * 2^-shift exactly, so the rounding looks at
	// the exact bits that fall away.
	std::uint64_t bits = 0;
	std::memcpy(&bits, &value, sizeof bits);
	auto biased = static_cast<int>((bits >> 52) & 0x7ff);
	std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
	if (biased == 0x7ff)
		return false;
	if (biased != 0)
		significand |= std::uint64_t{1} << 52;
	int shift = 1075 - (biased == 0 ? 1 : biased);

	if (shift <= 0) {
		if (shift < -10)
			return false;
		whole = significand << -shift;
		milli = 0;
		return true;
	}
	if (shift >= 64) {
		// Below 2^53 * 2^-64, under half a thousandth.
		whole = 0;
		milli = 0;
		return true;
	}
	whole = significand >> shift;
	// The fraction is below 2^min(shift, 53), so a thousand times it fits.
	std::uint64_t scaled = (significand & ((std::uint64_t{1} << shift) - 1)) * 1000;
	std::uint64_t rounded = scaled >> shift;
	std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
	std::uint64_t half = std::uint64_t{1} << (shift - 1);
	if (rest > half || (rest == half && (rounded & 1) != 0))
		rounded++;
	milli = static_cast<unsigned>(rounded);
	return true;
}

char *fixed3(char *out, double value, int width, bool zerofill)
{
	char text[FIXED3MAX];
	char *end = text + sizeof text;
	char *start = end;
	std::uint64_t whole = 0;
	unsigned milli = 0;
	bool negative = std::signbit(value);

	if (splitthousandths(value, whole, milli)) {
		if (milli == 1000) {
			whole++;
			milli = 0;
		}
		start -= 3;
		threedigits(start, milli);
		*--start = '.';
		start = backwards(start, whole);
		if (negative)
			*--start = '-';
	} else if (std::isfinite(value)) {
		start = text;
		end = std::to_chars(text, end, value, std::chars_format::fixed, 3).ptr;
	} else {
		const char *word = std::isnan(value) ? (negative ? "-nan" : "nan") : (negative ? "-inf" : "inf");
		start = text;
		end = text + std::strlen(word);
		std::memcpy(text, word, static_cast<std::size_t>(end - start));
		zerofill = false;
	}

	auto length = static_cast<int>(end - start);
	// The sign goes before the zeros, the digits after them.
	if (zerofill && *start == '-' && length < width)
		*out++ = *start++;
	out = pad(out, length, width, zerofill ? '0' : ' ');
	std::memcpy(out, start, static_cast<std::size_t>(end - start));
	return out + (end - start);
}

char *spaced3(char *out, std::uint64_t whole, unsigned milli, int width)
{
	int length = digitcount(whole) + 4;
	char *end = pad(out, length, width, ' ') + length;
	threedigits(end - 3, milli);
	end[-4] = '.';
	backwards(end - 4, whole);
	return end;
}

char *decimal(char *out, std::uint64_t n, int width)
{
	int length = digitcount(n);
	char *end = pad(out, length, width, '0') + length;
	backwards(end, n);
	return end;
}
