// elapso: counts of seconds from the start of a year, as day of the year,
// hours, minutes and seconds.
#include <cstdio>
#include <cstring>

#include "breakdown.h"
#include "output.h"

namespace {

bool everyline(char *const *arg);
int finish();
int writeerror();

// "useage" is the program's own spelling, kept as its users know it.
constexpr char USAGE[] = "elapso (total seconds) useage:\n"
                         "------------------------------\n"
                         "ttttttttt.ttt --> jjj:hh:mm:ss.sss\n";

} // namespace

int main(int argc, char *argv[])
{
	if (argc < 2) {
		char *text = blockroom(sizeof USAGE - 1);
		std::memcpy(text, USAGE, sizeof USAGE - 1);
		TEXTtoBLOCK(text + sizeof USAGE - 1);
		return finish();
	}

	return everyline(argv + 1) ? finish() : writeerror();
}

namespace {

// Writes the line of every argument from arg on, up to the null pointer
// that the C standard puts at argv[argc]; false at the first failed
// write, which ends the run.
bool everyline(char *const *arg)
{
	for (; *arg != nullptr; arg++)
		if (!ELAPSOtoJDHMSMSEC(*arg))
			return false;
	return true;
}

// Writes what is left in the block, closes standard output and gives the
// exit status.
int finish()
{
	BLOCKtoSTDOUT();
	STDOUTtoCLOSE();
	return stdouterror() != 0 ? writeerror() : 0;
}

// Reports the failed write and gives the exit status.
int writeerror()
{
	// Should standard error fail too, nothing is left to report it on.
	(void)std::fprintf(stderr, "elapso: write error: %s\n",
	                   std::strerror(stdouterror()));
	return 1;
}

} // namespace
