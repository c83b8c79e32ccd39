#include "breakdown.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "binary.h"
#include "format.h"
#include "output.h"
#include "parse.h"
#include "words.h"

namespace {

constexpr unsigned SECPERDAY = 86400;
constexpr unsigned SECPERMIN = 60;
constexpr unsigned MINPERHOUR = 60;
constexpr unsigned MINPERDAY = 1440;

// " = " as a word of text.
constexpr std::uint64_t EQUALS = 0x203d20;

// The days whose numbers have three digits or fewer, four or fewer, and
// five or fewer.
constexpr unsigned SHORTDAYS = 999;
constexpr unsigned FOURDIGITDAYS = 9999;
constexpr unsigned FIVEDIGITDAYS = 99999;

// The words of text (words.h) that a line takes from tables, side by side
// so that one address reaches them both: " = " and the number of the day
// after each count of whole days below SHORTDAYS, as "%03u" writes it;
// ":hh:mm:" for each minute of a day; and " = " and the hundreds of a day
// of 4 or 5 digits, with no zero in front.
struct linetexts {
	std::uint64_t days[SHORTDAYS];
	std::uint64_t clock[MINPERDAY];
	std::uint64_t hundreds[(FIVEDIGITDAYS + 1) / 100];
};

constexpr linetexts makelinetexts()
{
	linetexts texts{};
	for (unsigned whole = 0; whole < SHORTDAYS; whole++)
		texts.days[whole] =
		    EQUALS | std::uint64_t{threedigitword(whole + 1)} << 24;
	for (unsigned hundreds = 10; hundreds <= FIVEDIGITDAYS / 100;
	     hundreds++) {
		unsigned zero = hundreds < 100;
		texts.hundreds[hundreds] =
		    EQUALS |
		    std::uint64_t{threedigitword(hundreds) >> (8 * zero)} << 24;
	}
	for (unsigned minute = 0; minute < MINPERDAY; minute++) {
		unsigned hh = minute / MINPERHOUR;
		unsigned mm = minute % MINPERHOUR;
		texts.clock[minute] = std::uint64_t{':'} |
		                      std::uint64_t{'0' + hh / 10} << 8 |
		                      std::uint64_t{'0' + hh % 10} << 16 |
		                      std::uint64_t{':'} << 24 |
		                      std::uint64_t{'0' + mm / 10} << 32 |
		                      std::uint64_t{'0' + mm % 10} << 40 |
		                      std::uint64_t{':'} << 48;
	}
	return texts;
}

constexpr linetexts LINETEXTS = makelinetexts();

// Writes the day number of a whole count past 2^63 in decimal and returns
// the end of the text, with the seconds left of that day in elapsoday. Its
// whole days can outgrow any integer type, so the count is divided as the
// wide integer that it is.
char *widedays(double elapso, char *daytext, unsigned &elapsoday)
{
	std::uint32_t limbs[WIDELIMBS];
	int top = widewhole(elapso, limbs);
	elapsoday = widedivide(limbs, top, SECPERDAY);
	// Day 1 is the first: add 1 to the whole days.
	for (int i = 0; i < top; i++)
		if (++limbs[i] != 0)
			break;
	return widedecimal(daytext, limbs, top);
}

// Writes a string literal, without its NUL, and returns the end.
template <std::size_t N>
char *literal(char *out, const char (&text)[N])
{
	std::memcpy(out, text, N - 1);
	return out + (N - 1);
}

// Writes what stands between the total and the seconds of a count that
// holds no whole unit (a negative one, inf or nan): day 1 at 00:00.
char *nounitfields(char *out)
{
	return literal(out, " = 001:00:00:");
}

// Writes ":hh:mm:ss" for a minute of the day and a second, its decimals
// (decimalsword) and the newline, and returns the end. Stores three bytes
// past it.
char *timeofday(char *out, std::size_t minute, unsigned second,
                std::uint32_t decimals)
{
	storeword(out, LINETEXTS.clock[minute]);
	twodigits(out + 7, second);
	storeword(out + 9, decimals);
	out[13] = '\n';
	return out + 14;
}

// Writes " = " and day, a number of 4 or 5 digits, and returns the end:
// its hundreds from their table word, then its last two digits over the
// zeros after them in that word; the clock goes over any that are left.
char *hundredsday(char *out, unsigned day, int digits)
{
	unsigned hundreds = day / 100;
	storeword(out, LINETEXTS.hundreds[hundreds]);
	return twodigits(out + 1 + digits, day - hundreds * 100);
}

// Writes " = " and the day, hours, minutes and seconds of whole seconds
// below 2^63, with the decimals and the carry of a fraction that rounded
// up to a second, and returns the end.
char *dayclock(char *out, std::uint64_t whole, std::uint32_t decimals,
               unsigned carry)
{
	std::uint64_t days = whole / SECPERDAY;
	// Day 1 is the first; most days are the year's own. Days of five
	// digits, from 27 years on, are those of epoch-sized counts.
	if (days < SHORTDAYS) {
		storeword(out, LINETEXTS.days[days]);
		out += 6;
	} else if (days >= FOURDIGITDAYS && days < FIVEDIGITDAYS) {
		out = hundredsday(out, static_cast<unsigned>(days) + 1, 5);
	} else if (days < FOURDIGITDAYS) {
		out = hundredsday(out, static_cast<unsigned>(days) + 1, 4);
	} else {
		out = literal(out, " = ");
		out = longdayfield(out, days + 1);
	}
	// Each division by a constant is a multiply and a shift. Below 86400,
	// x / 60 is x * 139811 >> 23: 139811 / 2^23 is 1 / 60 and 52 / (60 *
	// 2^23) more, which adds less than 0.009 to x / 60, whose fraction is
	// 59 / 60 at most.
	auto elapsoday = static_cast<unsigned>(whole - days * SECPERDAY);
	auto minute =
	    static_cast<unsigned>(std::uint64_t{elapsoday} * 139811 >> 23);
	unsigned second = elapsoday - minute * SECPERMIN;
	return timeofday(out, minute, second + carry, decimals);
}

// Writes the line of a count of elapsowhole + milli / 1000 seconds, below
// 2^63, milli being 1000 where its fraction rounded up to a whole second.
// The fraction is the same in the total and in the seconds, and rounds the
// same in both; one that rounds up to a whole second carries into each
// field alone, so a count just short of a minute shows as 60.000 seconds.
char *partsline(char *line, std::uint64_t elapsowhole, unsigned milli)
{
	unsigned carry = secondcarry(milli);
	char *next = total3(line, elapsowhole + carry, milli);
	return dayclock(next, elapsowhole, decimalsword(milli), carry);
}

// A word of the total field's first 16 columns from a count's columns of
// text (parse.h), with blanks for the zero bytes in front of its digits:
// setting bit 5 of each byte makes a zero byte a blank, and leaves a
// digit, which has it set, as it is.
std::uint64_t blankedcolumn(std::uint64_t column)
{
	return column | BLANKS;
}

// Writes the line of a count whose text gives its total field (parse.h):
// the digits in 16 columns, the point and the decimals.
char *digitsline(char *line, const count &found)
{
	storeword(line, blankedcolumn(found.columns[0]));
	storeword(line + 8, blankedcolumn(found.columns[1]));
	storeword(line + 16, found.decimals);
	return dayclock(line + 20, found.whole, found.decimals, 0);
}

// Writes the line of a negative count whose text gives its total field:
// it holds no whole unit, so it is day 1 at 00:00 and its seconds are the
// count's own text, which takes the six columns of "%06.3f" at least and
// so needs no zero in front. The text's words are written twice, the
// second time moved to where the seconds begin, so that the words are
// never read back from the line: a load of bytes that several stores
// have just written waits for them all. What the moved words put in
// front of the seconds, nounitfields writes over. Given the count's
// parts, not the count: its address would keep them out of registers on
// every other count's way too.
char *negativeline(char *line, std::uint64_t high, std::uint64_t low,
                   std::uint32_t decimals)
{
	// The digits end the columns, after their zero bytes.
	std::size_t digits =
	    high != 0 ? 16 - lowestbyte(high) : 8 - lowestbyte(low);
	high = blankedcolumn(high);
	low = blankedcolumn(low);
	storeword(line, high);
	storeword(line + 8, low);
	storeword(line + 16, decimals);
	// The sign goes in front of the digits, in the total and in the
	// seconds.
	line[15 - digits] = '-';
	// The seconds begin at column 33, after the total's 20 columns and
	// " = 001:00:00:", and their point after the sign and the digits,
	// which end with low: more than eight of them begin in high. The
	// sign is written alone. Each place is reckoned from line, so that
	// every store plainly lies within its room.
	std::size_t point = 34 + digits;
	if (digits > 8)
		storeword(line + point - 16, high);
	storeword(line + point - 8, low);
	storeword(line + point, decimals);
	nounitfields(line + 20);
	line[33] = '-';
	line[point + 4] = '\n';
	return line + point + 5;
}

} // namespace

