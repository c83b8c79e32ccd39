#include "breakdown.h"
#include "format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr double secperday = 86400;
constexpr double secperhour = 3600;
constexpr double secpermin = 60;

// 2^53: from here on every double is a whole number, and the number of
// whole days in it may no longer fit a double.
constexpr double exactlimit = 9007199254740992.0;

// The day number of the largest double has 304 digits.
constexpr std::size_t daytextmax = 320;

// Takes the whole units (an even number of seconds) out of 0 <= elapso <
// 2^53 and returns how many there were. The rounded quotient is never too
// low but can be one too high just below a whole unit: the product, an
// even whole number below 2^54 and so exact, tells, and what is left is
// exact as well.
std::uint64_t wholeunits(double &elapso, double unit)
{
	auto units = static_cast<std::uint64_t>(elapso / unit);
	if (static_cast<double>(units) * unit > elapso)
		units--;
	elapso -= static_cast<double>(units) * unit;
	return units;
}

// Writes the day number of a whole count 2^53 <= elapso < 2^1024 into
// daytext, in decimal, sets end past it and returns the seconds left of
// that day. Its whole
// days can outgrow a double, so the count is divided as the wide integer
// that it is.
double widedays(double elapso, char *daytext, char **end)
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
	return static_cast<double>(rest);
}

} // namespace

std::size_t ELAPSOtoLINE(double elapsoyear, char *line)
{
	double elapsoday = elapsoyear;
	std::uint64_t intday = 1;
	char wideday[daytextmax];
	char *widedayend = wideday;
	std::uint64_t inthour = 0;
	std::uint64_t intmin = 0;

	// Negative, infinite and not-a-number counts hold no whole unit: they
	// stay on intday 1 at 00:00 and show as the seconds themselves.
	if (std::isfinite(elapsoday) && elapsoday >= 0) {
		if (elapsoday < exactlimit)
			intday += wholeunits(elapsoday, secperday);
		else
			elapsoday = widedays(elapsoday, wideday, &widedayend);
		inthour = wholeunits(elapsoday, secperhour);
		intmin = wholeunits(elapsoday, secpermin);
	}
	double sec = elapsoday;

	// "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
	char *next = fixed3(line, elapsoyear, 20, false);
	std::memcpy(next, " = ", 3);
	next += 3;
	if (widedayend != wideday) {
		std::memcpy(next, wideday, static_cast<std::size_t>(widedayend - wideday));
		next += widedayend - wideday;
	} else {
		next = decimal(next, intday, 3);
	}
	*next++ = ':';
	next = decimal(next, inthour, 2);
	*next++ = ':';
	next = decimal(next, intmin, 2);
	*next++ = ':';
	next = fixed3(next, sec, 6, true);
	*next++ = '\n';
	return static_cast<std::size_t>(next - line);
}

void ELAPSOtoJDHMSMSEC(double elapsoyear)
{
	char line[ELAPSOLINEMAX];
	std::fwrite(line, 1, ELAPSOtoLINE(elapsoyear, line), stdout);
}
