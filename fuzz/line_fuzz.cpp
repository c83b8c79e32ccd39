// libFuzzer target: the bytes, up to the first NUL, are one argument. The
// fast reader must give strtod's double bit for bit, and the line of that
// double, and of the double whose bits are the first eight bytes, must be
// the exact reference line, or pass the exact check where the day number
// is too large for the reference.
#include "breakdown.h"
#include "parse.h"
#include "reference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, double value, const std::string &got, const std::string &want)
{
	std::fprintf(stderr, "%s for %a\n got: %s\nwant: %s\n", what, value, got.c_str(), want.c_str());
	std::abort();
}

void checkline(double value)
{
	char line[ELAPSOLINEMAX];
	std::string got(line, ELAPSOtoLINE(value, line));
	if (exactknows(value)) {
		std::string want = exactline(value);
		if (got != want)
			fail("line differs", value, got, want);
	} else {
		std::string wrong = wholemismatch(value, got);
		if (!wrong.empty())
			fail("line fails the exact check", value, got, wrong);
	}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::string arg(reinterpret_cast<const char *>(data), size);
	arg.resize(std::strlen(arg.c_str()));

	double value = ARGtoELAPSO(arg.c_str());
	double want = std::strtod(arg.c_str(), nullptr);
	std::uint64_t got = 0;
	std::uint64_t wanted = 0;
	std::memcpy(&got, &value, sizeof got);
	std::memcpy(&wanted, &want, sizeof wanted);
	if (got != wanted) {
		std::fprintf(stderr, "\"%s\" reads as %a, strtod gives %a\n", arg.c_str(), value, want);
		std::abort();
	}
	checkline(value);

	if (size >= sizeof(std::uint64_t)) {
		std::uint64_t bits = 0;
		std::memcpy(&bits, data, sizeof bits);
		checkline(frombits(bits));
	}
	return 0;
}
