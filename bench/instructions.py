#!/usr/bin/env python3
"""Instructions per count of whole runs of elapso, measured by callgrind.

    bench/instructions.py [--program PATH] [--counts N]

Each batch is N counts made as bench/process.py makes them (typical: within
a year with three decimals; large: from 10^13 s to the last day a 32-bit
day counter holds; awkward: huge, tiny, negative and non-finite counts and
counts just below whole units, as %.17g writes them). A batch's figure is
the instructions of the run of N counts less those of a run of its first
count alone, over N - 1: the cost of a count, with the start-up left out.
callgrind counts instructions, not time, so the figure does not move with
the machine's load. It needs valgrind.
"""

import argparse
import math
import os
import random
import re
import subprocess
import sys
import tempfile

DAYLIMIT = (2**31 - 1) * 86400


def typical(rng, n):
    return ["%.3f" % (rng.randrange(365 * 86400 * 1000) / 1000) for _ in range(n)]


def large(rng, n):
    return ["%.3f" % (rng.randrange(10**16, DAYLIMIT * 1000) / 1000) for _ in range(n)]


def awkward(rng, n):
    makers = [
        lambda: math.ldexp(1 + rng.randrange(1000) / 1000, rng.randrange(2000) - 1000),
        lambda: math.nextafter(rng.randrange(100000) * 86400.0, 0.0),
        lambda: 5e-324 * rng.randrange(1000),
        lambda: -rng.randrange(1000000) / 7,
        lambda: math.inf if rng.randrange(2) else math.nan,
        lambda: 1e13 + rng.randrange(170000000000000),
    ]
    return ["%.17g" % makers[i % len(makers)]() for i in range(n)]


def instructions(program, args):
    """The instructions that callgrind counts in a run of program with args."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, program] + args,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
        found = re.search(r"Collected : (\d+)", result.stderr)
        if not found:
            sys.exit("callgrind gave no count:\n" + result.stderr)
        return int(found.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/release/elapso")
    parser.add_argument("--counts", type=int, default=20000)
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    print("instructions per count, whole program (callgrind), %d counts a batch" % options.counts)
    for name, make in (("typical", typical), ("large", large), ("awkward", awkward)):
        args = make(random.Random(1), options.counts)
        many = instructions(program, args)
        one = instructions(program, args[:1])
        print("%-8s %8.1f" % (name, (many - one) / (len(args) - 1)))


if __name__ == "__main__":
    main()