std::size_t ELAPSOtoLINE(double elapsoyear, char *line)
{
	// "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
	// Negative counts, negative zero among them, infinities and
	// not-a-number hold no whole unit: they stay on day 1 at 00:00 and show
	// as the seconds themselves.
	// The seconds' "%06.3f" adds no zero to any of them: a negative count
	// takes six characters at least, and inf and nan are padded with
	// blanks.
	if (std::signbit(elapsoyear) || !std::isfinite(elapsoyear)) {
		char *next = fixed3(line, elapsoyear, 20);
		next = nounitfields(next);
		next = fixed3(next, elapsoyear, 6);
		*next++ = '\n';
		return static_cast<std::size_t>(next - line);
	}

	// A count is whole seconds and a fraction.
	std::uint64_t elapsowhole = 0;
	unsigned milli = 0;
	char *end = nullptr;
	if (splitthousandths(elapsoyear, elapsowhole, milli)) {
		end = partsline(line, elapsowhole, milli);
	} else {
		// From 2^63 up every count is whole.
		unsigned elapsoday = 0;
		char *next = fixed3(line, elapsoyear, 20);
		next = literal(next, " = ");
		next = widedays(elapsoyear, next, elapsoday);
		end = timeofday(next, elapsoday / SECPERMIN,
		                elapsoday % SECPERMIN, decimalsword(0));
	}
	return static_cast<std::size_t>(end - line);
}

std::size_t ARGtoLINE(const char *arg, char *line)
{
	count found = ARGtoCOUNT(arg, std::strlen(arg));
	char *end = nullptr;
	switch (found.kind) {
	case reading::totaltext:
		end = digitsline(line, found);
		break;
	case reading::thousandths:
		end = partsline(line, found.whole, found.milli);
		break;
	case reading::negativetext:
		end = negativeline(line, found.columns[0], found.columns[1],
		                   found.decimals);
		break;
	default:
		return ELAPSOtoLINE(found.value, line);
	}
	return static_cast<std::size_t>(end - line);
}

bool ELAPSOtoJDHMSMSEC(const char *arg)
{
	char *line = blockroom(ELAPSOLINEMAX);
	if (line == nullptr)
		return false;
	TEXTtoBLOCK(line + ARGtoLINE(arg, line));
	return true;
}
