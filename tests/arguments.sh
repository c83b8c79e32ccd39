#!/bin/sh
# Arguments for the whole program, one a line, blanks and all: every text
# form of an argument, generated counts of every magnitude, and long lines
# among short ones, so that lines of every length meet the end of the
# output block.
printf '%s\n' abc '' 12abc 2e2 2E+2 1e 1e+ -5 +7 '  42' '	-3' 0x1p4 0X10 -0x.8p1 0x 0xg \
	inf -INF Infinity infx nan -nan 'nan(1)' 1e400 -1e400 1e-400 -0 -. . .5 5. \
	4.9e-324 2.4703282292062328e-324 2.4703282292062327e-324 1.7976931348623157e308 \
	86400 86399.9995 86399.9996 31535999.9996 9007199254740993 18446744073709551616 \
	-h --help --version --
awk 'BEGIN {
	srand(2026)
	for (i = 0; i < 3000; i++) {
		e = int(rand() * 640) - 330
		printf "%.17g\n", rand() * 10 ^ (e % 308)
		printf "%.3f\n", int(rand() * 31536000000) / 1000
		printf "%.*f\n", int(rand() * 8), rand() * 10 ^ int(rand() * 20)
		printf "%de%d\n", int(rand() * 100000), int(rand() * 700) - 350
		printf "-%.6f\n", rand() * 100
		printf "%.0f.%d\n", int(rand() * 2 ^ 31) * 86400, int(rand() * 10000)
	}
	# Long lines, of 400 bytes to the longest (-1e308 and the negative
	# largest double, 626 and 642 bytes), with a short one in every four:
	# a batch of 200 passes the end of the output block, and the lines
	# that meet it begin anywhere within a long line of its end.
	for (i = 0; i < 4000; i++) {
		if (rand() < 0.25) print "1"
		else if (rand() < 0.02) print "-1.7976931348623157e308"
		else printf "%s1e%d\n", rand() < 0.5 ? "-" : "", 200 + int(rand() * 109)
	}
}'
