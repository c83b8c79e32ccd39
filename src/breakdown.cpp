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

// Day 1 is the first: the number of the day after some whole days is
// one more than their count.
constexpr unsigned FIRSTDAY = 1;

// " = " as a word of text.
constexpr std::uint64_t EQUALS = 0x203d20;

// The largest day numbers of three digits, four and five.
constexpr unsigned THREEDIGITDAYS = 999;
constexpr unsigned FOURDIGITDAYS = 9999;
constexpr unsigned FIVEDIGITDAYS = 99999;

// The words of text (words.h) that a line takes from tables, side by side
// so that one address reaches them both: " = " and each day number of up
// to three digits, as "%03u" writes it; ":hh:mm:" for each minute of a
// day; and " = " and the hundreds of a day of 4 or 5 digits, with no zero
// in front.
struct linetexts {
	std::uint64_t days[THREEDIGITDAYS + 1];
	std::uint64_t clock[MINPERDAY];
	std::uint64_t hundreds[(FIVEDIGITDAYS + 1) / 100];
};

constexpr linetexts makelinetexts()
{
	linetexts texts{};
	for (unsigned day = 0; day <= THREEDIGITDAYS; day++)
		texts.days[day] = EQUALS | std::uint64_t{threedigitword(day)}
		                               << 24;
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

// Writes a string literal, without its NUL, and returns the end.
template <std::size_t N>
char *literal(char *out, const char (&text)[N])
{
	std::memcpy(out, text, N - 1);
	return out + (N - 1);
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

// Writes " = " and the day field of the day after days whole days (below
// 2^64 - 1), as "%03.0f" writes its number, and returns the end. Stores
// up to four bytes past it. Most days are the year's own; days of five
// digits, from 27 years on, are those of epoch-sized counts.
char *dayfield(char *out, std::uint64_t days)
{
	std::uint64_t day = days + FIRSTDAY;
	if (day <= THREEDIGITDAYS) {
		storeword(out, LINETEXTS.days[day]);
		return out + 6;
	}
	if (day <= FIVEDIGITDAYS)
		return hundredsday(out, static_cast<unsigned>(day),
		                   day > FOURDIGITDAYS ? 5 : 4);
	return longdayfield(literal(out, " = "), day);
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

// Writes " = " and the day, hours, minutes and seconds of whole seconds
// below 2^63, with the decimals and the carry of a fraction that rounded
// up to a second, and returns the end.
char *dayclock(char *out, std::uint64_t whole, std::uint32_t decimals,
               unsigned carry)
{
	std::uint64_t days = whole / SECPERDAY;
	out = dayfield(out, days);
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
char *partsline(char *line, thousandths count)
{
	unsigned carry = secondcarry(count.milli);
	char *next = total3(line, count.whole + carry, count.milli);
	return dayclock(next, count.whole, decimalsword(count.milli), carry);
}

// Writes the line of a whole count of 2^63 or more, whose wide integer is
// worked out once: its total, then its days, which can outgrow any
// integer type, divided as the wide integer that they are.
char *wideline(char *line, double elapsoyear)
{
	std::uint32_t limbs[WIDELIMBS];
	std::uint32_t total[WIDELIMBS];
	int top = widewhole(elapsoyear, limbs);
	std::memcpy(total, limbs, sizeof total);
	char *next = widetotal(line, total, top);
	unsigned elapsoday = widedivide(limbs, top, SECPERDAY);
	while (top > 2 && limbs[top - 1] == 0)
		top--;
	std::uint64_t days = std::uint64_t{limbs[1]} << 32 | limbs[0];
	if (top <= 2 && days != UINT64_MAX) {
		next = dayfield(next, days);
	} else {
		// Past 2^64 - 1 whole days the day's number is worked out in
		// the limbs themselves.
		for (int i = 0; i < top; i++)
			if ((limbs[i] += FIRSTDAY) != 0)
				break;
		next = widedecimal(literal(next, " = "), limbs, top);
	}
	return timeofday(next, elapsoday / SECPERMIN, elapsoday % SECPERMIN,
	                 decimalsword(0));
}

// Writes the line of a count that holds no whole unit (a negative count,
// negative zero, inf or nan) from its total field, which ends at end and
// whose last text columns hold the count's own "%.3f": day 1 at 00:00 and
// the seconds, which "%06.3f" writes as that same text, in SECONDSWIDTH
// columns at least with blanks in front and no zero (a negative count's
// text takes six characters at least; inf and nan are padded with
// blanks). Returns the end of the line.
char *nounitline(char *end, std::size_t text)
{
	std::size_t width = text > SECONDSWIDTH ? text : SECONDSWIDTH;
	char *seconds = literal(end, NOUNITFIELDS);
	std::memcpy(seconds, end - width, width);
	seconds[width] = '\n';
	return seconds + width + 1;
}

// Writes the line of a count whose text gives its total field (parse.h):
// the digits in the digit columns, the point and the decimals.
char *digitsline(char *line, const count &found)
{
	char *next = columnstotal(line, found.columns[0], found.columns[1],
	                          found.decimals);
	return dayclock(next, found.whole, found.decimals, 0);
}

// Writes the line of a negative count whose text gives its total field:
// its digits, with the sign in front of them. Given the count's parts, not
// the count: its address would keep them out of registers on every other
// count's way too.
char *negativeline(char *line, std::uint64_t high, std::uint64_t low,
                   std::uint32_t decimals)
{
	std::size_t digits =
	    high != 0 ? 16 - lowestbyte(high) : 8 - lowestbyte(low);
	char *end = columnstotal(line, high, low, decimals);
	line[TOTALDIGITS - 1 - digits] = '-';
	return nounitline(end, 1 + digits + DECIMALSWIDTH);
}

} // namespace

std::size_t ELAPSOtoLINE(double elapsoyear, char *line)
{
	// "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
	// Negative counts, negative zero among them, infinities and
	// not-a-number hold no whole unit: they stay on day 1 at 00:00 and show
	// as the seconds themselves.
	char *end = nullptr;
	if (std::signbit(elapsoyear) || !std::isfinite(elapsoyear)) {
		end = fixed3(line, elapsoyear);
		const char *text = line;
		while (*text == ' ')
			text++;
		end = nounitline(end, static_cast<std::size_t>(end - text));
	} else if (elapsoyear < TWOTO63) {
		end = partsline(line, splitthousandths(elapsoyear));
	} else {
		end = wideline(line, elapsoyear);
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
		end = partsline(line, {found.whole, found.milli});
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
