// elapso: counts of seconds from the start of a year, as day of the year,
// hours, minutes and seconds.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "breakdown.h"
#include "parse.h"

namespace {

int writeerror(int err);
int finish();

} // namespace

int main(int argc, char *argv[])
{
	// Whole blocks of lines go out at a time, and memory stays the same
	// however many counts there are.
	static char buffer[1 << 16];
	// Should the stream refuse it, it keeps a buffer of its own.
	(void)std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

	if (argc < 2) {
		if (std::fputs("elapso (total seconds) useage:\n"
		               "------------------------------\n"
		               "ttttttttt.ttt --> jjj:hh:mm:ss.sss\n",
		               stdout) == EOF)
			return writeerror(errno);
		return finish();
	}

	for (int i = 1; i < argc; i++) {
		double value = ARGtoELAPSO(argv[i]);
		ELAPSOtoJDHMSMSEC(value);
		// The first failed write ends the run: errno still tells its reason,
		// and every line after it would fail the same way.
		if (std::ferror(stdout))
			return writeerror(errno);
	}
	return finish();
}

namespace {

int writeerror(int err)
{
	// Nothing is left to tell of a failure to write this.
	(void)std::fprintf(stderr, "elapso: write error: %s\n", std::strerror(err));
	return 1;
}

// The last lines can sit in the buffer until now: only the flush and the
// close tell whether they reached the file.
int finish()
{
	if (std::fflush(stdout) != 0)
		return writeerror(errno);
	if (std::fclose(stdout) != 0)
		return writeerror(errno);
	return 0;
}

} // namespace
