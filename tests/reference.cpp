#include "reference.h"

#include <cmath>
#include <cstdio>
#include <cstring>

std::string printfline(double elapsoyear, double day, double hour, double min, double sec)
{
	char line[1024];
	int length = std::snprintf(line, sizeof line, "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n",
	                           elapsoyear, day, hour, min, sec);
	return std::string(line, static_cast<std::size_t>(length));
}

std::string stepwiseline(double elapsoyear)
{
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
	return printfline(elapsoyear, intday, inthour, intmin, elapsoday);
}

namespace {

__extension__ typedef unsigned __int128 wide;

// Decimal digits times mul plus add.
std::string muladd(const std::string &digits, unsigned mul, unsigned add)
{
	std::string out(digits.size() + 12, '0');
	std::uint64_t carry = add;
	std::size_t at = out.size();
	for (std::size_t i = digits.size(); i-- > 0;) {
		carry += std::uint64_t{mul} * static_cast<unsigned>(digits[i] - '0');
		out[--at] = static_cast<char>('0' + carry % 10);
		carry /= 10;
	}
	while (at > 0) {
		out[--at] = static_cast<char>('0' + carry % 10);
		carry /= 10;
	}
	std::size_t first = out.find_first_not_of('0');
	return first == std::string::npos ? "0" : out.substr(first);
}

std::string minusone(std::string digits)
{
	std::size_t i = digits.size();
	while (digits[--i] == '0')
		digits[i] = '9';
	digits[i]--;
	std::size_t first = digits.find_first_not_of('0');
	return first == std::string::npos ? "0" : digits.substr(first);
}

} // namespace

bool exactknows(double elapsoyear)
{
	return !(elapsoyear >= 60) || elapsoyear < std::ldexp(1.0, 69) || std::isinf(elapsoyear);
}

// A count of 60 seconds or more below 2^69 is significand / 2^scale
// seconds with scale at most 47, so every unit times 2^scale and every
// quotient fits 128 bits.
std::string exactline(double elapsoyear)
{
	if (!(elapsoyear >= 60) || std::isinf(elapsoyear))
		return printfline(elapsoyear, 1, 0, 0, elapsoyear);
	int exponent = 0;
	double fraction = std::frexp(elapsoyear, &exponent);
	auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
	int scale = exponent >= 53 ? 0 : 53 - exponent;
	wide count = wide{significand} << (exponent >= 53 ? exponent - 53 : 0);
	wide day = count / (wide{86400} << scale);
	count %= wide{86400} << scale;
	wide hour = count / (wide{3600} << scale);
	count %= wide{3600} << scale;
	wide min = count / (wide{60} << scale);
	count %= wide{60} << scale;
	double sec = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(count)), -scale);
	return printfline(elapsoyear, static_cast<double>(day + 1), static_cast<double>(hour),
	                  static_cast<double>(min), sec);
}

std::string wholemismatch(double elapsoyear, const std::string &line)
{
	char exactdigits[400];
	std::snprintf(exactdigits, sizeof exactdigits, "%.0f", elapsoyear);
	std::string prefix = std::string(exactdigits) + ".000 = ";
	if (prefix.size() < 23)
		prefix.insert(0, 23 - prefix.size(), ' ');
	if (line.compare(0, prefix.size(), prefix) != 0)
		return "total is not " + prefix;
	std::string fields = line.substr(prefix.size());
	std::size_t colon = fields.find(':');
	if (colon == std::string::npos || fields.size() - colon != std::strlen(":hh:mm:ss.sss\n"))
		return "fields are not day:hh:mm:ss.sss";
	std::string day = fields.substr(0, colon);
	unsigned hour = 0, min = 0, sec = 0;
	char decimals[4] = {};
	if (std::sscanf(fields.c_str() + colon, ":%2u:%2u:%2u.%3[0-9]", &hour, &min, &sec, decimals) != 4)
		return "fields do not read as numbers";
	if (std::strcmp(decimals, "000") != 0 || hour > 23 || min > 59 || sec > 59)
		return "fields out of range";
	if (day.empty() || day.find_first_not_of("0123456789") != std::string::npos || day[0] == '0')
		return "day is not a decimal number past 999";
	std::string back = muladd(minusone(day), 86400, hour * 3600 + min * 60 + sec);
	if (back != exactdigits)
		return "(day - 1) * 86400 + seconds gives " + back;
	return "";
}

double frombits(std::uint64_t bits)
{
	double value = 0;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}
