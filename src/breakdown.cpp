#include "breakdown.h"
#include "format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned SECPERDAY = 86400;
constexpr unsigned SECPERHOUR = 3600;
constexpr unsigned SECPERMIN = 60;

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

char *text(char *out, const char *literal, std::size_t length)
{
	std::memcpy(out, literal, length);
	return out + length;
}

} // namespace

std::size_t ELAPSOtoLINE(double elapsoyear, char *line)
{
	// "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
	// Negative counts, negative zero among them, infinities and
	// not-a-number hold no whole unit: they stay on day 1 at 00:00 and show
	// as the seconds themselves.
	if (std::signbit(elapsoyear) || !std::isfinite(elapsoyear)) {
		char *next = fixed3(line, elapsoyear, 20, false);
		next = text(next, " = 001:00:00:", 13);
		next = fixed3(next, elapsoyear, 6, true);
		*next++ = '\n';
		return static_cast<std::size_t>(next - line);
	}

	// A count is whole seconds and a fraction. The fraction is the same in
	// the total and in the seconds, and rounds the same in both; a fraction
	// that rounds up to a whole second carries into each field alone, so a
	// count just short of a minute shows as 60.000 seconds.
	std::uint64_t elapsowhole = 0;
	unsigned milli = 0;
	unsigned carry = 0;
	unsigned elapsoday = 0;
	char *next = line;
	if (splitthousandths(elapsoyear, elapsowhole, milli)) {
		carry = milli / 1000;
		milli %= 1000;
		next = spaced3(next, elapsowhole + carry, milli, 20);
		std::uint64_t intday = elapsowhole / SECPERDAY + 1;
		elapsoday = static_cast<unsigned>(elapsowhole % SECPERDAY);
		next = text(next, " = ", 3);
		next = decimal(next, intday, 3);
	} else {
		// From 2^63 up every count is whole.
		next = fixed3(next, elapsoyear, 20, false);
		next = text(next, " = ", 3);
		next = widedays(elapsoyear, next, elapsoday);
	}
	unsigned inthour = elapsoday / SECPERHOUR;
	unsigned intmin = elapsoday % SECPERHOUR / SECPERMIN;
	unsigned intsec = elapsoday % SECPERMIN + carry;

	*next++ = ':';
	next = twodigits(next, inthour);
	*next++ = ':';
	next = twodigits(next, intmin);
	*next++ = ':';
	next = twodigits(next, intsec);
	*next++ = '.';
	next = threedigits(next, milli);
	*next++ = '\n';
	return static_cast<std::size_t>(next - line);
}

void ELAPSOtoJDHMSMSEC(double elapsoyear)
{
	char line[ELAPSOLINEMAX];
	std::size_t length = ELAPSOtoLINE(elapsoyear, line);
	// A failed write stays in the stream's error flag, which main reads
	// after every line.
	(void)std::fwrite(line, 1, length, stdout);
}
