// Slow, obvious references for the line of a count, shared by the unit
// tests and the fuzzer. None of them uses the program's own method.
#ifndef ELAPSO_REFERENCE_H
#define ELAPSO_REFERENCE_H

#include <cstdint>
#include <string>

// The line as the C library's snprintf writes it from these fields.
std::string printfline(double elapsoyear, double day, double hour, double min, double sec);

// The breakdown one day, hour and minute at a time, with 32-bit counters:
// for counts small enough to step.
std::string stepwiseline(double elapsoyear);

// Whether exactline knows the line: for every count below 2^69 (fewer than
// 2^53 whole days, so the day number is a double) and every count that
// holds no whole unit.
bool exactknows(double elapsoyear);

// The breakdown in 128-bit integers on the count's significand, written by
// snprintf.
std::string exactline(double elapsoyear);

// For a whole count past 2^53, checks the line with decimal arithmetic: the
// total is the count's exact decimal (snprintf's "%.0f"), the fields are in
// range, and (day - 1) * 86400 plus the seconds of the fields gives back
// the count digit for digit. Returns what is wrong, or "" if nothing is.
std::string wholemismatch(double elapsoyear, const std::string &line);

double frombits(std::uint64_t bits);

#endif
