// The fields of a line the obvious way, for the printf forms that the
// program is measured against.
#ifndef ELAPSO_PRINTFFIELDS_H
#define ELAPSO_PRINTFFIELDS_H

#include <cmath>

// The day, hours, minutes and seconds of elapsoyear, from fmod, which is
// exact. The day is exact below 2^53 s: there elapsoyear less its seconds
// of the day is a multiple of 86400 that is a double. Counts that hold no
// whole unit pass through as the seconds.
inline void printffields(double elapsoyear, double &day, double &hour,
                         double &min, double &sec)
{
	day = 1;
	hour = 0;
	min = 0;
	sec = elapsoyear;
	if (std::isfinite(elapsoyear) && elapsoyear >= 0) {
		double elapsoday = std::fmod(elapsoyear, 86400);
		double elapsohour = std::fmod(elapsoday, 3600);
		day = (elapsoyear - elapsoday) / 86400 + 1;
		hour = (elapsoday - elapsohour) / 3600;
		sec = std::fmod(elapsohour, 60);
		min = (elapsohour - sec) / 60;
	}
}

#endif
