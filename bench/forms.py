#!/usr/bin/env python3
"""The forms in which users write counts, each a maker of random texts.

    bench/forms.py DIR [COUNT]

Every benchmark takes its counts from here, so that a figure for a form
means the same texts wherever it is given. FORMS lists them in the order
the figures are given, each as (name, what, maker); a maker takes a
random.Random and how many texts to make. Run as a program, it writes
COUNT texts of each form (65,536 unless given), one a line, to DIR/NAME.txt
for line_bench, which reads them.
"""

import math
import os
import random
import sys

YEAR = 365 * 86400
DAYLIMIT = (2**31 - 1) * 86400
EPOCHLOW, EPOCHHIGH = 10**9, 2 * 10**9


def decimals(rng, n, low, high, places):
    """n counts from low up to high seconds with places decimals."""
    scale = 10**places
    return [
        "%.*f" % (places, rng.randrange(low * scale, high * scale) / scale)
        if places <= 3 else wholedecimal(rng.randrange(low * scale, high * scale), places)
        for _ in range(n)]


def wholedecimal(scaled, places):
    """scaled / 10^places written with places decimals, in exact integers."""
    whole, fraction = divmod(scaled, 10**places)
    return "%d.%0*d" % (whole, places, fraction)


def typical(rng, n):
    return decimals(rng, n, 0, YEAR, 3)


def wholeyear(rng, n):
    return [str(rng.randrange(YEAR)) for _ in range(n)]


def wholeshort(rng, n):
    return [str(rng.randrange(10**5)) for _ in range(n)]


def onedecimal(rng, n):
    return decimals(rng, n, 0, YEAR, 1)


def twodecimals(rng, n):
    return decimals(rng, n, 0, YEAR, 2)


def wholeepoch(rng, n):
    return [str(rng.randrange(EPOCHLOW, EPOCHHIGH)) for _ in range(n)]


def epochthree(rng, n):
    return decimals(rng, n, EPOCHLOW, EPOCHHIGH, 3)


def negative(rng, n):
    return ["-" + text for text in decimals(rng, n, 0, 60, 3)]


def sixdecimals(rng, n):
    return decimals(rng, n, 0, YEAR, 6)


def shortest(rng, n):
    # Python's repr is a double's shortest text that reads back as it.
    return [repr(rng.random() * 3.2e7) for _ in range(n)]


def exponent(rng, n):
    return ["%de%d" % (rng.randrange(1, 10), rng.randrange(1, 8)) for _ in range(n)]


def epochsix(rng, n):
    return decimals(rng, n, EPOCHLOW, EPOCHHIGH, 6)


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


FORMS = [
    ("typical", "W.DDD within a year", typical),
    ("whole", "whole seconds within a year", wholeyear),
    ("whole5", "whole seconds below 10^5", wholeshort),
    ("one", "one decimal within a year", onedecimal),
    ("two", "two decimals within a year", twodecimals),
    ("epoch", "whole seconds of epoch size", wholeepoch),
    ("epoch3", "epoch size with three decimals", epochthree),
    ("negative", "negative, three decimals, above -60", negative),
    ("six", "six decimals within a year", sixdecimals),
    ("shortest", "a double's shortest text below 3.2e7", shortest),
    ("exponent", "a digit and an exponent", exponent),
    ("epoch6", "epoch size with six decimals", epochsix),
    ("large", "10^13 s to 2^31 - 1 days, three decimals", large),
    ("awkward", "huge, tiny, negative, non-finite, %.17g", awkward),
]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n\n")[1])
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 65536
    os.makedirs(folder, exist_ok=True)
    for name, _, make in FORMS:
        with open(os.path.join(folder, name + ".txt"), "w") as out:
            out.write("".join(text + "\n" for text in make(random.Random(1), count)))


if __name__ == "__main__":
    main()
