// The program the obvious way, to measure the real one against: atof for
// each argument and one printf of the line.
#include <cstdio>
#include <cstdlib>

#include "printffields.h"

int main(int argc, char *argv[])
{
	if (argc < 2) {
		std::fputs("elapso (total seconds) useage:\n"
		           "------------------------------\n"
		           "ttttttttt.ttt --> jjj:hh:mm:ss.sss\n",
		           stdout);
		return 0;
	}
	for (int i = 1; i < argc; i++) {
		double elapsoyear = std::atof(argv[i]);
		double day = 0, hour = 0, min = 0, sec = 0;
		printffields(elapsoyear, day, hour, min, sec);
		std::printf("%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n",
		            elapsoyear, day, hour, min, sec);
	}
	return 0;
}
