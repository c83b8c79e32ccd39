// The reference lines of a whole run: for each argument, the exact line of
// the C standard's strtod double, as the program's own lines must be.
#include <cstdio>

#include "reference.h"

int main(int argc, char *argv[])
{
	for (int i = 1; i < argc; i++)
		(void)std::fputs(exactline(exactstrtod(argv[i])).c_str(),
		                 stdout);
	return std::fflush(stdout) == 0 ? 0 : 1;
}
