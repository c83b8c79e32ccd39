// libFuzzer target: the bytes, up to the first NUL, are one argument. Its
// line must be the exact reference line of the C standard's strtod double,
// and where the reader makes a double, that double bit for bit; the line of
// the double whose bits are the first eight bytes must be the exact line
// too. Whole counts past 2^53 pass the decimal check as well.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "breakdown.h"
#include "parse.h"
#include "reference.h"

namespace {

[[noreturn]] void fail(const char *what, const std::string &arg,
                       const std::string &got, const std::string &want)
{
	std::fprintf(stderr, "%s for \"%s\"\n got: %s\nwant: %s\n", what,
	             arg.c_str(), got.c_str(), want.c_str());
	std::abort();
}

void checkline(const std::string &arg, double value, const std::string &got)
{
	std::string want = exactline(value);
	if (got != want)
		fail("line differs", arg, got, want);
	if (std::isfinite(value) && value >= TWOTO53) {
		std::string wrong = wholemismatch(value, got);
		if (!wrong.empty())
			fail("line fails the decimal check", arg, got, wrong);
	}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size)
{
	std::string arg(reinterpret_cast<const char *>(data), size);
	arg.resize(std::strlen(arg.c_str()));

	double want = exactstrtod(arg.c_str());
	count found = ARGtoCOUNT(arg.c_str(), arg.size());
	if (found.kind == reading::value && !samedouble(found.value, want)) {
		char got[64];
		char wanted[64];
		std::snprintf(got, sizeof got, "%a", found.value);
		std::snprintf(wanted, sizeof wanted, "%a", want);
		fail("reads another double", arg, got, wanted);
	}
	char line[ELAPSOLINEMAX];
	checkline(arg, want, std::string(line, ARGtoLINE(arg.c_str(), line)));

	if (size >= sizeof(std::uint64_t)) {
		std::uint64_t bits = 0;
		std::memcpy(&bits, data, sizeof bits);
		double count = frombits(bits);
		char bitstext[32];
		std::snprintf(bitstext, sizeof bitstext, "bits %016llx",
		              static_cast<unsigned long long>(bits));
		checkline(bitstext, count,
		          std::string(line, ELAPSOtoLINE(count, line)));
	}
	return 0;
}
