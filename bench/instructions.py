#!/usr/bin/env python3
"""Instructions per count of whole runs of elapso, measured by callgrind.

    bench/instructions.py [--program PATH] [--counts N] [--ceilings FILE]

Each batch is N counts of one of the forms of bench/forms.py, the ways in
which users write counts (whole seconds, a few decimals, epoch-sized,
negative, six decimals, a double's shortest text, an exponent, and the
large and awkward batches). A batch's figure is
the instructions of the run of N counts less those of a run of its first
count alone, over N - 1: the cost of a count, with the start-up left out.
callgrind counts instructions, not time, so the figure does not move with
the machine's load. It needs valgrind. With --ceilings, it fails, naming
the form and both figures, where a form takes more than its ceiling in
FILE (bench/ceilings.txt), or where a form has none.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

from forms import FORMS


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


def readceilings(path):
    """The ceiling of each form in path: "form ceiling", # for comments."""
    ceilings = {}
    with open(path) as lines:
        for line in lines:
            fields = line.split("#")[0].split()
            if fields:
                ceilings[fields[0]] = float(fields[1])
    return ceilings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/release/elapso")
    parser.add_argument("--counts", type=int, default=20000)
    parser.add_argument("--forms", nargs="*", help="only these forms, by name")
    parser.add_argument("--ceilings", help="fail where a form passes its ceiling in this file")
    options = parser.parse_args()
    ceilings = readceilings(options.ceilings) if options.ceilings else None
    failures = []
    program = os.path.abspath(options.program)
    print("instructions per count, whole program (callgrind), %d counts a batch" % options.counts)
    for name, what, make in FORMS:
        if options.forms and name not in options.forms:
            continue
        args = make(random.Random(1), options.counts)
        many = instructions(program, args)
        one = instructions(program, args[:1])
        figure = (many - one) / (len(args) - 1)
        print("%-9s %8.1f  %s, such as %s" % (name, figure, what, args[0]))
        if ceilings is None:
            continue
        if name not in ceilings:
            failures.append("%s has no ceiling in %s" % (name, options.ceilings))
        elif round(figure, 1) > ceilings[name]:
            failures.append("%s takes %.1f instructions a count, above its ceiling of %.1f"
                            % (name, figure, ceilings[name]))
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
