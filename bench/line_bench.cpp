// The line writer and the argument reader against the C library
// conversions they replace, on the counts of every form of bench/forms.py.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The texts of a form of bench/forms.py, made into its file in the build
// (ELAPSOFORMS, its folder): SETSIZE of them.
std::vector<std::string> formtexts(const std::string &name)
{
	std::string path = std::string(ELAPSOFORMS) + "/" + name + ".txt";
	std::FILE *file = std::fopen(path.c_str(), "r");
	if (file == nullptr) {
		std::fprintf(stderr, "line_bench: cannot read %s\n",
		             path.c_str());
		std::exit(1);
	}
	std::vector<std::string> texts;
	char text[256];
	while (texts.size() < SETSIZE && std::fgets(text, sizeof text, file)) {
		text[std::strcspn(text, "\n")] = '\0';
		texts.emplace_back(text);
	}
	(void)std::fclose(file);
	if (texts.size() != SETSIZE) {
		std::fprintf(stderr, "line_bench: %s holds too few texts\n",
		             path.c_str());
		std::exit(1);
	}
	return texts;
}

// The doubles of the texts, as the C library reads them.
std::vector<double> countsof(const std::vector<std::string> &texts)
{
	std::vector<double> counts;
	for (const std::string &text : texts)
		counts.push_back(std::strtod(text.c_str(), nullptr));
	return counts;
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

// Every benchmark on every form's texts (or their doubles), as
// NAME/FORM. The sets live as long as the program.
void registerforms()
{
	for (const char *form :
	     {"typical", "whole", "whole5", "one", "two", "epoch", "epoch3",
	      "negative", "six", "shortest", "exponent", "epoch6", "large",
	      "awkward"}) {
		const auto *texts =
		    new std::vector<std::string>(formtexts(form));
		const auto *counts = new std::vector<double>(countsof(*texts));
		std::string name = std::string("/") + form;
		benchmark::RegisterBenchmark(("textline" + name).c_str(),
		                             textline, *texts);
		benchmark::RegisterBenchmark(("printftextline" + name).c_str(),
		                             printftextline, *texts);
		benchmark::RegisterBenchmark(("reader" + name).c_str(), reader,
		                             *texts);
		benchmark::RegisterBenchmark(("fromcharsreader" + name).c_str(),
		                             fromcharsreader, *texts);
		benchmark::RegisterBenchmark(("strtodreader" + name).c_str(),
		                             strtodreader, *texts);
		benchmark::RegisterBenchmark(("linewriter" + name).c_str(),
		                             linewriter, *counts);
		benchmark::RegisterBenchmark(("snprintfwriter" + name).c_str(),
		                             snprintfwriter, *counts);
	}
}

} // namespace

int main(int argc, char **argv)
{
	registerforms();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
