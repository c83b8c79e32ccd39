#include "breakdown.h"
#include "format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned secperday = 86400;
constexpr unsigned secperhour = 3600;
constexpr unsigned secpermin = 60;

// 2^53: from here on every double is a whole number, and the number of
// whole days in it may no longer fit a double.
constexpr double exactlimit = 9007199254740992.0;

// Writes the day number of a whole count 2^53 <= elapso < 2^1024 in
// decimal, sets end past it and returns the seconds left of that day. Its
// whole days can outgrow any integer type, so the count is divided as the
// wide integer that it is.
unsigned widedays(double elapso, char *daytext, char **end)
{
	int exponent = 0;
	double fraction = std::frexp(elapso, &exponent);
	auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
	int shift = exponent - 53;

	// The count, significand * 2^shift, in 32-bit limbs, lowest first.
	constexpr int limbcount = 32;
	std::uint32_t limbs[limbcount] = {};
	for (int i = 0; i < 53; i++)
		if ((significand >> i) & 1)
			limbs[(shift + i) / 32] |= std::uint32_t{1} << ((shift + i) % 32);

	std::uint64_t rest = 0;
	for (int i = limbcount - 1; i >= 0; i--) {
		std::uint64_t part = rest << 32 | limbs[i];
		limbs[i] = static_cast<std::uint32_t>(part / 86400);
		rest = part % 86400;
	}
	for (int i = 0; i < limbcount && ++limbs[i] == 0; i++)
		;

	// Nine decimal digits at a time, lowest first.
	std::uint32_t nines[40];
	int ninecount = 0;
	int top = limbcount;
	while (top > 0 && limbs[top - 1] == 0)
		top--;
	while (top > 0) {
		std::uint64_t part = 0;
		for (int i = top - 1; i >= 0; i--) {
			part = part << 32 | limbs[i];
			limbs[i] = static_cast<std::uint32_t>(part / 1000000000);
			part %= 1000000000;
		}
		nines[ninecount++] = static_cast<std::uint32_t>(part);
		while (top > 0 && limbs[top - 1] == 0)
			top--;
	}

	// More than 10^11 days here, so no zero-fill is due.
	char *next = decimal(daytext, nines[--ninecount], 1);
	while (ninecount > 0)
		next = decimal(next, nines[--ninecount], 9);
	*end = next;
	return static_cast<unsigned>(rest);
}

} // namespace

std::size_t ELAPSOtoLINE(double elapsoyear, char *line)
{
	// "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
	// Negative counts, negative zero among them, infinities and
	// not-a-number hold no whole unit: they stay on day 1 at 00:00 and show
	// as the seconds themselves.
	if (!(elapsoyear >= 0) || std::signbit(elapsoyear) || std::isinf(elapsoyear)) {
		char *next = fixed3(line, elapsoyear, 20, false);
		std::memcpy(next, " = 001:00:00:", 13);
		next = fixed3(next + 13, elapsoyear, 6, true);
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
	if (elapsoyear < exactlimit) {
		splitthousandths(elapsoyear, elapsowhole, milli);
		carry = milli / 1000;
		milli %= 1000;
		next = spaced3(next, elapsowhole + carry, milli, 20);
		std::uint64_t intday = elapsowhole / secperday + 1;
		elapsoday = static_cast<unsigned>(elapsowhole % secperday);
		std::memcpy(next, " = ", 3);
		next = decimal(next + 3, intday, 3);
	} else {
		next = fixed3(next, elapsoyear, 20, false);
		std::memcpy(next, " = ", 3);
		elapsoday = widedays(elapsoyear, next + 3, &next);
	}
	unsigned inthour = elapsoday / secperhour;
	unsigned intmin = elapsoday % secperhour / secpermin;
	unsigned intsec = elapsoday % secpermin + carry;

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
	// The stream keeps a failed write in its error flag for the caller.
	(void)std::fwrite(line, 1, length, stdout);
}
