/*
 * Builds expected output lines and correctly rounded doubles to check another implementation
 * against. Both rest on a small arbitrary-size integer kept in a vector of 32-bit limbs. On the
 * output side a double is split into significand and exponent, divided into day, hour, minute and
 * second, and handed to snprintf; wholemismatch goes the other way and rebuilds the count from the
 * text. On the input side exactstrtod turns text into an exact number and settles the rounding by
 * comparing it with the midpoints next to a candidate double. No state is kept between calls.
 */
#include "reference.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A whole number of any size: 32-bit limbs, lowest first, no zero limb on
// top.
using big = std::vector<std::uint32_t>;

// Restores the rule that the top limb is not zero, which compare relies on when it ranks by size.
// Zero becomes the empty vector.
void trim(big &n)
{
	while (!n.empty() && n.back() == 0)
		n.pop_back();
}

big frominteger(std::uint64_t n)
{
	big out = {static_cast<std::uint32_t>(n),
	           static_cast<std::uint32_t>(n >> 32)};
	trim(out);
	return out;
}

// Sets n to n * mul + add in place. The carry cannot overflow: the largest limb product plus a
// 32-bit carry still fits 64 bits. An empty n simply becomes add, and stays empty if add is 0.
void muladd(big &n, std::uint32_t mul, std::uint32_t add)
{
	std::uint64_t carry = add;
	for (std::uint32_t &limb : n) {
		carry += std::uint64_t{limb} * mul;
		limb = static_cast<std::uint32_t>(carry);
		carry >>= 32;
	}
	if (carry != 0)
		n.push_back(static_cast<std::uint32_t>(carry));
}

void shiftleft(big &n, long bits)
{
	// Zero must stay empty; inserting limbs below it would leave zero limbs on top.
	if (n.empty())
		return;
	// Whole limbs are moved by insertion and the remaining 0 to 31 bits by a multiplication, so 70
	// bits become two zero limbs and a factor of 2^6. bits must not be negative.
	n.insert(n.begin(), static_cast<std::size_t>(bits / 32), 0);
	muladd(n, 1u << (bits % 32), 0);
}

void timesfive(big &n, long times)
{
	// 5^13 is the largest power of five that fits a 32-bit multiplier, so 30 factors take two big
	// steps and four small ones.
	for (; times >= 13; times -= 13)
		muladd(n, 1220703125, 0); // 5^13
	for (; times > 0; times--)
		muladd(n, 5, 0);
}

// Long division from the top limb down: n becomes the quotient and the remainder is returned. As
// rest stays below divisor, each partial quotient fits one limb. divisor must not be 0.
std::uint32_t divide(big &n, std::uint32_t divisor)
{
	std::uint64_t rest = 0;
	for (std::size_t i = n.size(); i-- > 0;) {
		std::uint64_t part = rest << 32 | n[i];
		n[i] = static_cast<std::uint32_t>(part / divisor);
		rest = part % divisor;
	}
	trim(n);
	return static_cast<std::uint32_t>(rest);
}

// Works on its own copy, since dividing uses the number up. Digits come out lowest first, nine per
// division, and are reversed at the end.
std::string todecimal(big n)
{
	std::string digits;
	do {
		std::uint32_t nine = divide(n, 1000000000);
		for (int i = 0; i < 9; i++, nine /= 10)
			digits += static_cast<char>('0' + nine % 10);
	} while (!n.empty());
	// These are leading zeros, as the digits are still reversed. For zero nothing is left:
	// find_last_not_of gives npos, and npos + 1 wraps to 0.
	digits.erase(digits.find_last_not_of('0') + 1);
	if (digits.empty())
		digits = "0";
	return std::string(digits.rbegin(), digits.rend());
}

int compare(const big &a, const big &b)
{
	if (a.size() != b.size())
		return a.size() < b.size() ? -1 : 1;
	for (std::size_t i = a.size(); i-- > 0;)
		if (a[i] != b[i])
			return a[i] < b[i] ? -1 : 1;
	return 0;
}

