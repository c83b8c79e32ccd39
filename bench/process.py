#!/usr/bin/env python3
"""Times whole runs of elapso against the floor and the alternatives.

Each round runs every command once, in turn, so that a change in the
machine's load falls on all of them alike; the report gives the median wall
time of each over all rounds, the ratios that matter and the peak resident
memory. Standard output goes to /dev/null. The floor is bench/donothing.cpp, a
static program that does nothing, given the same arguments. One start is
too short to time alone, so a single count is timed as a batch of starts
in a row.

    bench/process.py [--build DIR] [--rounds N] [--single-rounds N]
                     [--compare OTHER] [--cpu N] [--drop-caches]

DIR is a build tree with the benchmarks configured in
(-DELAPSO_BENCHMARKS=ON), holding DIR/elapso and, in DIR/bench, the printf
baseline elapso_printf, the floor donothing and peakrss, which measures the peak
memory. OTHER is another build tree, an older one say, whose elapso runs in
the same rounds, for an A/B comparison measured in one run. N pins the
run, and every command of it, to that one core. --drop-caches empties the
page cache first (root only; see dropcaches).
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from forms import large, typical

COUNTS = 60000

AWK = r"""BEGIN {
	for (i = 1; i < ARGC; i++) {
		t = ARGV[i] + 0; r = t
		d = int(r / 86400); r -= d * 86400
		h = int(r / 3600); r -= h * 3600
		m = int(r / 60); r -= m * 60
		printf "%20.3f = %03d:%02d:%02d:%06.3f\n", t, d + 1, h, m, r
	}
}"""

PYTHON = r"""import sys
out = []
for a in sys.argv[1:]:
    t = float(a)
    d, r = divmod(t, 86400)
    h, r = divmod(r, 3600)
    m, r = divmod(r, 60)
    out.append("%20.3f = %03.0f:%02.0f:%02.0f:%06.3f\n" % (t, d + 1, h, m, r))
