#!/usr/bin/env python3
"""Times two programs back to back on the same counts; gives the median ratio.

    bench/paired.py PROGRAM OTHER [--rounds N] [--cpu N] [--drop-caches]

Each round runs PROGRAM and OTHER one after the other, the order turning
each round, on 60,000 typical counts, on 60,000 large ones, and started
300 times in a row on one count, and takes the ratio of their wall times.
Ratios of neighbouring runs take out most of what a change in the
machine's load does to both; the report gives their median and range for
each batch. Standard output goes to /dev/null; N pins every run to that
one core; --drop-caches empties the page cache first (root only), which
takes out how each program's file happens to sit in it
(process.dropcaches). The counts are bench/process.py's.
"""

import argparse
import os
import random
import statistics

import process


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("other")
    parser.add_argument("--rounds", type=int, default=21)
    process.runoptions(parser)
    options = parser.parse_args()
    process.settle(options)
    programs = [os.path.abspath(options.program), os.path.abspath(options.other)]

    batches = [
        ("60,000 typical counts", process.typical(random.Random(1)), 1),
        ("60,000 large counts", process.big(random.Random(2)), 1),
        ("one count, 300 starts", ["61.5"], 300),
    ]
    print("%d rounds%s; median ratio %s / %s, and range" % (
        options.rounds, "" if options.cpu is None else ", pinned to core %d" % options.cpu,
        options.program, options.other))
    for name, args, times in batches:
        ratios = []
        for round_ in range(options.rounds):
            order = (0, 1) if round_ % 2 == 0 else (1, 0)
            taken = {}
            for which in order:
                taken[which] = process.run([programs[which]] + args, times=times)
            ratios.append(taken[0] / taken[1])
        print("%-24s %6.3f   %.3f to %.3f" % (name, statistics.median(ratios), min(ratios), max(ratios)))


if __name__ == "__main__":
    main()
