#include "output.h"

#include <cerrno>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

char block[BLOCKSIZE];
// The end of the text that the block holds: a pointer, not a count, so
// that a line needs no sum to find where it goes.
char *filled = block;
int failure;

#ifdef _WIN32
// A Windows console's text mode ends each line with CR LF. The C
// runtime's own text mode would add the CRs, but its write gives no true
// reason when the disk fills part-way through its text ("Invalid
// argument"); so the lines take their CRs here and leave through the
// handle of standard output, whose errors say why.
char crlfblock[2 * BLOCKSIZE];

// The errno for the reason that Windows gives for a failed write.
int windowserror(DWORD why)
{
	switch (why) {
	case ERROR_DISK_FULL:
	case ERROR_HANDLE_DISK_FULL:
		return ENOSPC;
	case ERROR_BROKEN_PIPE:
	case ERROR_NO_DATA:
	case ERROR_PIPE_NOT_CONNECTED:
		return EPIPE;
	case ERROR_INVALID_HANDLE:
		return EBADF;
	case ERROR_ACCESS_DENIED:
		return EACCES;
	default:
		return EIO;
	}
}

// Writes what it can of length bytes of text and returns how many, or -1
// with errno set.
long writesome(const char *text, std::size_t length)
{
	auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(1));
	if (handle == INVALID_HANDLE_VALUE) {
		errno = EBADF;
		return -1;
	}
	DWORD written = 0;
	if (!WriteFile(handle, text, static_cast<DWORD>(length), &written,
	               nullptr)) {
		errno = windowserror(GetLastError());
		return -1;
	}
	return static_cast<long>(written);
}
#else
long writesome(const char *text, std::size_t length)
{
	return write(STDOUT_FILENO, text, length);
}
#endif

// Writes the block whole and empties it; on failure keeps errno as the
// reason.
void writeblock()
{
	const char *next = block;
	const char *end = filled;
	filled = block;
#ifdef _WIN32
	char *crlf = crlfblock;
	for (; next < end; next++) {
		if (*next == '\n')
			*crlf++ = '\r';
		*crlf++ = *next;
	}
	next = crlfblock;
	end = crlf;
#endif
	// The program catches no signal, so no write is interrupted.
	while (next < end) {
		long written =
		    writesome(next, static_cast<std::size_t>(end - next));
		if (written <= 0) {
			failure = written < 0 ? errno : EIO;
			break;
		}
		// A pipe or a terminal may take less than it was given.
		next += written;
	}
}

} // namespace

char *blockroom(std::size_t size)
{
	if (filled > block + (BLOCKSIZE - size)) {
		writeblock();
		if (failure != 0)
			return nullptr;
	}
	return filled;
}

void TEXTtoBLOCK(char *end)
{
	filled = end;
}

void BLOCKtoSTDOUT()
{
	writeblock();
}

void STDOUTtoCLOSE()
{
	if (failure != 0)
		return;
#ifdef _WIN32
	if (_close(1) != 0)
#else
	if (close(STDOUT_FILENO) != 0)
#endif
		failure = errno;
}

int stdouterror()
{
	return failure;
}

std::size_t blockused()
{
	return static_cast<std::size_t>(filled - block);
}

void resetoutput()
{
	filled = block;
	failure = 0;
}
