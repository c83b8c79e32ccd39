// The line writer and the argument reader against the C library
// conversions they replace, on typical counts and on awkward ones.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "breakdown.h"
#include "parse.h"
#include "printffields.h"

namespace {

// Sets of 2^16, so that the next one is found by a mask, not a division,
// and too many for the processor to learn which way each count's branches
// go: the program meets each count once. With 4096 it learned much of
// that, and a line with fewer branches looked slower than it runs.
constexpr std::size_t SETSIZE = 65536;
constexpr std::size_t mask = SETSIZE - 1;

// Counts within a year, with three decimals, as a script hands them over.
std::vector<double> typical()
{
	std::mt19937_64 random(1);
	std::vector<double> counts(SETSIZE);
	for (double &count : counts)
		count = static_cast<double>(random() % 31536000000) / 1000;
	return counts;
}

// Counts from 10^13 s up to the last day a 32-bit day counter holds, with
// three decimals: more digits than a double holds exactly.
std::vector<double> large()
{
	std::mt19937_64 random(3);
	std::vector<double> counts(SETSIZE);
	for (double &count : counts)
		count = static_cast<double>(10000000000000000 +
		                            random() % 175542587100800000) /
		        1000;
	return counts;
}

// Huge, subnormal, negative and non-finite counts, and counts just below
// whole units.
std::vector<double> awkward()
{
	std::mt19937_64 random(2);
	std::vector<double> counts;
	while (counts.size() < SETSIZE) {
		counts.push_back(std::ldexp(
		    1.0 + static_cast<double>(random() % 1000) / 1000,
		    static_cast<int>(random() % 2000) - 1000));
		counts.push_back(std::nextafter(
		    static_cast<double>(random() % 100000) * 86400, 0.0));
		counts.push_back(DBL_TRUE_MIN *
		                 static_cast<double>(random() % 1000));
		counts.push_back(-static_cast<double>(random() % 1000000) / 7);
		counts.push_back(random() % 2 ? HUGE_VAL : std::nan(""));
		counts.push_back(
		    1e13 + static_cast<double>(random() % 170000000000000));
	}
	counts.resize(SETSIZE);
	return counts;
}

std::vector<std::string> texts(const std::vector<double> &counts,
                               const char *format)
{
	std::vector<std::string> out;
	char text[64];
	for (double count : counts) {
		std::snprintf(text, sizeof text, format, count);
		out.emplace_back(text);
	}
	return out;
}

void linewriter(benchmark::State &state, const std::vector<double> &counts)
{
	char line[ELAPSOLINEMAX];
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(
		    ELAPSOtoLINE(counts[i++ & mask], line));
		benchmark::ClobberMemory();
	}
}

// The line of elapsoyear the obvious way, into line (ELAPSOLINEMAX bytes):
// snprintf with the line's format.
int snprintfline(double elapsoyear, char *line)
{
	double day = 0, hour = 0, min = 0, sec = 0;
	printffields(elapsoyear, day, hour, min, sec);
	return std::snprintf(line, ELAPSOLINEMAX,
	                     "%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n",
	                     elapsoyear, day, hour, min, sec);
}

// The same line the obvious way: snprintf with the line's format.
void snprintfwriter(benchmark::State &state, const std::vector<double> &counts)
{
	char line[ELAPSOLINEMAX];
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(
		    snprintfline(counts[i++ & mask], line));
		benchmark::ClobberMemory();
	}
}

// The reader alone: what the line needs of plain texts, a double for the
// rest.
void reader(benchmark::State &state, const std::vector<std::string> &args)
{
	std::size_t i = 0;
	for (auto _ : state) {
		const std::string &arg = args[i++ & mask];
		count found = ARGtoCOUNT(arg.c_str(), arg.size());
		benchmark::DoNotOptimize(found.whole);
		benchmark::DoNotOptimize(found.value);
	}
}

// What the program does with one argument, into a line instead of the
// block.
void textline(benchmark::State &state, const std::vector<std::string> &args)
{
	char line[ELAPSOLINEMAX];
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(
		    ARGtoLINE(args[i++ & mask].c_str(), line));
		benchmark::ClobberMemory();
	}
}

// The same the obvious way: strtod, then snprintf with the line's format.
void printftextline(benchmark::State &state,
                    const std::vector<std::string> &args)
{
	char line[ELAPSOLINEMAX];
	std::size_t i = 0;
	for (auto _ : state) {
		double elapsoyear =
		    std::strtod(args[i++ & mask].c_str(), nullptr);
		benchmark::DoNotOptimize(snprintfline(elapsoyear, line));
		benchmark::ClobberMemory();
	}
}

// from_chars alone, for the plain decimal texts that the program reads in
// integer arithmetic.
void fromcharsreader(benchmark::State &state,
                     const std::vector<std::string> &args)
{
	std::size_t i = 0;
	for (auto _ : state) {
		const std::string &arg = args[i++ & mask];
		double value = 0;
		std::from_chars(arg.data(), arg.data() + arg.size(), value);
		benchmark::DoNotOptimize(value);
	}
}

void strtodreader(benchmark::State &state, const std::vector<std::string> &args)
{
	std::size_t i = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(
		    std::strtod(args[i++ & mask].c_str(), nullptr));
}

const std::vector<double> typicalcounts = typical();
const std::vector<double> largecounts = large();
const std::vector<double> awkwardcounts = awkward();
const std::vector<std::string> typicaltexts = texts(typicalcounts, "%.3f");
const std::vector<std::string> largetexts = texts(largecounts, "%.3f");
const std::vector<std::string> awkwardtexts = texts(awkwardcounts, "%.17g");

BENCHMARK_CAPTURE(linewriter, typical, typicalcounts);
BENCHMARK_CAPTURE(snprintfwriter, typical, typicalcounts);
BENCHMARK_CAPTURE(linewriter, large, largecounts);
BENCHMARK_CAPTURE(snprintfwriter, large, largecounts);
BENCHMARK_CAPTURE(linewriter, awkward, awkwardcounts);
BENCHMARK_CAPTURE(snprintfwriter, awkward, awkwardcounts);
BENCHMARK_CAPTURE(textline, typical, typicaltexts);
BENCHMARK_CAPTURE(printftextline, typical, typicaltexts);
BENCHMARK_CAPTURE(textline, large, largetexts);
BENCHMARK_CAPTURE(printftextline, large, largetexts);
BENCHMARK_CAPTURE(reader, typical, typicaltexts);
BENCHMARK_CAPTURE(fromcharsreader, typical, typicaltexts);
BENCHMARK_CAPTURE(strtodreader, typical, typicaltexts);
BENCHMARK_CAPTURE(reader, large, largetexts);
BENCHMARK_CAPTURE(fromcharsreader, large, largetexts);
BENCHMARK_CAPTURE(strtodreader, large, largetexts);
BENCHMARK_CAPTURE(reader, awkward, awkwardtexts);
BENCHMARK_CAPTURE(strtodreader, awkward, awkwardtexts);

} // namespace

BENCHMARK_MAIN();