// A positive finite double as significand * 2^exponent, by frexp.
void parts(double value, std::uint64_t &significand, long &exponent)
{
	int power = 0;
	double fraction = std::frexp(value, &power);
	// frexp gives a fraction in [0.5, 1), so 53 bits up it is whole and nothing is lost, for
	// subnormals too. 1.0 comes apart as 0.5 * 2^1, that is 2^52 * 2^-52.
	significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
	exponent = power - 53;
}

// An exact number mantissa * 2^twos * 5^fives.
struct exact {
	big mantissa;
	long twos;
	long fives;
};

// Compares a with b, both exact numbers.
int compare(const exact &a, const exact &b)
{
	big left = a.mantissa;
	big right = b.mantissa;
	// Only the difference of the exponents matters, and the side with the larger one is multiplied
	// up. With twos of -5 and -2, right is shifted by 3, so no division and no rounding is needed.
	long twos = a.twos - b.twos;
	long fives = a.fives - b.fives;
	shiftleft(twos >= 0 ? left : right, twos >= 0 ? twos : -twos);
	timesfive(fives >= 0 ? left : right, fives >= 0 ? fives : -fives);
	return compare(left, right);
}

// The midpoint between finite doubles 0 <= low < high, or 2^1024 for an
// infinite high, exactly.
exact midpoint(double low, double high)
{
	std::uint64_t lowbits = 0, highbits = 1;
	long lowexp = 0, highexp = 1024;
	if (low != 0)
		parts(low, lowbits, lowexp);
	else
		lowexp = -1074 - 53;
	if (!std::isinf(high))
		parts(high, highbits, highexp);
	long common = lowexp < highexp ? lowexp : highexp;
	big sum = frominteger(highbits);
	shiftleft(sum, highexp - common);
	big lowpart = frominteger(lowbits);
	shiftleft(lowpart, lowexp - common);
	// Add lowpart to sum.
	std::uint64_t carry = 0;
	// One limb more than the longer number leaves room for the last carry; trim drops it if it
	// stays zero.
	sum.resize(std::max(sum.size(), lowpart.size()) + 1);
	for (std::size_t i = 0; i < sum.size(); i++) {
		carry += std::uint64_t{sum[i]} +
		         (i < lowpart.size() ? lowpart[i] : 0);
		sum[i] = static_cast<std::uint32_t>(carry);
		carry >>= 32;
	}
	trim(sum);
	// The sum is in units of 2^common, so lowering the exponent by one halves it exactly.
	return {sum, common - 1, 0};
}

bool iseven(double value)
{
	// The lowest bit of the representation is the lowest bit of the significand, which decides
	// ties.
	return (bitsof(value) & 1) == 0;
}

// Whether number, exact and non-negative, rounds to nearest, ties to even,
// below (-1), to (0) or above (1) the finite candidate.
int roundsnear(const exact &number, double candidate)
{
	// Zero has no lower neighbour to round to, so only its upper midpoint is checked.
	if (candidate > 0) {
		int low =
		    compare(number, midpoint(std::nextafter(candidate, 0.0),
		                             candidate));
		if (low < 0 || (low == 0 && !iseven(candidate)))
			return -1;
	}
	int high = compare(
	    number, midpoint(candidate, std::nextafter(candidate, HUGE_VAL)));
	if (high > 0 || (high == 0 && !iseven(candidate)))
		return 1;
	return 0;
}