sys.stdout.write("".join(out))
"""


def run(argv, stdin_path=None, times=1, env=None):
    """Runs argv times times in a row, in env (this script's environment
    unless given); returns the wall time in seconds."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    stdin = os.open(stdin_path or os.devnull, os.O_RDONLY)
    actions = [
        (os.POSIX_SPAWN_DUP2, stdin, 0),
        (os.POSIX_SPAWN_DUP2, devnull, 1),
    ]
    start = time.perf_counter()
    for _ in range(times):
        pid = os.posix_spawn(argv[0], argv, os.environ if env is None else env,
                             file_actions=actions)
        _, status = os.waitpid(pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit("failed: " + " ".join(argv[:3]) + " ...")
    elapsed = time.perf_counter() - start
    os.close(devnull)
    os.close(stdin)
    return elapsed


def dropcaches():
    """Empties the page cache (root only), so that every program starts from a
    file read afresh from the disk.

    How a program's file sits in the page cache changes how fast it starts,
    by up to a tenth on this machine: the same program, copied, started 5%
    faster or slower than itself until the cache was dropped, and then as
    fast. The first run of each program reads it in again.
    """
    os.sync()
    with open("/proc/sys/vm/drop_caches", "w") as caches:
        caches.write("3\n")


def runoptions(parser):
    """Adds the options that set up the machine for a run: --cpu N and
    --drop-caches (see settle)."""
    parser.add_argument("--cpu", type=int)
    parser.add_argument("--drop-caches", action="store_true")


def settle(options):
    """Pins this script to core options.cpu, where one is given, and empties
    the page cache where --drop-caches asks. The commands it starts inherit
    the core: no moving between cores mid-run."""
    if options.cpu is not None:
        os.sched_setaffinity(0, {options.cpu})
    if options.drop_caches:
        dropcaches()


def peak(peakrss, argv, stdin_path):
    """The peak resident memory of one run of argv, in KiB."""
    with open(stdin_path or os.devnull) as stdin:
        result = subprocess.run([peakrss] + argv, stdin=stdin, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, check=True, text=True)
    return int(result.stderr.split()[-1])


def measure(commands, rounds, peakrss, starts=1):
    """Runs the commands round by round; returns {name: (median s, peak KiB)}.

    Each round takes the commands in a new order, so that none always runs
    first, after the slowest, or beside the same neighbour.
    """
    times = {name: [] for name in commands}
    order = random.Random(rounds)
    names = list(commands)
    for _ in range(rounds):
        order.shuffle(names)
        for name in names:
            argv, stdin_path = commands[name]
            times[name].append(run(argv, stdin_path, starts))
    return {name: (statistics.median(times[name]), peak(peakrss, argv, stdin_path))
            for name, (argv, stdin_path) in commands.items()}


def same_output(a, b):
    first = subprocess.run(a, capture_output=True, check=True).stdout
    second = subprocess.run(b, capture_output=True, check=True).stdout
    return first == second


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--rounds", type=int, default=31)
    parser.add_argument("--single-rounds", type=int, default=21)
    parser.add_argument("--starts", type=int, default=300)
    parser.add_argument("--compare")
    runoptions(parser)
    options = parser.parse_args()
    settle(options)

    elapso = os.path.abspath(os.path.join(options.build, "elapso"))
    baseline = os.path.abspath(os.path.join(options.build, "bench", "elapso_printf"))
    peakrss = os.path.abspath(os.path.join(options.build, "bench", "peakrss"))
    floor = os.path.abspath(os.path.join(options.build, "bench", "donothing"))
    true = shutil.which("true") if not os.path.exists("/bin/true") else "/bin/true"
    tools = {name: shutil.which(name) for name in ("date", "awk", "python3")}
    for path in (elapso, baseline, peakrss, floor):
        if not os.access(path, os.X_OK):
            sys.exit(path + ": not built; configure with -DELAPSO_BENCHMARKS=ON")

    rng = random.Random(2026)
    counts = typical(rng, COUNTS)
    largecounts = large(rng, COUNTS)
    if not same_output([elapso] + counts, [baseline] + counts):
        sys.exit("elapso and the printf baseline disagree on the typical counts")

    with tempfile.NamedTemporaryFile("w", suffix=".txt") as dates:
        dates.write("".join("@" + c + "\n" for c in counts))
        dates.flush()

        commands = {
            "elapso": ([elapso] + counts, None),
            "elapso, large counts": ([elapso] + largecounts, None),
            "floor": ([floor] + counts, None),
            "floor, large counts": ([floor] + largecounts, None),
            "/bin/true": ([true] + counts, None),
            "printf baseline": ([baseline] + counts, None),
        }
        if options.compare:
            other = os.path.abspath(os.path.join(options.compare, "elapso"))
            commands["other elapso"] = ([other] + counts, None)
            commands["other, large counts"] = ([other] + largecounts, None)
        if tools["date"]:
            commands["date -u -f"] = ([tools["date"], "-u", "-f", "-", "+%j:%H:%M:%S.%3N"], dates.name)
        if tools["awk"]:
            commands["awk"] = ([tools["awk"], AWK] + counts, None)
        if tools["python3"]:
            commands["python3"] = ([tools["python3"], "-c", PYTHON] + counts, None)
        many = measure(commands, options.rounds, peakrss)

    single = measure({
        "elapso 61.5": ([elapso, "61.5"], None),
        "floor 61.5": ([floor, "61.5"], None),
        "/bin/true 61.5": ([true, "61.5"], None),
    }, options.single_rounds, peakrss, options.starts)

    print("%d cores; %d rounds of %d counts, %d rounds of %d starts of one count;"
          " median wall time" % (os.cpu_count(), options.rounds, COUNTS,
                                 options.single_rounds, options.starts))
    print()
    print("%-22s %10s %10s" % ("command", "ms", "peak KiB"))
    for results in (many, single):
        for name, (seconds, peak) in results.items():
            print("%-22s %10.3f %10d" % (name, seconds * 1000, peak))
    print()

    def ratio(a, b, results=many):
        return results[a][0] / results[b][0]

    print("elapso / floor                %6.2f   (target <= 1.06)" % ratio("elapso", "floor"))
    print("elapso / printf baseline      %6.2f   (target <= 0.20)" % ratio("elapso", "printf baseline"))
    print("large counts / their floor    %6.2f   (target <= 1.10)"
          % ratio("elapso, large counts", "floor, large counts"))
    print("elapso 61.5 / floor 61.5      %6.2f   (target <= 1.09)"
          % ratio("elapso 61.5", "floor 61.5", single))
    print("elapso / /bin/true            %6.2f" % ratio("elapso", "/bin/true"))
    print("peak memory above the floor   %6d KiB"
          % (many["elapso"][1] - many["floor"][1]))
    if options.compare:
        print("other elapso / floor          %6.2f" % ratio("other elapso", "floor"))
        print("other, large counts / floor   %6.2f"
              % ratio("other, large counts", "floor, large counts"))
    for name in ("date -u -f", "awk", "python3"):
        if name in many:
            print("%-29s %6.2f" % (name + " / elapso", ratio(name, "elapso")))


if __name__ == "__main__":
    main()
