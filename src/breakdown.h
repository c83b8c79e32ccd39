// The breakdown of a count of seconds into a day of the year, hours,
// minutes and seconds, and the line that shows it.
#ifndef ELAPSO_BREAKDOWN_H
#define ELAPSO_BREAKDOWN_H

#include <cstddef>

// Room for the longest line with its newline. The longest is the negative
// largest double's: 314 characters in the total and 314 in the seconds,
// around " = 001:00:00:", 642 in all. A positive one of the same size has
// 304 digits of day number instead of 314 of seconds.
constexpr std::size_t ELAPSOLINEMAX = 1024;

// Writes the line for elapsoyear, a count of seconds from the start of a
// year, into line (ELAPSOLINEMAX bytes) and returns its length:
//     "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n"
// with the count, its day counted from 1, its hours, minutes and seconds.
std::size_t ELAPSOtoLINE(double elapsoyear, char *line);

// Writes the line for the count that arg holds, read as atof reads it,
// into line (ELAPSOLINEMAX bytes) and returns its length.
std::size_t ARGtoLINE(const char *arg, char *line);

// Writes the line for the count that arg holds to standard output, a block
// at a time (output.h). False where the output has failed (stdouterror
// says why): the line is lost, and so would every line after it be.
bool ELAPSOtoJDHMSMSEC(const char *arg);

#endif
