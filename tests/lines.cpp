// The reference lines of a whole run: for each argument, the exact line of
// the C standard's strtod double, as the program's own lines must be.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "reference.h"

int main(int argc, char *argv[])
{
	for (int i = 1; i < argc; i++)
		if (std::fputs(exactline(exactstrtod(argv[i])).c_str(),
		               stdout) < 0)
			break;
	if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
		return 0;
	(void)std::fprintf(stderr, "reference_lines: write error: %s\n",
	                   std::strerror(errno));
	return 1;
}
