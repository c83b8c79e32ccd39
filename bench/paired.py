#!/usr/bin/env python3
"""Times two programs back to back on the same counts; gives the median ratio.

    bench/paired.py PROGRAM OTHER [--rounds N] [--forms NAME ...] [--cpu N]
                    [--drop-caches]

Each round runs PROGRAM and OTHER one after the other, the order turning
each round, on 60,000 counts of each form of bench/forms.py (or of the
forms named), and started 300 times in a row on one count, and takes the
ratio of their wall times.
Ratios of neighbouring runs take out most of what a change in the
machine's load does to both; the report gives their median and range for
each batch. Standard output goes to /dev/null; N pins every run to that
one core; --drop-caches empties the page cache first (root only), which
takes out how each program's file happens to sit in it
(process.dropcaches).
"""

import argparse
import os
import random
import statistics

import process
from forms import FORMS


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("other")
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--forms", nargs="*", help="only these forms, by name")
    process.runoptions(parser)
    options = parser.parse_args()
    process.settle(options)
    programs = [os.path.abspath(options.program), os.path.abspath(options.other)]

    batches = [("60,000 counts, " + name, make(random.Random(1), process.COUNTS), 1)
               for name, _, make in FORMS
               if not options.forms or name in options.forms]
    batches.append(("one count, 300 starts", ["61.5"], 300))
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
        print("%-26s %6.3f   %.3f to %.3f" % (name, statistics.median(ratios), min(ratios), max(ratios)))


if __name__ == "__main__":
    main()
