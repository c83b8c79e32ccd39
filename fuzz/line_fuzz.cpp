// libFuzzer target: the bytes, up to the first NUL, are one argument. The
// reader must give the C standard's strtod double bit for bit, and the line
// of that double, and of the double whose bits are the first eight bytes,
// must be the exact reference line and, for whole counts past 2^53, pass
// the decimal check as well.
#include "breakdown.h"
#include "parse.h"
#include "reference.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, double value, const std::string &got,
                       const std::string &want)
{
	std::fprintf(stderr, "%s for %a\n got: %s\nwant: %s\n", what, value,
	             got.c_str(), want.c_str());
	std::abort();
}

void checkline(double value)
{
	char line[ELAPSOLINEMAX];
	std::string got(line, ELAPSOtoLINE(value, line));
	std::string want = exactline(value);
	if (got != want)
		fail("line differs", value, got, want);
	if (std::isfinite(value) && value >= TWOTO53) {
		std::string wrong = wholemismatch(value, got);
		if (!wrong.empty())
			fail("line fails the decimal check", value, got, wrong);
	}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size)
{
	std::string arg(reinterpret_cast<const char *>(data), size);
	arg.resize(std::strlen(arg.c_str()));

	double value = ARGtoELAPSO(arg.c_str());
	double want = exactstrtod(arg.c_str());
	if (!samedouble(value, want)) {
		std::fprintf(stderr, "\"%s\" reads as %a, strtod gives %a\n",
		             arg.c_str(), value, want);
		std::abort();
	}
	checkline(value);

	// Where the text's own seconds and thousandths stand in for the
	// double, they must give the double's line.
	std::uint64_t whole = 0;
	unsigned milli = 0;
	double other = 0;
	if (ARGtoWHOLEMILLI(arg.c_str(), whole, milli, other)) {
		char line[ELAPSOLINEMAX];
		std::string got(line, WHOLEMILLItoLINE(whole, milli, line));
		std::string wantline = exactline(value);
		if (got != wantline)
			fail("plain text's line differs", value, got, wantline);
	} else if (!samedouble(other, value)) {
		std::fprintf(stderr,
		             "\"%s\" reads as %a beside the line, %a alone\n",
		             arg.c_str(), other, value);
		std::abort();
	}

	if (size >= sizeof(std::uint64_t)) {
		std::uint64_t bits = 0;
		std::memcpy(&bits, data, sizeof bits);
		checkline(frombits(bits));
	}
	return 0;
}
