#include "breakdown.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "binary.h"
#include "format.h"
#include "output.h"
#include "parse.h"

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

// Writes a string literal, without its NUL, and returns the end.
template <std::size_t N>
char *literal(char *out, const char (&text)[N])
{
	std::memcpy(out, text, N - 1);
	return out + (N - 1);
}

// Writes ":hh:mm:ss.sss\n" for elapsoday seconds into the day, with the
// thousandths and the carry of a fraction that rounded up to a second.
char *timeofday(char *out, unsigned elapsoday, unsigned milli, unsigned carry)
{
	unsigned inthour = elapsoday / SECPERHOUR;
	unsigned intmin = elapsoday % SECPERHOUR / SECPERMIN;
	unsigned intsec = elapsoday % SECPERMIN + carry;
	out[0] = ':';
	twodigits(out + 1, inthour);
	out[3] = ':';
	twodigits(out + 4, intmin);
	out[6] = ':';
	twodigits(out + 7, intsec);
	out[9] = '.';
	threedigits(out + 10, milli);
	out[13] = '\n';
	return out + 14;
}

// Writes the line of a count of elapsowhole + milli / 1000 seconds, below
// 2^63, with carry 1 where its fraction rounded up to a whole second.
char *partsline(char *line, std::uint64_t elapsowhole, unsigned milli,
                unsigned carry)
{
	char *next = total3(line, elapsowhole + carry, milli);
	next = literal(next, " = ");
	std::uint64_t intday = elapsowhole / SECPERDAY + 1;
	next = intday < 1000 ? threedigits(next, static_cast<unsigned>(intday))
	                     : dayfield(next, intday);
	auto elapsoday = static_cast<unsigned>(elapsowhole % SECPERDAY);
	return timeofday(next, elapsoday, milli, carry);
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
		next = literal(next, " = 001:00:00:");
		next = fixed3(next, elapsoyear, 6);
		*next++ = '\n';
		return static_cast<std::size_t>(next - line);
	}

	// A count is whole seconds and a fraction. The fraction is the same in
	// the total and in the seconds, and rounds the same in both; a fraction
	// that rounds up to a whole second carries into each field alone, so a
	// count just short of a minute shows as 60.000 seconds.
	std::uint64_t elapsowhole = 0;
	unsigned milli = 0;
	char *end = nullptr;
	if (splitthousandths(elapsoyear, elapsowhole, milli)) {
		end = partsline(line, elapsowhole, milli % 1000, milli / 1000);
	} else {
		// From 2^63 up every count is whole.
		unsigned elapsoday = 0;
		char *next = fixed3(line, elapsoyear, 20);
		next = literal(next, " = ");
		next = widedays(elapsoyear, next, elapsoday);
		end = timeofday(next, elapsoday, 0, 0);
	}
	return static_cast<std::size_t>(end - line);
}

std::size_t ARGtoLINE(const char *arg, char *line)
{
	// Most counts are plain digits with a few decimals, which need no
	// double; the rest are read as atof reads them.
	std::uint64_t whole = 0;
	unsigned milli = 0;
	double value = 0;
	if (ARGtoWHOLEMILLI(arg, std::strlen(arg), whole, milli, value) ==
	    reading::value)
		return ELAPSOtoLINE(value, line);
	return static_cast<std::size_t>(partsline(line, whole, milli, 0) -
	                                line);
}

bool ELAPSOtoJDHMSMSEC(const char *arg)
{
	char *line = blockroom(ELAPSOLINEMAX);
	if (line == nullptr)
		return false;
	TEXTtoBLOCK(line + ARGtoLINE(arg, line));
	return true;
}