// The double nearest to number, exact and non-negative, ties to even,
// starting from guess. A C library's strtod is seldom off, and then by an
// ulp or two, so the neighbours are tried first; but mingw-w64's can be off
// by far more, and then the bits of the doubles, which rise with their
// values, are searched.
double nearest(const exact &number, double guess)
{
	// roundsnear needs a finite candidate, so an infinite guess starts from the largest one.
	// Infinity is returned only once the number rounds above DBL_MAX.
	double candidate = std::isinf(guess) ? DBL_MAX : guess;
	for (int step = 0; step < 4; step++) {
		int way = roundsnear(number, candidate);
		if (way == 0)
			return candidate;
		if (way > 0 && candidate == DBL_MAX)
			return HUGE_VAL;
		candidate = std::nextafter(candidate, way > 0 ? HUGE_VAL : 0.0);
	}
	if (roundsnear(number, DBL_MAX) > 0)
		return HUGE_VAL;
	// From here the answer is known to lie between 0 and DBL_MAX. middle - 1 cannot wrap below
	// zero, because roundsnear does not return -1 for a candidate of 0.
	std::uint64_t low = 0;
	std::uint64_t high = bitsof(DBL_MAX);
	while (low < high) {
		std::uint64_t middle = low + (high - low) / 2;
		int way = roundsnear(number, frombits(middle));
		if (way == 0)
			return frombits(middle);
		if (way > 0)
			low = middle + 1;
		else
			high = middle - 1;
	}
	return frombits(low);
}

int hexdigitvalue(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	return c - 'A' + 10;
}

} // namespace

std::string printffixed3(double value, int width, bool zerofill)
{
	// The largest double has 309 digits.
	char text[400];
	if (std::isnan(value))
		std::snprintf(text, sizeof text, "%*s", width,
		              std::signbit(value) ? "-nan" : "nan");
	else
		std::snprintf(text, sizeof text, zerofill ? "%0*.3f" : "%*.3f",
		              width, value);
	return text;
}

std::string printfline(double elapsoyear, const std::string &day, double hour,
                       double min, double sec)
{
	// The day is padded to three digits, so "7" becomes "007"; longer ones stay as they are.
	std::string daytext =
	    day.size() < 3 ? std::string(3 - day.size(), '0') + day : day;
	char fields[16];
	std::snprintf(fields, sizeof fields, ":%02.0f:%02.0f:", hour, min);
	return printffixed3(elapsoyear, 20, false) + " = " + daytext + fields +
	       printffixed3(sec, 6, true) + "\n";
}

std::string stepwiseline(double elapsoyear)
{
	// Each loop leaves its remainder to the next, so the order must be days, hours, minutes.
	// Not-a-number fails the comparisons and reaches the seconds unchanged, with day 1.
	double elapsoday = elapsoyear;
	std::int32_t intday = 1;
	while (elapsoday >= 86400) {
		elapsoday -= 86400;
		intday++;
	}
	std::int32_t inthour = 0;
	while (elapsoday >= 3600) {
		elapsoday -= 3600;
		inthour++;
	}
	std::int32_t intmin = 0;
	while (elapsoday >= 60) {
		elapsoday -= 60;
		intmin++;
	}
	return printfline(elapsoyear, std::to_string(intday), inthour, intmin,
	                  elapsoday);
}

std::string exactline(double elapsoyear)
{
	// Written as a negation so that not-a-number takes this branch too, along with negative
	// counts. From 60 up the exponent is at least -47, which keeps the shifts below within 64
	// bits.
	if (!(elapsoyear >= 60) || std::isinf(elapsoyear))
		return printfline(elapsoyear, "1", 0, 0, elapsoyear);
	// elapsoyear is significand * 2^exponent: whole seconds and, below
	// 2^53, a fraction of at most 47 bits, which any sum with fewer than
	// 60 whole seconds keeps exactly.
	std::uint64_t significand = 0;
	long exponent = 0;
	parts(elapsoyear, significand, exponent);
	big whole;
	double fraction = 0;
	if (exponent >= 0) {
		whole = frominteger(significand);
		shiftleft(whole, exponent);
	} else {
		whole = frominteger(significand >> -exponent);
		std::uint64_t rest =
		    significand & ((std::uint64_t{1} << -exponent) - 1);
		fraction = std::ldexp(static_cast<double>(rest),
		                      static_cast<int>(exponent));
	}
	// The quotient, whole days, stays in whole and the seconds of the day are returned. For
	// 90061.5 that is 1 and 3661, printed as day 002, 01:01:01.500.
	std::uint32_t elapsoday = divide(whole, 86400);
	// Days count from 1. This also makes an empty whole, a count of less than a day, into 1.
	muladd(whole, 1, 1);
	// Whole hours and minutes: the divisions are meant to drop the rest.
	std::uint32_t hours = elapsoday / 3600;
	std::uint32_t minutes = elapsoday % 3600 / 60;
	return printfline(elapsoyear, todecimal(whole), hours, minutes,
	                  elapsoday % 60 + fraction);
}

