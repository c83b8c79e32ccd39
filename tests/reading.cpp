/*
 * Works out the expected double and line of a text from the slow references, then compares the
 * reader's results with them in expectline. Both expectread overloads end there and differ only in
 * whether the line is made anew or looked up. The remaining functions build decimal texts, chiefly
 * ones a hair off a rounding midpoint.
 */
#include "reading.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "breakdown.h"
#include "parse.h"
#include "reference.h"

namespace {

void expectline(const std::string &text, double want, const std::string &line)
{
	// strlen, not size(), so that a NUL inside text ends it here as it does for the calls given
	// c_str() alone.
	count found = ARGtoCOUNT(text.c_str(), std::strlen(text.c_str()));
	if (found.kind == reading::value) {
		ASSERT_TRUE(samedouble(found.value, want))
		    << '"' << text << "\" reads as " << std::hexfloat
		    << found.value << ", not " << want;
	}
	char got[ELAPSOLINEMAX];
	ASSERT_EQ(std::string(got, ARGtoLINE(text.c_str(), got)), line)
	    << '"' << text << '"';
}

} // namespace

void expectread(const std::string &text)
{
	double want = exactstrtod(text.c_str());
	expectline(text, want, exactline(want));
}

void expectread(const std::string &text, exactlines &seen)
{
	// A bound on the memory that the longest runs take.
	if (seen.size() >= 1000000)
		seen.clear();
	double want = exactstrtod(text.c_str());
	// Keyed by bits, since 0.0 == -0.0 and a NaN never equals itself.
	auto known = seen.find(bitsof(want));
	if (known == seen.end())
		known = seen.emplace(bitsof(want), exactline(want)).first;
	expectline(text, want, known->second);
}

std::string thousandthstext(std::uint64_t whole, unsigned milli)
{
	char text[32];
	std::snprintf(text, sizeof text, "%llu.%03u",
	              static_cast<unsigned long long>(whole), milli);
	return text;
}

std::string fixednotation(const std::string &text)
{
	std::size_t e = text.find('e');
	std::string digits = text.substr(0, e);
	if (digits.size() > 1)
		digits.erase(1, 1);
	long exponent = std::stol(text.substr(e + 1));
	if (exponent < 0)
		return "0." +
		       std::string(static_cast<std::size_t>(-exponent - 1),
		                   '0') +
		       digits;
	// "1.25e1" has digits "125" and 2 integers, giving "12.5"; "1.25e-2" took the branch above,
	// giving "0.0125".
	auto integers = static_cast<std::size_t>(exponent) + 1;
	if (digits.size() <= integers)
		return digits + std::string(integers - digits.size(), '0');
	return digits.substr(0, integers) + "." + digits.substr(integers);
}

std::vector<std::string> hairtexts(std::uint64_t whole, unsigned milli)
{
	std::vector<std::string> all;
	double half =
	    exactstrtod((thousandthstext(whole, milli) + "5").c_str());
	double next = static_cast<double>(whole + 1);
	for (double low :
	     {std::nextafter(half, 0.0), half, std::nextafter(next, 0.0)}) {
		std::string at = fixednotation(midpointtext(low));
		if (at.find('.') == std::string::npos)
			continue;
		std::string below = at;
		// The last decimal is never 0, as midpointtext leaves no trailing zeros, so one less is
		// still a digit: 0.5 gives 0.51 and 0.49999.
		below.back() = static_cast<char>(below.back() - 1);
		all.insert(all.end(), {at, at + "1", below + "9999"});
	}
	return all;
}
