#include "output.h"

#include <cerrno>
#include <cstdio>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// 64 KiB a write: few system calls, and memory stays the same however
// many counts there are.
constexpr std::size_t BLOCKSIZE = std::size_t{1} << 16;

char block[BLOCKSIZE];
std::size_t used;
int failure;
#ifdef _WIN32
bool unbuffered;
#endif

// Writes the block whole and empties it; on failure keeps errno as the
// reason.
void writeblock()
{
	const char *next = block;
	const char *end = block + used;
	used = 0;
#ifdef _WIN32
	// The stream's text mode ends each line with CR LF, as a console
	// does; written with no buffer of its own, it fails at once when the
	// write does.
	if (!unbuffered) {
		(void)std::setvbuf(stdout, nullptr, _IONBF, 0);
		unbuffered = true;
	}
	errno = 0;
	auto length = static_cast<std::size_t>(end - next);
	if (std::fwrite(next, 1, length, stdout) != length)
		failure = errno != 0 ? errno : EIO;
#else
	// The program catches no signal, so no write is interrupted.
	while (next < end) {
		ssize_t written = write(STDOUT_FILENO, next,
		                        static_cast<std::size_t>(end - next));
		if (written <= 0) {
			failure = written < 0 ? errno : EIO;
			break;
		}
		// A pipe or a terminal may take less than it was given.
		next += written;
	}
#endif
}

} // namespace

char *blockroom(std::size_t size)
{
	if (BLOCKSIZE - used < size)
		writeblock();
	return block + used;
}

void TEXTtoBLOCK(const char *end)
{
	used = static_cast<std::size_t>(end - block);
}

void BLOCKtoSTDOUT()
{
	writeblock();
}

int stdouterror()
{
	return failure;
}
