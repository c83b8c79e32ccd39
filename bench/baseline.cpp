// The program the obvious way, to measure the real one against: atof for
// each argument and one printf of the line. The fields come from fmod,
// exact for counts below 2^53 s; the timed counts stay far below that.
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
		double day = 1, hour = 0, min = 0, sec = elapsoyear;
		if (std::isfinite(elapsoyear) && elapsoyear >= 0) {
			double elapsoday = std::fmod(elapsoyear, 86400);
			day = (elapsoyear - elapsoday) / 86400 + 1;
			sec = std::fmod(elapsoday, 60);
			min = (std::fmod(elapsoday, 3600) - sec) / 60;
			hour = (elapsoday - std::fmod(elapsoday, 3600)) / 3600;
		}
		std::printf("%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n", elapsoyear, day, hour, min, sec);
	}
	return 0;
}
