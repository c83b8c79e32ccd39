// The reader: an argument's text scanned once, a word at a time where the
// text allows, into a scanned (its integer digits, as a value and as the
// total field's columns, and what follows them), then one ladder of exact
// ways chosen by what follows (exactcount): the end, a point and one to
// three decimals, more decimals, or a power of ten. A negative text takes
// the same way after its sign, and negated decides what of it stays
// negative. Whatever no exact way takes is read from one place by the
// slow reader (standard.cpp).
#include "parse.h"

#include <cstdint>

#include "binary.h"
#include "digits.h"
#include "standard.h"
#include "words.h"

namespace {

// The value of c as a digit: above 9 for any other character.
unsigned digitvalue(char c)
{
	return static_cast<unsigned char>(c) - unsigned{'0'};
}

// The bounds below which a count's text gives its line exactly, without
// a double. Below 2^53 every whole number is a double. Below 2^43 the
// doubles lie at most 2^-10 apart, so the one nearest to a count of
// thousandths lies within 2^-11 s of it, nearer than the half thousandth
// at which "%.3f" would round it elsewhere, and in the same whole second
// (or that second exactly, for a second is a double): its line is the
// line of the text's digits. Below 2^34 the doubles lie at most 2^-19
// apart, so the one nearest to a text lies within 2^-20 s (0.95 us) of
// it: "%.3f" rounds it as the text rounds, unless the text lies within
// 1 us of a half thousandth or of the next whole second (roundedmilli).
constexpr std::uint64_t WHOLEBOUND = std::uint64_t{1} << 53;
constexpr std::uint64_t MILLIBOUND = std::uint64_t{1} << 43;
constexpr std::uint64_t ROUNDBOUND = std::uint64_t{1} << 34;

// ".000" as a word of text.
constexpr std::uint32_t POINTZEROS = 0x3030302e;

// The low four bits of each byte: of a digit, its value.
constexpr std::uint64_t VALUES = 0x0f0f0f0f0f0f0f0f;

// What a fast way leaves to the slow reader: a count whose double is
// still to be read (ARGtoCOUNT).
constexpr count UNREAD = {reading::unread, 0, 0, {0, 0}, 0, 0};

// A count from 0 up whose text gives the total field: its digits in the
// columns high and low, and decimals, the word ".ddd".
count totaltextcount(std::uint64_t whole, std::uint64_t high, std::uint64_t low,
                     std::uint32_t decimals)
{
	return {reading::totaltext, whole, 0, {high, low}, decimals, 0};
}

// A count from 0 up as whole seconds and thousandths, 1000 where its
// fraction rounded up to a whole second.
count thousandthscount(std::uint64_t whole, unsigned milli)
{
	return {reading::thousandths, whole, milli, {0, 0}, 0, 0};
}

// The first eight bytes of text of length n, with zeros after its end.
// Every byte read is the text's or its NUL.
std::uint64_t headword(const char *text, std::size_t n)
{
	if (n >= 7)
		return loadword(text);
	// Three bytes or more: the first four and the last three overlap.
	if (n >= 3)
		return loadfour(text) | std::uint64_t{loadfour(text + n - 3)}
		                            << (8 * (n - 3));
	// One or two characters and the NUL, or the NUL alone.
	std::uint64_t word = static_cast<unsigned char>(text[0]);
	if (n >= 1)
		word |= std::uint64_t{static_cast<unsigned char>(text[1])} << 8;
	if (n == 2)
		word |= std::uint64_t{static_cast<unsigned char>(text[2])}
		        << 16;
	return word;
}

// The last seven bytes and the NUL of text of length n, whose first eight
// are head (headword), with zeros in front of a shorter text.
std::uint64_t tailword(const char *text, std::size_t n, std::uint64_t head)
{
	return n >= 7 ? loadword(text + n - 7) : head << (8 * (7 - n));
}

// The last bytes, up to 7, of a text whose last seven bytes and NUL are
// tail, as a word with '0' for the bytes beyond them: the decimals of a
// text that ends in a few, or its point and them.
std::uint64_t lastbytes(std::uint64_t tail, std::size_t bytes)
{
	return tail >> (8 * (7 - bytes)) | ZEROS << (8 * bytes);
}

// Whether the word of text ".ddd" holds three digits after its point: the
// test of outside() (words.h) in 32 bits, of which the lowest byte that is
// no digit is always seen.
bool threedecimals(std::uint32_t decimals)
{
	std::uint32_t three = decimals >> 8;
	return (((three - 0x303030) | (three + 0x464646)) & 0x808080) == 0;
}

// The power of ten of one or two digits, with a + in front or none, that
// begins at power and ends the text; above 99 for any other text.
unsigned powerdigits(const char *power)
{
	constexpr unsigned NOPOWER = 100;
	if (*power == '+')
		power++;
	unsigned p = digitvalue(power[0]);
	if (p > 9)
		return NOPOWER;
	if (power[1] == '\0')
		return p;
	unsigned second = digitvalue(power[1]);
	if (second > 9 || power[2] != '\0')
		return NOPOWER;
	return p * 10 + second;
}

// What follows the integer digits of a plain text.
enum class follows {
	// Nothing: they end it.
	end,
	// A point and one to three decimals, checked, in decimals as ".ddd".
	fewdecimals,
	// A point and four decimals or more, not yet checked: the first
	// eight, with '0' for any beyond the last, in eight, and the rest
	// from rest to last.
	manydecimals,
	// e or E and a power of ten, power: above 99 where it is no power
	// of one or two digits that ends the text.
	power,
	// Anything else, or no plain text at all: the slow reader's.
	other,
};

// A plain text as its scan finds it: all that the ladder of exact ways
// needs of it.
struct scanned {
	// How many integer digits it begins with, 1 to 16, and their value,
	// below 2^53, with no zero in front but a lone one.
	std::size_t digits;
	std::uint64_t whole;
	// The first 16 columns of the total field: the digits right-aligned,
	// with zero bytes in front.
	std::uint64_t high;
	std::uint64_t low;
	follows next;
	std::uint32_t decimals;
	std::uint64_t eight;
	const char *rest;
	const char *last;
	unsigned power;
};

// A text's integer digits, before what follows them is scanned.
constexpr scanned integerdigits(std::size_t digits, std::uint64_t whole,
                                std::uint64_t high, std::uint64_t low)
{
	return {digits, whole, high,    low,     follows::other,
	        0,      0,     nullptr, nullptr, 0};
}

// What the scan finds of a text that is no plain one: follows::other,
// which the ladder leaves to the slow reader.
constexpr scanned NOTPLAIN = integerdigits(0, 0, 0, 0);

// The integer digits at the start of text, of n bytes, whose first eight
// are head: NOTPLAIN where there are none, where a zero stands in front of
// another digit, or where they make 2^53 or more.
scanned integerscan(const char *text, std::size_t n, std::uint64_t head)
{
	// The columns hold the digits as "%.3f" writes them: no zero in front
	// but a lone one.
	if ((head & 0xff) == '0' && digitvalue(text[1]) <= 9)
		return NOTPLAIN;
	std::uint64_t odd = nondigits(head);
	if (odd != 0) {
		// Fewer than eight digits, moved to the top of the low column.
		std::size_t digits = lowestbyte(odd);
		if (digits == 0)
			return NOTPLAIN;
		std::uint64_t low = head << (8 * (8 - digits));
		return integerdigits(digits, eightdigitvalue(low & VALUES), 0,
		                     low);
	}
	// Eight digits, so eight bytes and the NUL at least.
	if (digitvalue(text[8]) > 9)
		return integerdigits(8, eightdigitvalue(head - ZEROS), 0, head);
	// Nine digits or more: the eight bytes that end the text, or its
	// sixteenth byte in a longer one, hold every byte after the first
	// eight up to there.
	std::size_t end = n < 16 ? n : 16;
	std::uint64_t oddlast = nondigits(loadword(text + end - 8));
	std::size_t digits = oddlast != 0 ? end - 8 + lowestbyte(oddlast) : end;
	std::uint64_t low = loadword(text + digits - 8);
	auto shift = 8 * (16 - digits);
	std::uint64_t value =
	    eightdigitvalue(low - ZEROS) +
	    std::uint64_t{eightdigitvalue((head - ZEROS) << shift)} * 100000000;
	// Every whole number below 2^53 is a double; no text above it is read
	// here, whatever follows its digits.
	if (value >= WHOLEBOUND)
		return NOTPLAIN;
	return integerdigits(digits, value, head << shift, low);
}

// Scans text, of n bytes (the argument after its minus sign if it is
// negative), once: its integer digits, then what follows them.
scanned scan(const char *text, std::size_t n)
{
	std::uint64_t head = headword(text, n);
	scanned found = integerscan(text, n, head);
	if (found.digits == 0)
		return NOTPLAIN;

	// What follows the digits: a point (in most counts), the end, or a
	// power of ten.
	char next = text[found.digits];
	if (next == '\0') {
		found.next = follows::end;
		return found;
	}
	if (next != '.') {
		if ((next | 0x20) == 'e') {
			found.power = powerdigits(text + found.digits + 1);
			found.next = follows::power;
		}
		return found;
	}
	std::size_t places = n - found.digits - 1;
	if (places <= 3) {
		// ".ddd", with '0' for the places beyond the text.
		found.decimals = static_cast<std::uint32_t>(
		    lastbytes(tailword(text, n, head), places + 1));
		if (threedecimals(found.decimals))
			found.next = follows::fewdecimals;
		return found;
	}
	const char *decimals = text + found.digits + 1;
	found.eight = places >= 8 ? loadword(decimals)
	                          : lastbytes(tailword(text, n, head), places);
	found.rest = decimals + (places >= 8 ? 8 : places);
	found.last = text + n;
	found.next = follows::manydecimals;
	return found;
}

// The decimals of a count below ROUNDBOUND whose text has more than three,
// the first eight of them (padded with '0') in digits and the rest from
// rest to end: its thousandths rounded as "%.3f" rounds its double, 1000
// where they round up to a whole second. Above 1000 where only the double
// can tell, and for text that is not all digits.
unsigned roundedmilli(std::uint64_t digits, const char *rest, const char *end)
{
	constexpr unsigned UNKNOWN = 1001;
	if (nondigits(digits) != 0)
		return UNKNOWN;
	std::uint32_t eight = eightdigitvalue(digits - ZEROS);
	unsigned milli = eight / 100000;
	unsigned next = eight / 100 % 1000;
	bool more = eight % 100 != 0;
	for (; rest < end; rest++) {
		unsigned digit = digitvalue(*rest);
		if (digit > 9)
			return UNKNOWN;
		more |= digit != 0;
	}
	// The text's decimals from the fourth on tell whether it lies within
	// 1 us (0.001 thousandths) of a half thousandth (0.499 and more, to
	// 0.501) or of the next whole second (0.999999 and more): there the
	// double may lie either side. Elsewhere it lies 1 us or more away,
	// and the double, nearer than that to the text, rounds as it does.
	if (next == 500 || (next == 499 && more) ||
	    (milli == 999 && next == 999 && more))
		return UNKNOWN;
	return milli + (next > 500);
}

// The ladder of exact ways, from the scan of a text.

// The count of integer digits, a point and one to three decimals. From
// MILLIBOUND up the double rounds the decimals, and may take them to
// another whole second.
count fewdecimals(const scanned &found)
{
	if (found.whole < MILLIBOUND)
		return totaltextcount(found.whole, found.high, found.low,
		                      found.decimals);
	// The decimals' value, from their digits moved to the top of a word.
	unsigned milli = eightdigitvalue(
	    std::uint64_t{(found.decimals >> 8) - 0x303030} << 40);
	thousandths nearest = nearestthousandths(found.whole, milli);
	if (nearest.whole != found.whole)
		return thousandthscount(nearest.whole, nearest.milli);
	return totaltextcount(found.whole, found.high, found.low,
	                      decimalsword(nearest.milli));
}

// The count of integer digits below ROUNDBOUND, a point and more than
// three decimals, rounded as the text rounds them.
count manydecimals(const scanned &found)
{
	if (found.whole >= ROUNDBOUND)
		return UNREAD;
	unsigned milli = roundedmilli(found.eight, found.rest, found.last);
	if (milli < 1000)
		return totaltextcount(found.whole, found.high, found.low,
		                      decimalsword(milli));
	// A fraction that rounds up to a whole second carries into the line's
	// fields (partsline).
	if (milli > 1000)
		return UNREAD;
	return thousandthscount(found.whole, milli);
}

// The count of digits and a whole power of ten, as 17e3 is, where it is
// below 2^53.
count poweroften(const scanned &found)
{
	// Fifteen digits at most are below 10^15, so below 2^53.
	unsigned p = found.power;
	if (found.digits + p > 15)
		return UNREAD;
	std::uint64_t whole = found.whole * POWERS.power[p];
	// From 1 to 7 (p - 1 wraps for 0), the count's digits, 15 at most,
	// are the text's with p zeros after them, unless they are a lone 0:
	// each moves p columns to the left, and zeros fill the last p.
	if (p - 1 < 7 && found.whole != 0) {
		auto shift = 8 * p;
		return totaltextcount(
		    whole, found.high >> shift | found.low << (64 - shift),
		    found.low >> shift | ZEROS << (64 - shift), POINTZEROS);
	}
	return thousandthscount(whole, 0);
}

// The count of a scanned text by the exact way that what follows its
// digits takes; UNREAD for the slow reader.
count exactcount(const scanned &found)
{
	switch (found.next) {
	case follows::end:
		return totaltextcount(found.whole, found.high, found.low,
		                      POINTZEROS);
	case follows::fewdecimals:
		return fewdecimals(found);
	case follows::manydecimals:
		return manydecimals(found);
	case follows::power:
		return poweroften(found);
	case follows::other:
		break;
	}
	return UNREAD;
}

// The count of a negative text from that of the text after its sign,
// where that count is the text's own total field (totaltext) and leaves
// the first of its 16 columns for the sign: the writer puts the sign in
// front of the same digits. The double nearest a negative text is the
// negated one nearest its digits, which "%.3f" rounds the same way.
count negated(count found)
{
	if (found.kind != reading::totaltext || (found.columns[0] & 0xff) != 0)
		return UNREAD;
	found.kind = reading::negativetext;
	return found;
}

// The count of a text that the fast ways take; UNREAD for the rest. Every
// step of its way is inlined into it: as calls they take some 60 more
// instructions a count, and whole runs of negative counts 5.8 % more time,
// of W.DDD 2.2 % (bench/paired.py, 61 rounds).
[[gnu::flatten]] count fastcount(const char *arg, std::size_t length)
{
	if (arg[0] == '-')
		return negated(exactcount(scan(arg + 1, length - 1)));
	return exactcount(scan(arg, length));
}

} // namespace

count ARGtoCOUNT(const char *arg, std::size_t length)
{
	count found = fastcount(arg, length);
	// The one way to the slow reader: whatever the fast ways leave.
	if (found.kind == reading::unread) {
		found.kind = reading::value;
		found.value = standardnumber(arg, length);
	}
	return found;
}
