#include "output.h"
#include "breakdown.h"

#include <cerrno>
#include <cstdio>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// 64 KiB a write: few system calls, and memory stays the same however
// many counts there are.
constexpr std::size_t BLOCKSIZE = std::size_t{1} << 16;
static_assert(BLOCKSIZE > 2 * ELAPSOLINEMAX, "a block holds lines");

char block[BLOCKSIZE];
std::size_t used;
int failure;

// Writes the block whole and empties it; on failure keeps errno as the
// reason and writes nothing more.
bool writeblock()
{
	const char *next = block;
	const char *end = block + used;
	used = 0;
	if (failure != 0)
		return false;
#ifdef _WIN32
	// The stream's text mode ends each line with CR LF, as a console
	// does; written with no buffer of its own, it fails at once when the
	// write does.
	static const int unbuffered = std::setvbuf(stdout, nullptr, _IONBF, 0);
	(void)unbuffered;
	if (std::fwrite(next, 1, static_cast<std::size_t>(end - next),
	                stdout) != static_cast<std::size_t>(end - next))
		failure = errno != 0 ? errno : EIO;
#else
	while (next < end) {
		ssize_t written = write(STDOUT_FILENO, next,
		                        static_cast<std::size_t>(end - next));
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0) {
			failure = written < 0 ? errno : EIO;
			break;
		}
		// A pipe or a terminal may take less than it was given.
		next += written;
	}
#endif
	return failure == 0;
}

} // namespace

char *OUTPUTroom()
{
	return block + used;
}

void OUTPUTtake(const char *end)
{
	used = static_cast<std::size_t>(end - block);
	if (BLOCKSIZE - used < ELAPSOLINEMAX)
		(void)writeblock();
}

bool OUTPUTflush()
{
	return writeblock();
}

int OUTPUTerror()
{
	return failure;
}
