// The breakdown of a count of seconds into a day of the year, hours,
// minutes and seconds, and the line that shows it.
#ifndef ELAPSO_BREAKDOWN_H
#define ELAPSO_BREAKDOWN_H

#include <cstddef>

// Room for the longest line, its newline and a NUL: the negative largest
// double takes 314 characters in each of the total and the seconds, and
// the largest double's day number has 304 digits.
constexpr std::size_t ELAPSOLINEMAX = 1024;

// Writes the line for elapsoyear, a count of seconds from the start of a
// year, into line (ELAPSOLINEMAX bytes) and returns its length:
//     "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
// with the count, its day counted from 1, its hours, minutes and seconds.
std::size_t ELAPSOtoLINE(double elapsoyear, char *line);

// Writes that line to standard output.
void ELAPSOtoJDHMSMSEC(double elapsoyear);

#endif
