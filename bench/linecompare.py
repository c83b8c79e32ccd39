#!/usr/bin/env python3
"""Times line_bench against another build's line_bench, in alternated rounds.

    bench/linecompare.py OTHER [--build DIR] [--rounds N] [--cpu N]
                         [--filter REGEX]

Each round runs this build's line_bench and then OTHER's (the order turns
each round), each benchmark once, so that a change in the machine's load
falls on both alike. The report gives, for each benchmark, the median time
of each and the median of the ratios this / other taken round by round.
DIR and OTHER are build trees with the benchmarks configured in
(-DELAPSO_BENCHMARKS=ON). N pins every run to that one core.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys


def times(program, pattern, cpu):
    """Nanoseconds a count of each benchmark matching pattern, by name."""
    argv = [program, "--benchmark_filter=" + pattern, "--benchmark_format=json",
            "--benchmark_min_time=0.2"]
    if cpu is not None:
        argv = ["taskset", "-c", str(cpu)] + argv
    result = subprocess.run(argv, capture_output=True, text=True, check=True)
    return {b["name"]: b["real_time"] for b in json.loads(result.stdout)["benchmarks"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("other")
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--cpu", type=int)
    parser.add_argument("--filter", default="^(textline|linewriter|reader)/")
    options = parser.parse_args()
    programs = [os.path.join(tree, "bench", "line_bench") for tree in (options.build, options.other)]
    for program in programs:
        if not os.access(program, os.X_OK):
            sys.exit("no line_bench at " + program)

    runs = [[], []]
    for round_ in range(options.rounds):
        order = (0, 1) if round_ % 2 == 0 else (1, 0)
        for which in order:
            runs[which].append(times(programs[which], options.filter, options.cpu))

    print("%d alternated rounds%s; ns a count, medians" % (
        options.rounds, "" if options.cpu is None else ", pinned to core %d" % options.cpu))
    print("%-26s %9s %9s %7s" % ("benchmark", "this", "other", "ratio"))
    for name in runs[0][0]:
        mine = [run[name] for run in runs[0]]
        theirs = [run[name] for run in runs[1]]
        ratios = [a / b for a, b in zip(mine, theirs)]
        print("%-26s %9.1f %9.1f %7.2f" % (name, statistics.median(mine),
                                           statistics.median(theirs), statistics.median(ratios)))


if __name__ == "__main__":
    main()