std::string wholemismatch(double elapsoyear, const std::string &line)
{
	char exactdigits[400];
	std::snprintf(exactdigits, sizeof exactdigits, "%.0f", elapsoyear);
	std::string prefix = std::string(exactdigits) + ".000 = ";
	// The total is right-aligned in 20 columns, as in printfline, and " = " adds three.
	if (prefix.size() < 23)
		prefix.insert(0, 23 - prefix.size(), ' ');
	if (line.compare(0, prefix.size(), prefix) != 0)
		return "total is not " + prefix;
	std::string fields = line.substr(prefix.size());
	std::size_t colon = fields.find(':');
	if (colon == std::string::npos ||
	    fields.size() - colon != std::strlen(":hh:mm:ss.sss\n"))
		return "fields are not day:hh:mm:ss.sss";
	std::string day = fields.substr(0, colon);
	unsigned hour = 0, min = 0, sec = 0;
	char decimals[4] = {};
	if (std::sscanf(fields.c_str() + colon, ":%2u:%2u:%2u.%3[0-9]", &hour,
	                &min, &sec, decimals) != 4)
		return "fields do not read as numbers";
	// The count is whole, so its seconds can have no decimals.
	if (std::strcmp(decimals, "000") != 0 || hour > 23 || min > 59 ||
	    sec > 59)
		return "fields out of range";
	if (day.empty() ||
	    day.find_first_not_of("0123456789") != std::string::npos ||
	    day[0] == '0')
		return "day is not a decimal number past 999";
	big back;
	for (char digit : day)
		muladd(back, 10, static_cast<std::uint32_t>(digit - '0'));
	// (day - 1) * 86400 + seconds = day * 86400 - (86400 - seconds)
	big seconds = frominteger(86400 - (hour * 3600 + min * 60 + sec));
	muladd(back, 86400, 0);
	std::string backdigits = todecimal(back);
	std::string minus = todecimal(seconds);
	// Subtract in decimal.
	int borrow = 0;
	for (std::size_t i = 0; i < backdigits.size(); i++) {
		std::size_t at = backdigits.size() - 1 - i;
		int digit =
		    backdigits[at] - '0' - borrow -
		    (i < minus.size() ? minus[minus.size() - 1 - i] - '0' : 0);
		// digit is at least 0 - 1 - 9 = -10, so adding ten once makes it non-negative.
		borrow = digit < 0;
		backdigits[at] = static_cast<char>('0' + (digit + 10) % 10);
	}
	backdigits.erase(0, backdigits.find_first_not_of('0'));
	if (backdigits != exactdigits)
		return "(day - 1) * 86400 + seconds gives " + backdigits;
	return "";
}

