#!/usr/bin/env python3
"""Times whole runs at every batch size, from one count to 100,000.

    bench/batches.py PROGRAM [OTHER] [--build DIR] [--rounds N]
                     [--sizes N ...] [--cpu N] [--drop-caches]

Users run elapso on one count at a prompt, a script's few hundred, xargs's
batches of about 10,000 and more: each size of batch touches its own
share of the program's memory. For each size, every round runs PROGRAM,
OTHER (another build's elapso, if given) and the two floors, the static
and the static-pie do-nothing programs of DIR/bench (built with the
release's flags), on the same typical counts, each started often enough
in a row that a measurement takes some 30 ms, in an order that turns
each round; the report gives the median ratio of each program to each
floor, and of PROGRAM to OTHER, over the rounds.

Every program runs with an empty environment, so that the largest batch
fits the kernel's limit on a command line (getconf ARG_MAX), which its
arguments must; standard output goes to /dev/null.
"""

import argparse
import os
import random
import statistics
import sys

import process
from forms import typical

SIZES = [1, 10, 100, 1000, 2000, 10000, 60000, 100000]

# How long one measurement of a size takes, about: long enough that the
# timer's grain and one start's noise are small beside it.
TARGET = 0.03


def argumentbytes(argv):
    """The room that argv takes of ARG_MAX: each string, its NUL and its
    pointer (with an empty environment and the path given twice)."""
    pointer = 8 if sys.maxsize > 2**32 else 4
    return sum(len(a.encode()) + 1 + pointer for a in argv) + len(argv[0]) + 1


def run(argv, starts):
    return process.run(argv, times=starts, env={})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("other", nargs="?")
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--sizes", type=int, nargs="*", default=SIZES)
    process.runoptions(parser)
    options = parser.parse_args()
    process.settle(options)

    floors = {name: os.path.abspath(os.path.join(options.build, "bench", name))
              for name in ("donothing", "donothingpie")}
    programs = {"program": os.path.abspath(options.program)}
    if options.other:
        programs["other"] = os.path.abspath(options.other)
    for path in list(floors.values()) + list(programs.values()):
        if not os.access(path, os.X_OK):
            sys.exit(path + ": not built; configure with -DELAPSO_BENCHMARKS=ON")
    commands = dict(programs, **floors)
    limit = os.sysconf("SC_ARG_MAX")

    print("%d rounds%s; median ratios, each program to each floor" % (
        options.rounds, "" if options.cpu is None else ", pinned to core %d" % options.cpu))
    # Each program against each floor, then the one program against the
    # other.
    pairs = [(a, b) for a in programs for b in floors]
    if options.other:
        pairs.append(("program", "other"))
    print("%8s %7s" % ("counts", "starts") +
          "".join(" %14s" % (a + "/" + {"donothing": "static", "donothingpie": "pie"}.get(b, b))
                  for a, b in pairs))
    for size in options.sizes:
        counts = typical(random.Random(size), size)
        for name, path in commands.items():
            if argumentbytes([path] + counts) > limit:
                sys.exit("%d counts do not fit ARG_MAX (%d bytes)" % (size, limit))
        # As many starts as make about TARGET seconds of the slower floor.
        once = max(run([floors["donothingpie"]] + counts, 1), 1e-6)
        starts = max(1, round(TARGET / once))
        ratios = {pair: [] for pair in pairs}
        names = list(commands)
        for round_ in range(options.rounds):
            order = names[round_ % len(names):] + names[:round_ % len(names)]
            taken = {name: run([commands[name]] + counts, starts) for name in order}
            for a, b in pairs:
                ratios[(a, b)].append(taken[a] / taken[b])
        print("%8d %7d" % (size, starts) +
              "".join(" %14.3f" % statistics.median(ratios[pair]) for pair in pairs),
              flush=True)


if __name__ == "__main__":
    main()
