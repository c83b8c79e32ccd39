#include "format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr char pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes n in decimal backwards, ending at end; returns where it begins.
char *backwards(char *end, std::uint64_t n)
{
	while (n >= 100) {
		end -= 2;
		std::memcpy(end, pairs + 2 * (n % 100), 2);
		n /= 100;
	}
	if (n >= 10) {
		end -= 2;
		std::memcpy(end, pairs + 2 * n, 2);
	} else {
		*--end = static_cast<char>('0' + n);
	}
	return end;
}

// |value| rounded to whole thousandths, as whole and thousandths, for
// finite |value| < 2^63; false for the rest. value is significand * 2^-shift
// exactly, so the rounding looks at the exact bits that fall away.
bool thousandths(double value, std::uint64_t &whole, std::uint64_t &milli)
{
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
	milli = scaled >> shift;
	std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
	std::uint64_t half = std::uint64_t{1} << (shift - 1);
	if (rest > half || (rest == half && (milli & 1) != 0))
		milli++;
	if (milli == 1000) {
		milli = 0;
		whole++;
	}
	return true;
}

} // namespace

char *fixed3(char *out, double value, int width, bool zerofill)
{
	char text[FIXED3MAX];
	char *end = text + sizeof text;
	char *start = end;
	std::uint64_t whole = 0;
	std::uint64_t milli = 0;
	bool negative = std::signbit(value);

	if (thousandths(value, whole, milli)) {
		start -= 3;
		std::memcpy(start, pairs + 2 * (milli / 10), 2);
		start[2] = static_cast<char>('0' + milli % 10);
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
	if (length < width) {
		if (zerofill && *start == '-')
			*out++ = *start++;
		std::memset(out, zerofill ? '0' : ' ', static_cast<std::size_t>(width - length));
		out += width - length;
	}
	std::memcpy(out, start, static_cast<std::size_t>(end - start));
	return out + (end - start);
}

char *decimal(char *out, std::uint64_t n, int width)
{
	char text[20];
	char *start = backwards(text + sizeof text, n);
	auto length = static_cast<int>(text + sizeof text - start);
	for (; length < width; width--)
		*out++ = '0';
	std::memcpy(out, start, static_cast<std::size_t>(length));
	return out + length;
}