double exactstrtod(const char *text)
{
	char *end = nullptr;
	double guess = std::strtod(text, &end);
	// No number gives 0, which some C libraries (mingw-w64's) sign.
	if (end == text)
		return 0;
	if (std::isnan(guess))
		return guess;
	const char *next = text;
	// strtod skips the same leading space, so next has to pass it to reach the sign.
	while (std::isspace(static_cast<unsigned char>(*next)))
		next++;
	bool negative = *next == '-';
	if (*next == '-' || *next == '+')
		next++;
	if (*next == 'i' || *next == 'I')
		return guess;
	// The x must lie before end: for "0xg" strtod reads just the "0", and the text is then
	// decimal.
	bool hex = next[0] == '0' && (next[1] == 'x' || next[1] == 'X') &&
	           next + 1 < end;
	if (hex)
		next += 2;

	// The text, from next to end, is digits * base^power.
	exact number = {{}, 0, 0};
	long power = 0;
	// Counts the digits from the first nonzero one, in bits for hexadecimal. The value is thus
	// below 10^(leading + power), or 2^ that: 0.00123 has 3 - 5 = -2 and is below 10^-2.
	long leading = 0;
	std::uint32_t chunk = 0;
	std::uint32_t scale = 1;
	bool point = false;
	const char *marks = hex ? "pP" : "eE";
	for (; next < end && *next != marks[0] && *next != marks[1]; next++) {
		if (*next == '.') {
			point = true;
			continue;
		}
		// Digits go in nine (hexadecimal: seven) at a time.
		chunk = chunk * (hex ? 16 : 10) +
		        static_cast<std::uint32_t>(hexdigitvalue(*next));
		scale *= hex ? 16 : 10;
		// Flushing here keeps chunk and scale within 32 bits; an eighth hexadecimal digit would
		// wrap scale to 0.
		if (scale >= (hex ? 1u << 28 : 1000000000u)) {
			muladd(number.mantissa, scale, chunk);
			chunk = 0;
			scale = 1;
		}
		if (point)
			power -= hex ? 4 : 1;
		if (!number.mantissa.empty() || chunk != 0)
			leading += hex ? 4 : 1;
	}
	// Takes in the digits of the last, unfilled chunk. With none pending it multiplies by 1 and
	// adds 0.
	muladd(number.mantissa, scale, chunk);
	trim(number.mantissa);
	if (next < end) {
		long exponent = std::strtol(next + 1, nullptr, 10);
		// strtol saturates at the limits of long, which could overflow the sums below.
		if (exponent > 100000 || exponent < -100000)
			exponent = exponent > 0 ? 100000 : -100000;
		power += exponent;
	}
	double magnitude = std::fabs(guess);
	// Far beyond the range of a double no arithmetic is needed.
	if (number.mantissa.empty() || leading + power < (hex ? -1200 : -400))
		magnitude = 0;
	else if (leading + power > (hex ? 1200 : 400))
		magnitude = HUGE_VAL;
	else {
		// 10^power is 2^power * 5^power, while a hexadecimal power already counts bits. "0x1.8p3"
		// is 24 * 2^(-4 + 3) = 12.
		number.twos = power;
		number.fives = hex ? 0 : power;
		magnitude = nearest(number, magnitude);
	}
	// The sign was taken from the text, so "-0" gives negative zero.
	return negative ? -magnitude : magnitude;
}

std::string midpointtext(double low)
{
	exact mid = midpoint(low, std::nextafter(low, HUGE_VAL));
	big digits = mid.mantissa;
	long point = 0;
	if (mid.twos >= 0) {
		shiftleft(digits, mid.twos);
	} else {
		// m * 2^-k equals m * 5^k * 10^-k, which makes the digits whole: 3 * 2^-2 is 75 * 10^-2,
		// written as 7.5e-1.
		timesfive(digits, -mid.twos);
		point = -mid.twos;
	}
	std::string text = todecimal(digits);
	// text * 10^-point, as d.ddd * 10^exponent.
	long exponent = static_cast<long>(text.size()) - 1 - point;
	text.erase(text.find_last_not_of('0') + 1);
	if (text.size() > 1)
		text.insert(1, ".");
	return text + "e" + std::to_string(exponent);
}

bool samedouble(double a, double b)
{
	if (std::isnan(a) || std::isnan(b))
		return std::isnan(a) && std::isnan(b) &&
		       std::signbit(a) == std::signbit(b);
	// Comparing bits tells 0 from -0, which == would not.
	return bitsof(a) == bitsof(b);
}

double frombits(std::uint64_t bits)
{
	// memcpy copies the representation without breaking the aliasing rules, as a pointer cast
	// would.
	double value = 0;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

std::uint64_t bitsof(double value)
{
	std::uint64_t bits = 0;
	std::memcpy(&bits, &value, sizeof bits);
	return bits;
}
