// elapso: counts of seconds from the start of a year, as day of the year,
// hours, minutes and seconds.
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "breakdown.h"
#include "parse.h"

namespace {

int writeerror();
int finish();

} // namespace

int main(int argc, char *argv[])
{
	// Whole blocks of lines go out at a time, and memory stays the same
	// however many counts there are. setvbuf can only fail before the
	// first write, and then the stream keeps its own smaller buffer, which
	// is slower but no less right.
	static char buffer[1 << 16];
	(void)std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

	if (argc < 2) {
		// "useage" is the program's own spelling, kept as users know it.
		if (std::fputs("elapso (total seconds) useage:\n"
		               "------------------------------\n"
		               "ttttttttt.ttt --> jjj:hh:mm:ss.sss\n",
		               stdout) == EOF)
			return writeerror();
		return finish();
	}

	for (int i = 1; i < argc; i++) {
		double value = ARGtoELAPSO(argv[i]);
		ELAPSOtoJDHMSMSEC(value);
		// The first failed write ends the run: errno still tells its reason,
		// and every line after it would fail the same way.
		if (std::ferror(stdout))
			return writeerror();
	}
	return finish();
}

namespace {

// Reports the failed write that errno tells of, and gives the exit status.
int writeerror()
{
	int err = errno;
#ifdef _WIN32
	// The Windows C runtime says "Invalid argument" when the reader of a
	// pipe has gone; Windows itself says which it was.
	DWORD why = GetLastError();
	if (err == EINVAL && (why == ERROR_NO_DATA || why == ERROR_BROKEN_PIPE ||
	                      why == ERROR_PIPE_NOT_CONNECTED))
		err = EPIPE;
#endif
	// Should standard error fail too, nothing is left to report it on.
	(void)std::fprintf(stderr, "elapso: write error: %s\n", std::strerror(err));
	return 1;
}

// The last lines can sit in the buffer until now: only the flush and the
// close tell whether they reached the file.
int finish()
{
	if (std::fflush(stdout) != 0)
		return writeerror();
	if (std::fclose(stdout) != 0)
		return writeerror();
	return 0;
}

} // namespace
